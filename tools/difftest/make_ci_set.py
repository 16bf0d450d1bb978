#!/usr/bin/env python3
"""Writes the fixed set of random programs that the C tests run (tests/c/random_programs): the
first programs from a seed on that the reference builds and runs in few cycles, each stored
with the checksum the reference printed, so that the tests need neither csmith nor avr-gcc and
do not change when csmith does. The set holds programs of both option sets: seed_<N> of the
default one and wide_<N> of the wide one, which must define a union or a bit-field, keep their
checksum with the XA's layout of their structures and unions and fit the tiny data model's
1 KiB. The programs are taken in seed order whatever the XA makes of them; known_failures.txt
then lists each program and model that does not come out right with its class and the issue
named for that class.

    make_ci_set.py --count 40 --wide-count 20 --models all
    make_ci_set.py --failures-only      (the same programs, the list judged by today's build)"""

from __future__ import annotations

import argparse
import re
import sys
import tempfile
from pathlib import Path

import verdicts
from generator import OPTION_SETS, generate
from models import models_named
from reference import run_layout_checked_reference, run_reference, static_data_bytes
from steps import CommandLog
from target import Toolchain, run_target
from trial import TINY_DATA_BYTES

REPOSITORY = Path(__file__).resolve().parents[2]
CI_SET = REPOSITORY / "tests" / "c" / "random_programs"
# The tests run each program for at most this many instructions.
CI_STEP_LIMIT = 20_000_000
# The issue a known failure of each class waits for: wrong code, or a refusal or a crash of a tool.
DEFAULT_ISSUES = {
    verdicts.WRONG_CHECKSUM: "73", verdicts.PROGRAM_CRASH: "73", verdicts.NO_END: "73",
    verdicts.REFUSED: "74", verdicts.TOOL_CRASH: "74", verdicts.LINK_FAILURE: "74"}
# The name of a program of the set by its option set: seed_12, wide_7.
NAME_PREFIX = {"default": "seed_", "wide": "wide_"}
# What makes a wide program worth its place: a union, or a bit-field member.
WIDE_FEATURE = re.compile(r"^union U\d+ \{$|^\s.*:\s*\d+;$", re.MULTILINE)
KNOWN_FAILURES_HEAD = """\
# The random programs of this folder that do not yet come out right, one line per program and
# model: its name, the model's letters, the class it falls in and the issue that will mend it.
# The test fails on a program that falls in another class than its line says, so a line goes
# when its program comes out right.
"""


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--count", type=int, default=40,
                        help="programs of the default option set")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--wide-count", type=int, default=20,
                        help="programs of the wide option set")
    parser.add_argument("--wide-first-seed", type=int, default=1)
    parser.add_argument("--models", default="all")
    parser.add_argument("--max-cycles", type=int, default=200_000,
                        help="the longest reference run a program of the set may have")
    parser.add_argument("--max-bytes", type=int, default=24_000,
                        help="the largest source a program of the default set may have")
    parser.add_argument("--wide-max-bytes", type=int, default=50_000,
                        help="the largest source a wide program may have (few are short)")
    parser.add_argument("--build", type=Path, default=REPOSITORY / "build")
    parser.add_argument("--folder", type=Path, default=CI_SET)
    parser.add_argument("--issue", action="append", default=[], metavar="CLASS=NUMBER",
                        help="the issue listed for a class of known failures (defaults: "
                             + ", ".join(f"{k}={v}" for k, v in DEFAULT_ISSUES.items()) + ")")
    parser.add_argument("--failures-only", action="store_true",
                        help="keep the programs of the folder; only write known_failures.txt")
    return parser.parse_args(argv)


