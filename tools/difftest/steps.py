"""One tool step of a test: a program run with an argument vector (never through a shell) in a
folder, for at most a given time, with what it wrote. Every step a test runs is kept in its
CommandLog, so that a finding can be repeated by hand from the command lines it lists."""

from __future__ import annotations

import shlex
import subprocess
from dataclasses import dataclass, field
from pathlib import Path


@dataclass
class StepResult:
    argv: list[str]
    cwd: Path
    exit_code: int | None  # None: it did not end in time and was killed
    stdout: str
    stderr: str
    timeout: float

    @property
    def timed_out(self) -> bool:
        return self.exit_code is None

    @property
    def output(self) -> str:
        return self.stdout + self.stderr

    def command_line(self) -> str:
        return f"(cd {shlex.quote(str(self.cwd))} && {shlex.join(self.argv)})"

    def describe_failure(self) -> str:
        """Why the step did not succeed, in a few words: for a crash or a hang of a tool."""
        name = Path(self.argv[0]).name
        if self.timed_out:
            return f"{name} did not end within {self.timeout:g} s"
        if self.exit_code < 0:
            return f"{name} killed by signal {-self.exit_code}"
        return f"{name} ended with exit code {self.exit_code}"


@dataclass
class CommandLog:
    """The command lines of one test's steps, in the order they ran."""

    lines: list[str] = field(default_factory=list)

    def add(self, step: StepResult) -> StepResult:
        status = "timed out" if step.timed_out else f"exit {step.exit_code}"
        self.lines.append(f"{step.command_line()}  # {status}")
        return step

    def text(self) -> str:
        return "".join(line + "\n" for line in self.lines)


def run_step(argv: list[str], cwd: Path, timeout: float, log: CommandLog | None = None,
             env: dict[str, str] | None = None) -> StepResult:
    """Runs `argv` in `cwd` for at most `timeout` seconds and records it in `log`."""
    try:
        done = subprocess.run(argv, cwd=cwd, capture_output=True, timeout=timeout, env=env,
                              stdin=subprocess.DEVNULL)
        result = StepResult(argv, cwd, done.returncode, decode(done.stdout), decode(done.stderr),
                            timeout)
    except subprocess.TimeoutExpired as expired:
        result = StepResult(argv, cwd, None, decode(expired.stdout), decode(expired.stderr),
                            timeout)
    if log is not None:
        log.add(result)
    return result


def decode(data: bytes | None) -> str:
    return data.decode("utf-8", errors="replace") if data else ""
