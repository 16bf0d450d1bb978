"""One tool step of a test: a program run with an argument vector (never through a shell) in a
folder, for at most a given time, with what it wrote. Every step a test runs is kept in its
CommandLog, so that a finding can be repeated by hand from the command lines it lists.

A step may also be bounded by CPU time: each of its processes gets that much from the system,
and the time of all of them together is measured, so that a run that does not end is told
from one that waited for a busy machine."""

from __future__ import annotations

import ctypes
import math
import os
import resource
import shlex
import signal
import subprocess
import time
from dataclasses import dataclass, field
from pathlib import Path

# prctl's request that makes a process adopt the orphans of its descendants.
PR_SET_CHILD_SUBREAPER = 36
# The share of its CPU limit a step has used when one of its processes was stopped there.
CPU_LIMIT_REACHED = 0.9


@dataclass
class StepResult:
    argv: list[str]
    cwd: Path
    exit_code: int | None  # None: it did not end in time and was killed
    stdout: str
    stderr: str
    timeout: float
    cpu_seconds: float | None = None  # of every process of the step, when it was bounded
    cpu_limit: float | None = None

    @property
    def timed_out(self) -> bool:
        return self.exit_code is None

    @property
    def out_of_cpu(self) -> bool:
        """Whether the step used up its CPU time: one of its processes was stopped there. The
        system checks the limit at its clock ticks and counts the time in them, so the time
        measured may fall a little short of the limit."""
        return (self.cpu_limit is not None and
                (self.cpu_seconds or 0.0) >= CPU_LIMIT_REACHED * self.cpu_limit)

    @property
    def output(self) -> str:
        return self.stdout + self.stderr

    def command_line(self) -> str:
        return f"(cd {shlex.quote(str(self.cwd))} && {shlex.join(self.argv)})"

    def describe_failure(self) -> str:
        """Why the step did not succeed, in a few words: for a crash or a hang of a tool."""
        name = Path(self.argv[0]).name
        if self.out_of_cpu:
            return f"{name} did not end within {self.cpu_limit:g} s of CPU time"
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
        if step.out_of_cpu:
            status += f", {step.cpu_seconds:.0f} s of CPU time"
        self.lines.append(f"{step.command_line()}  # {status}")
        return step

    def text(self) -> str:
        return "".join(line + "\n" for line in self.lines)


def run_step(argv: list[str], cwd: Path, timeout: float, log: CommandLog | None = None,
             env: dict[str, str] | None = None, cpu_limit: float | None = None) -> StepResult:
    """Runs `argv` in `cwd` for at most `timeout` seconds and records it in `log`; with a
    `cpu_limit`, each of its processes may also take at most that many seconds of CPU time."""
    if cpu_limit is not None:
        result = run_cpu_bounded(argv, cwd, timeout, env, cpu_limit)
        if log is not None:
            log.add(result)
        return result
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


def run_cpu_bounded(argv: list[str], cwd: Path, timeout: float, env: dict[str, str] | None,
                    cpu_limit: float) -> StepResult:
    """The step in a process group of its own, each process with `cpu_limit` seconds of CPU
    time (SIGXCPU there, SIGKILL a second later), the group killed after `timeout` seconds.
    The CPU time is that of every process of the group: this process adopts those that outlive
    their parent and waits for them, so none of them is left running and none goes uncounted.
    It must have no other child of the same group, which a new group guarantees."""
    adopt_orphans()
    before = children_cpu_seconds()
    seconds = max(1, math.ceil(cpu_limit))

    def bounded():
        resource.setrlimit(resource.RLIMIT_CPU, (seconds, seconds + 1))

    process = subprocess.Popen(argv, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               start_new_session=True, preexec_fn=bounded)
    try:
        stdout, stderr = process.communicate(timeout=timeout)
        exit_code = process.returncode
    except subprocess.TimeoutExpired:
        kill_group(process.pid)
        stdout, stderr = process.communicate()
        exit_code = None
    reap_group(process.pid, time.monotonic() + timeout)
    return StepResult(argv, cwd, exit_code, decode(stdout), decode(stderr), timeout,
                      children_cpu_seconds() - before, cpu_limit)


def adopt_orphans():
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def children_cpu_seconds() -> float:
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def kill_group(group: int):
    try:
        os.killpg(group, signal.SIGKILL)
    except ProcessLookupError:
        pass


def reap_group(group: int, deadline: float):
    """Waits for the adopted processes of `group` until none is left; those still there at
    the deadline are killed (the group exists while they do, so its number is still theirs)."""
    while True:
        try:
            pid, _ = os.waitpid(-group, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            if time.monotonic() > deadline:
                kill_group(group)
            time.sleep(0.005)