def suitable_program(seed: int, options: str, models, args,
                     scratch: Path) -> tuple[str, str] | None:
    """The program text of `seed` and its reference line, when the seed fits the set: one text
    for every model, valid C for the reference, short and quick, with the same checksum with
    and without optimization; a wide one also with a union or a bit-field, the same checksum
    with the XA's layout, and static data that fits the tiny data model."""
    log = CommandLog()
    texts = set()
    # csmith's text depends on the size of a pointer alone.
    firsts = {}
    for model in models:
        firsts.setdefault(model.pointer_size, model)
    for model in firsts.values():
        source = generate(seed, model, scratch / model.name, log, options=OPTION_SETS[options])
        if source is None:
            return None
        texts.add(source.read_text())
    max_bytes = args.wide_max_bytes if options == "wide" else args.max_bytes
    if len(texts) != 1 or len(next(iter(texts))) > max_bytes:
        return None
    text = next(iter(texts))
    if options == "wide" and not WIDE_FEATURE.search(text):
        return None
    source = scratch / models[0].name / "program.c"
    reference = run_layout_checked_reference(source, log)
    if reference.checksum is None or reference.cycles > args.max_cycles:
        return None
    # The stored checksum must not be one optimization level's slip of the reference.
    if run_reference(source, log, optimization="-O0").checksum != reference.checksum:
        return None
    if options == "wide" and (static_data_bytes(reference.xa_layout_source, log) or 0) > \
            TINY_DATA_BYTES:
        return None
    return text, reference.line


def known_failure_lines(name: str, models, args, issues: dict[str, str]) -> list[str]:
    lines = []
    with tempfile.TemporaryDirectory(dir=args.build) as scratch:
        for model in models:
            expected = (args.folder / f"{name}.expected").read_text()
            verdict = run_target(args.folder / f"{name}.c", model, Path(scratch) / model.name,
                                 Toolchain(args.build.resolve()), expected, CI_STEP_LIMIT,
                                 CommandLog())
            if verdict.kind != verdicts.RIGHT:
                issue = issues.get(verdict.kind, "?")
                lines.append(f"{name} {model.letters} {verdict.kind} {issue}\n")
    return lines


def choose_programs(models, args) -> list[str]:
    """Writes the programs of the set and their reference lines; returns their names."""
    for old in [*args.folder.glob("*.c"), *args.folder.glob("*.expected")]:
        old.unlink()
    first_line = "/* models: " + " ".join(m.letters for m in models) + " */\n"
    names = []
    for options, count, seed in (("default", args.count, args.first_seed),
                                 ("wide", args.wide_count, args.wide_first_seed)):
        chosen = 0
        while chosen < count:
            with tempfile.TemporaryDirectory(dir=args.build) as scratch:
                found = suitable_program(seed, options, models, args, Path(scratch))
            if found:
                text, line = found
                name = f"{NAME_PREFIX[options]}{seed}"
                (args.folder / f"{name}.c").write_text(first_line + text)
                (args.folder / f"{name}.expected").write_text(line)
                names.append(name)
                chosen += 1
                print(f"{name}: {line.strip()}", file=sys.stderr)
            seed += 1
    return names


def programs_in_folder(folder: Path) -> list[str]:
    """The names of the set's programs: the default set's, then the wide set's, in seed order."""
    def order(name: str) -> tuple[int, int]:
        prefix, _, seed = name.rpartition("_")
        return (list(NAME_PREFIX.values()).index(prefix + "_"), int(seed))
    return sorted((path.stem for path in folder.glob("*_*.c")), key=order)


def main(argv: list[str]) -> int:
    args = parse_arguments(argv)
    models = models_named(args.models)
    issues = DEFAULT_ISSUES | dict(item.split("=", 1) for item in args.issue)
    args.folder.mkdir(parents=True, exist_ok=True)
    names = programs_in_folder(args.folder) if args.failures_only else \
        choose_programs(models, args)
    failures = []
    for name in names:
        failures += known_failure_lines(name, models, args, issues)
    (args.folder / "known_failures.txt").write_text(KNOWN_FAILURES_HEAD + "".join(failures))
    print(f"{len(names)} programs, {len(failures)} known failures in {args.folder}",
          file=sys.stderr)
    return 0

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
