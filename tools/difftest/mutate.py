#!/usr/bin/env python3
"""The C front end under the sanitizers: mutants of the C test programs (bytes, tokens and lines
changed) compiled by velcor of the sanitizer build. Bad input must get a message and an exit
code; what is reported here is everything else: a crash, an AddressSanitizer or UBSan report, a
hang, and an INTERNAL message (the compiler saying it failed itself instead of naming the
error). Every such mutant is kept with its command line.

    mutate.py --build build-sanitize --runs 2000 --jobs 4"""

from __future__ import annotations

import argparse
import functools
import os
import random
import shutil
import sys
from dataclasses import dataclass
from pathlib import Path

import verdicts
from models import models_named
from mutations import FAMILIES, mutate
from parallel import campaign_folder, run_all
from report import Tally
from steps import CommandLog, StepResult, run_step

REPOSITORY = Path(__file__).resolve().parents[2]
PROGRAMS = REPOSITORY / "tests" / "c" / "programs"
VELCOR_TIMEOUT = 60.0

CLEAN = "clean"
INTERNAL = "internal-message"
SANITIZER = "sanitizer-report"
CRASH = "crash"
HANG = "hang"
CLASSES = {
    CLEAN: "compiled, or refused with the message of an error",
    INTERNAL: "refused with an INTERNAL message",
    SANITIZER: "AddressSanitizer, LeakSanitizer or UBSan reported (grouped by summary)",
    CRASH: "velcor died of a signal or ended with an unexpected exit code",
    HANG: f"velcor did not end within {VELCOR_TIMEOUT:g} s",
}



@dataclass(frozen=True)
class Settings:
    velcor: Path
    include: Path
    sources: tuple[Path, ...]
    models: tuple[str, ...]
    folder: Path


def judge(step: StepResult) -> verdicts.Verdict:
    summary = verdicts.sanitizer_summary(step.stderr)
    if summary:
        return verdicts.Verdict(SANITIZER, summary)
    if step.timed_out:
        return verdicts.Verdict(HANG)
    if step.exit_code not in (0, 2):
        return verdicts.Verdict(CRASH, step.describe_failure())
    internal = [line for line in step.output.splitlines() if line.startswith("INTERNAL(")]
    if internal:
        return verdicts.Verdict(INTERNAL, verdicts.first_message(internal[0]))
    return verdicts.Verdict(CLEAN)


def run_mutant(number: int, settings: Settings) -> tuple[int, str, verdicts.Verdict]:
    """Builds mutant `number` in its own folder and compiles it; keeps the folder when the
    verdict is a finding."""
    rng = random.Random(number)
    original = rng.choice(settings.sources)
    model = models_named(rng.choice(settings.models))[0]
    text, family = mutate(original.read_text(encoding="latin-1"), rng)
    folder = settings.folder / "mutants" / str(number)
    folder.mkdir(parents=True, exist_ok=True)
    source = folder / "mutant.c"
    source.write_text(text, encoding="latin-1")
    log = CommandLog()
    env = dict(os.environ)
    step = run_step([str(settings.velcor), *model.compiler_switches, f"/I{settings.include}",
                     source.name], folder, VELCOR_TIMEOUT, log, env)
    verdict = judge(step)
    if verdict.kind == CLEAN:
        shutil.rmtree(folder, ignore_errors=True)
    else:
        (folder / "commands.txt").write_text(
            f"# {family} mutant of {original.name}\n" + log.text())
        (folder / "output.txt").write_text(step.output)
    return number, family, verdict


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", type=Path, default=REPOSITORY / "build-sanitize",
                        help="the sanitizer build tree whose velcor is fed")
    parser.add_argument("--runs", type=int, default=2000)
    parser.add_argument("--first-run", type=int, default=1)
    parser.add_argument("--models", default="small,large")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--folder", type=Path,
                        help="the campaign's folder (default: a new one under BUILD/fuzz-c)")
    return parser.parse_args(argv)


def main(argv: list[str]) -> int:
    args = parse_arguments(argv)
    velcor = (args.build / "bin" / "velcor").resolve()
    if not velcor.exists():
        print(f"missing: {velcor} (build velcor in the sanitizer tree)", file=sys.stderr)
        return 1
    folder = campaign_folder(args.folder, args.build)
    models = tuple(m.name for m in models_named(args.models))
    settings = Settings(velcor, PROGRAMS, tuple(sorted(PROGRAMS.glob("*.c"))), models, folder)
    runs = range(args.first_run, args.first_run + args.runs)
    print(f"{len(runs)} mutants of the C test programs for {velcor}: {folder}", file=sys.stderr)
    tally = Tally(list(FAMILIES), CLASSES, unit="mutants")
    run_all(functools.partial(run_mutant, settings=settings), runs, args.jobs, tally,
            lambda judged: tally.add_verdict(*judged))
    tally.finish(folder, folder / "mutants")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
