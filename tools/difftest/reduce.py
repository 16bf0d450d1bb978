#!/usr/bin/env python3
"""Reduces a finding of a campaign with cvise to a few lines that still show it.

    reduce.py BUILD/fuzz-c/campaign-.../programs/<seed> [--model small] [--jobs 4]
    reduce.py some.c --model ll --expect refused --message "INTERNAL(C:610) ..."

For a kept seed folder the model (by default the first that did not come out right), the class
and the message come from its verdicts.txt. The reduction runs in reduction/ beside the program
(pointer2/ or pointer4/ in the seed's folder, as the model's pointers are, or beside some.c), with interesting.py as cvise's test; at the end the folder holds the
reduced program.c, expected.txt (what the reference prints) and actual.txt (what the XA build
printed and why it stopped)."""

from __future__ import annotations

import argparse
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

import verdicts
from reference import run_reference
from steps import CommandLog
from target import Toolchain, run_target
from models import MODELS

HERE = Path(__file__).resolve().parent
REPOSITORY = HERE.parents[1]
REDUCIBLE = (verdicts.REFUSED, verdicts.WRONG_CHECKSUM, verdicts.PROGRAM_CRASH, verdicts.NO_END)
# The classes of a campaign's table that are kept as the class reduced: an INTERNAL message is
# a refusal with that message to the test.
REDUCED_AS = {verdicts.INTERNAL: verdicts.REFUSED}


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("finding", type=Path, help="a kept seed folder or a C source")
    parser.add_argument("--model", choices=sorted(MODELS))
    parser.add_argument("--expect", choices=REDUCIBLE)
    parser.add_argument("--message", default="")
    parser.add_argument("--build", type=Path, default=REPOSITORY / "build")
    parser.add_argument("--jobs", type=int, default=4)
    return parser.parse_args(argv)


def read_verdicts(folder: Path) -> dict[str, verdicts.Verdict]:
    """The verdicts.txt of a kept seed folder: "<model>: <class>[: <group>]" lines."""
    found = {}
    for line in (folder / "verdicts.txt").read_text().splitlines():
        model, _, rest = line.partition(": ")
        kind, _, group = rest.partition(": ")
        found[model] = verdicts.Verdict(kind, group)
    return found


def choose_finding(args: argparse.Namespace) -> tuple[Path, str, verdicts.Verdict]:
    """The source to reduce, its model and the verdict to keep."""
    if args.finding.is_file():
        if not args.model or not args.expect:
            raise SystemExit("a C source needs --model and --expect")
        return args.finding, args.model, verdicts.Verdict(args.expect, args.message)
    found = {model: verdicts.Verdict(REDUCED_AS.get(v.kind, v.kind), v.group)
             for model, v in read_verdicts(args.finding).items()}
    candidates = [m for m, v in found.items() if v.kind in REDUCIBLE and m == (args.model or m)]
    if not candidates:
        raise SystemExit(f"nothing to reduce in {args.finding}: {found}")
    model = candidates[0]
    text_folder = args.finding / f"pointer{MODELS[model].pointer_size}"
    return text_folder / "program.c", model, found[model]


def test_command(model: str, verdict: verdicts.Verdict, build: Path) -> list[str]:
    """interesting.py's command line for the finding, without the candidate's name."""
    argv = [sys.executable, str(HERE / "interesting.py"), "--build", str(build), "--model", model,
            "--expect", verdict.kind]
    if verdict.kind == verdicts.REFUSED:
        argv += ["--message", verdict.group]
    return argv


def write_test_script(folder: Path, argv: list[str]) -> Path:
    script = folder / "interesting.sh"
    script.write_text("#!/bin/sh\nexec " + shlex.join(argv) + " program.c\n")
    script.chmod(0o755)
    return script


def original_is_interesting(folder: Path, argv: list[str]) -> bool:
    """Whether the unreduced program passes the test; when not, the test says why (cvise would
    only say that its test did not return zero)."""
    checked = subprocess.run([*argv, "--verbose", "program.c"], cwd=folder,
                             capture_output=True, text=True)
    if checked.returncode == 0:
        return True
    why = (checked.stderr.strip().splitlines() or ["(nothing said)"])[-1]
    print(f"the program itself does not pass the test: {why}\n"
          f"(the steps it ran are in {folder / 'test-of-original.txt'})", file=sys.stderr)
    (folder / "test-of-original.txt").write_text(checked.stderr)
    return False


def record_outcome(folder: Path, model: str, build: Path):
    """Writes what the reference and the XA build of the reduced program print."""
    log = CommandLog()
    source = folder / "program.c"
    reference = run_reference(source, log, "-O2")
    (folder / "expected.txt").write_text(reference.line if reference.checksum else
                                         reference.failure + "\n")
    verdict = run_target(source, MODELS[model], folder / "xa", Toolchain(build),
                         reference.line, 10_000_000, log)
    output = folder / "xa" / "output.txt"
    printed = output.read_text() if output.exists() else ""
    (folder / "actual.txt").write_text(f"{printed}{verdict.describe()}\n")
    (folder / "commands.txt").write_text(log.text())


def main(argv: list[str]) -> int:
    args = parse_arguments(argv)
    args.finding = args.finding.resolve()  # cvise runs the test from the reduction's folder
    build = args.build.resolve()
    source, model, verdict = choose_finding(args)
    folder = source.parent / "reduction"
    folder.mkdir(exist_ok=True)
    shutil.copyfile(source, folder / "program.c")
    argv = test_command(model, verdict, build)
    script = write_test_script(folder, argv)
    print(f"reducing {source} ({model}, {verdict.describe()}) in {folder}", file=sys.stderr)
    if not original_is_interesting(folder, argv):
        return 1
    # cvise shows its progress on the terminal as it goes.
    reduced = subprocess.run(["cvise", "--n", str(args.jobs), "--tidy", str(script),
                              "program.c"], cwd=folder)
    if reduced.returncode != 0:
        return 1
    record_outcome(folder, model, build)
    for name in ("program.c", "expected.txt", "actual.txt"):
        print(f"--- {name}\n{(folder / name).read_text()}", end="")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
