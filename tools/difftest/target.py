"""The program under test: compiled by velcor in one memory model, linked by fambry behind the
model's start-up object and with its run-time library, and run on the test simulator, which
prints what the program writes to SFR 7FFh and, on its error output, why the run stopped."""

from __future__ import annotations

import shutil
from dataclasses import dataclass
from pathlib import Path

import verdicts
from generator import RUNTIME_DIR
from models import Model
from steps import CommandLog, StepResult, run_step

TOOL_TIMEOUT = 120.0
# Warnings ignored: csmith declares loop counters in every function that it may leave unused, and
# velcor stops a source at its 101st warning, which a long program passes with nothing wrong.
COMPILER_SWITCHES = ("/Gigw",)


@dataclass(frozen=True)
class Toolchain:
    """Where a build tree keeps the programs and the run-time libraries."""

    build: Path

    @property
    def velcor(self) -> Path:
        return self.build / "bin" / "velcor"

    @property
    def fambry(self) -> Path:
        return self.build / "bin" / "fambry"

    @property
    def simulator(self) -> Path:
        return self.build / "tests" / "xasim_run"

    @property
    def libraries(self) -> Path:
        return self.build / "lib"

    def missing(self) -> list[Path]:
        return [path for path in (self.velcor, self.fambry, self.simulator,
                                  self.libraries / "xac0ss.obj") if not path.exists()]


# The simulator's pace on a busy machine, at the least: a run of many steps is given the time
# it needs, so that only a simulator that hangs is taken for a crash.
SIMULATOR_STEPS_PER_SECOND = 5_000_000


def simulator_timeout(step_limit: int) -> float:
    return max(TOOL_TIMEOUT, step_limit / SIMULATOR_STEPS_PER_SECOND)


def tool_failure(step: StepResult, refusal_kind: str) -> verdicts.Verdict | None:
    """The verdict on a compile or link step that did not succeed; None when it did. A tool
    refuses with exit code 2 and its messages; anything else is a crash or a hang."""
    if step.exit_code == 0:
        return None
    if step.exit_code == 2:
        # A refusal without a message line (a missing library, say) is known by its last line.
        lines = step.output.strip().splitlines()
        last_line = lines[-1] if lines else ""
        message = verdicts.first_message(step.output) or f"(no message) {last_line}"
        return verdicts.Verdict(refusal_kind, message)
    return verdicts.Verdict(verdicts.TOOL_CRASH, step.describe_failure())


def judge_run(step: StepResult, expected: str | None) -> verdicts.Verdict:
    """The verdict on the simulator's run of a program that must print `expected`; with None,
    on one whose output is not judged, which must only end."""
    if step.timed_out or step.exit_code not in (0, 1):
        return verdicts.Verdict(verdicts.TOOL_CRASH, step.describe_failure())
    stop = (step.stderr.strip().splitlines() or [""])[0]
    if stop.startswith("step limit"):
        return verdicts.Verdict(verdicts.NO_END)
    if not stop.startswith("jump to itself"):
        return verdicts.Verdict(verdicts.PROGRAM_CRASH, verdicts.stop_kind(stop))
    if expected is None:
        return verdicts.Verdict(verdicts.ENDED)
    if step.stdout != expected:
        return verdicts.Verdict(verdicts.WRONG_CHECKSUM)
    return verdicts.Verdict(verdicts.RIGHT)


def run_target(source: Path, model: Model, folder: Path, tools: Toolchain,
               expected: str | None, step_limit: int, log: CommandLog,
               switches: tuple[str, ...] = ()) -> verdicts.Verdict:
    """Builds `source` for `model` in `folder`, with velcor's `switches` besides the model's, and
    runs it; `expected` is the reference's line, None where the output is not judged."""
    folder.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(source, folder / source.name)
    stem = source.stem
    compiled = run_step([str(tools.velcor), *COMPILER_SWITCHES, *switches,
                         *model.compiler_switches, f"/I{RUNTIME_DIR}", source.name], folder,
                        TOOL_TIMEOUT, log)
    failure = tool_failure(compiled, verdicts.REFUSED)
    if failure:
        return failure
    linked = run_step([str(tools.fambry), str(tools.libraries / model.startup_object),
                       stem + ".obj", str(tools.libraries / model.library), "/Fhex", "TO", stem],
                      folder, TOOL_TIMEOUT, log)
    failure = tool_failure(linked, verdicts.LINK_FAILURE)
    if failure:
        return failure
    ran = run_step([str(tools.simulator), "--steps", str(step_limit), stem + ".hex"], folder,
                   simulator_timeout(step_limit), log)
    (folder / "output.txt").write_text(ran.stdout)
    return judge_run(ran, expected)
