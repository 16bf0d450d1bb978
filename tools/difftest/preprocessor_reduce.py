#!/usr/bin/env python3
"""Reduces a finding of the preprocessor campaign with cvise to a few lines that still show it.

    preprocessor_reduce.py BUILD/fuzz-c/campaign-.../sources/<n> [--build build-sanitize]

The verdict to keep comes from the folder's verdict.txt: the same class and group (for no end
the class alone, under a shorter CPU limit). The reduction runs in reduction/ inside the
folder; cvise reduces input.c there with this script as its test (--test), which judges the
candidate as the campaign does, with the folder's headers on the include path. At the end
reduction/ holds the reduced input.c, the verdict it gives and what each side wrote."""

from __future__ import annotations

import argparse
import shlex
import shutil
import subprocess
import sys
from pathlib import Path

import preprocessor_campaign as campaign
import preprocessor_verdicts as judging
from macro_sources import SOURCE_NAME

HERE = Path(__file__).resolve()
REPOSITORY = HERE.parents[2]
# A loop shows itself in a few seconds of CPU time as well as in the campaign's minute.
NO_END_CPU_LIMIT = 4.0


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("finding", type=Path, help="a kept source folder, or with --test "
                                                   "the candidate's folder")
    parser.add_argument("--build", type=Path, default=REPOSITORY / "build-sanitize")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--cpu-limit", type=float, default=60.0)
    parser.add_argument("--test", action="store_true", help="judge the candidate (cvise's test)")
    parser.add_argument("--expect", help="with --test: the class to keep")
    parser.add_argument("--group", default="", help="with --test: the group to keep")
    parser.add_argument("--include", default=".", help="with --test: the headers' folder")
    return parser.parse_args(argv)


def read_verdict(folder: Path) -> tuple[str, str]:
    kind, _, group = (folder / "verdict.txt").read_text().rstrip("\n").partition("\t")
    return kind, group


def still_shows(args: argparse.Namespace) -> bool:
    tools = campaign.Tools.of_build(args.build.resolve(), args.cpu_limit)
    verdict = campaign.compare(args.finding.resolve(), tools, args.include).verdict()
    if verdict.kind != args.expect:
        return False
    return args.expect == judging.NO_END or verdict.group == args.group


def reduce(args: argparse.Namespace) -> int:
    folder = args.finding.resolve()
    kind, group = read_verdict(folder)
    if kind == judging.SAME:
        raise SystemExit(f"nothing to reduce in {folder}: {kind}")
    work = folder / "reduction"
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir()
    for path in folder.iterdir():
        if path.is_file() and (path.name == SOURCE_NAME or path.suffix == ".h"):
            shutil.copy(path, work / path.name)
    cpu_limit = NO_END_CPU_LIMIT if kind == judging.NO_END else args.cpu_limit
    test = [sys.executable, str(HERE), "--test", ".", "--build", str(args.build.resolve()),
            "--expect", kind, "--group", group, "--include", str(work),
            "--cpu-limit", str(cpu_limit)]
    script = work / "interesting.sh"
    script.write_text("#!/bin/sh\nexec " + shlex.join(test) + "\n")
    script.chmod(0o755)
    print(f"reducing {folder} ({kind}: {group})", file=sys.stderr)
    subprocess.run(["cvise", "--n", str(args.jobs), "--not-c", str(script), SOURCE_NAME],
                   cwd=work, check=False)
    tools = campaign.Tools.of_build(args.build.resolve(), cpu_limit)
    compared = campaign.compare(work, tools, str(work))
    verdict = compared.verdict()
    campaign.keep_finding(work, "reduced", compared, verdict)
    print((work / SOURCE_NAME).read_text(encoding="latin-1"))
    print(f"{verdict.describe()}  ({work})")
    return 0


def main(argv: list[str]) -> int:
    args = parse_arguments(argv)
    if args.test:
        return 0 if still_shows(args) else 1
    return reduce(args)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
