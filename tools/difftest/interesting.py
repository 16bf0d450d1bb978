#!/usr/bin/env python3
"""The interestingness test of a reduction (cvise runs it in a folder that holds the candidate):
exit 0 when the candidate still shows the finding and is still a valid program, 1 otherwise.

    interesting.py --model ss --expect wrong-checksum program.c
    interesting.py --model ll --expect refused --message "INTERNAL(C:610) ..." program.c

A refusal stays interesting while velcor refuses with the same first message and avr-gcc
compiles the candidate with C's constraints made errors. A wrong checksum, a program crash or
no end stays interesting while the XA build still does that, the reference prints a checksum
with and without optimization, with signed overflow trapped and with the XA's layout of its
structures and unions (xa_layout.py), and the host's build with the
address and undefined-behaviour sanitizers runs clean and prints the same whatever its local
variables start with; that keeps the reduction from trading the fault for undefined
behaviour."""

from __future__ import annotations

import argparse
import sys
from pathlib import Path

import verdicts
from generator import RUNTIME_DIR
from models import MODELS
from reference import (CONSTRAINT_ERRORS, LAYOUT_FOLDER, MCU, ReferenceResult,
                       run_reference)
from steps import CommandLog, run_step
from target import Toolchain, run_target
from xa_layout import has_aggregates, xa_layout

REPOSITORY = Path(__file__).resolve().parents[2]

# What a reduction tends to make out of a valid program: gcc finds these, so such a candidate
# is turned down (the reference build adds the constraint errors).
VALIDITY_ERRORS = (
    "-Werror=uninitialized", "-Werror=maybe-uninitialized", "-Werror=return-type",
    "-Werror=implicit-int", "-Werror=div-by-zero", "-Werror=array-bounds",
    "-Werror=shift-count-overflow", "-Werror=shift-count-negative",
    "-Werror=sequence-point", "-Werror=main")
# gcc's overflow warning covers two things: a constant converted to a narrower type, which is
# valid C that csmith writes all the time (made an error, it turned whole programs down before
# their reduction began), and signed arithmetic overflowing in a constant expression, which is
# undefined. Only the second turns a candidate down, known by its text.
SIGNED_OVERFLOW = "integer overflow in expression"
HOST_TIMEOUT = 30.0
# No program prints this, so an XA run that ends is judged a wrong checksum until compared.
NO_OUTPUT = "\0"


def parse_arguments(argv: list[str]) -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("source", type=Path)
    parser.add_argument("--build", type=Path, default=REPOSITORY / "build")
    parser.add_argument("--model", choices=sorted(MODELS), required=True)
    parser.add_argument("--expect", required=True,
                        choices=[verdicts.REFUSED, verdicts.WRONG_CHECKSUM,
                                 verdicts.PROGRAM_CRASH, verdicts.NO_END])
    parser.add_argument("--message", default="", help="the refusal's first message")
    parser.add_argument("--step-limit", type=int, default=10_000_000)
    parser.add_argument("--verbose", action="store_true", help="say why a candidate fails")
    return parser.parse_args(argv)


def still_refused(args: argparse.Namespace, source: Path, log: CommandLog) -> str:
    """Empty when the candidate is interesting; otherwise why not."""
    verdict = run_target(source, MODELS[args.model], source.parent / "xa", Toolchain(args.build),
                         "", args.step_limit, log)
    if verdict.kind != verdicts.REFUSED or verdict.group != args.message:
        return f"velcor: {verdict.describe()}"
    return reference_compiler_complaint(source, log)


def reference_compiler_complaint(source: Path, log: CommandLog) -> str:
    """Empty when avr-gcc compiles `source` as valid C; otherwise why not."""
    compiled = run_step(["avr-gcc", f"-mmcu={MCU}", "-O1", *CONSTRAINT_ERRORS, *VALIDITY_ERRORS,
                         f"-I{RUNTIME_DIR}",
                         "-c", "-o", "reference.o", source.name], source.parent, HOST_TIMEOUT, log)
    if compiled.exit_code != 0:
        return "avr-gcc refuses it"
    return signed_overflow_complaint(compiled.stderr)


def signed_overflow_complaint(compiler_output: str) -> str:
    """Empty unless gcc found signed arithmetic overflowing in a constant expression."""
    return "avr-gcc: signed overflow in a constant expression" \
        if SIGNED_OVERFLOW in compiler_output else ""


def still_wrong(args: argparse.Namespace, source: Path, log: CommandLog) -> str:
    """Empty when the candidate is interesting; otherwise why not. The XA build comes first:
    velcor turns most broken candidates down quicker than avr-gcc."""
    folder = source.parent / "xa"
    verdict = run_target(source, MODELS[args.model], folder, Toolchain(args.build), NO_OUTPUT,
                         args.step_limit, log)
    if verdict.kind != args.expect:
        return f"XA: {verdict.describe()}"
    reference = run_reference(source, log, "-O2", extra_flags=VALIDITY_ERRORS)
    if reference.checksum is None:
        return reference.failure
    overflow = signed_overflow_complaint(reference.compiler_output)
    if overflow:
        return overflow
    printed = (folder / "output.txt").read_text()
    if args.expect == verdicts.WRONG_CHECKSUM and printed == reference.line:
        return "XA: printed the reference's checksum"
    if printed.count("checksum = ") > 1:
        # The reference stops at its first checksum; a candidate printing more says nothing.
        return "XA: printed more than one checksum"
    trapped = run_reference(source, log, "-O0", extra_flags=("-ftrapv",))
    if trapped.checksum != reference.checksum:
        return f"the reference without optimization, overflow trapped: {describe(trapped)}"
    relaid = layout_complaint(source, reference, log)
    if relaid:
        return relaid
    return host_sanitizers_complaint(source, log)


def layout_complaint(source: Path, reference: ReferenceResult, log: CommandLog) -> str:
    """Empty unless the candidate's checksum changes with the XA's layout of its structures
    and unions: a reduction must not trade the fault for a dependence on layout."""
    text = source.read_text()
    if not has_aggregates(text):
        return ""
    folder = source.parent / LAYOUT_FOLDER
    folder.mkdir(exist_ok=True)
    (folder / source.name).write_text(xa_layout(text))
    relaid = run_reference(folder / source.name, log, "-O2")
    if relaid.checksum != reference.checksum:
        return f"the reference with the XA's layout: {describe(relaid)}"
    return ""


def describe(result: ReferenceResult) -> str:
    return result.line.strip() if result.checksum else result.failure


def host_sanitizers_complaint(source: Path, log: CommandLog) -> str:
    """Empty when the host's builds with the address and undefined-behaviour sanitizers run
    clean and print the same with every local variable starting as zero and as a pattern: a
    reduction easily leaves a variable unset, which no warning reliably finds."""
    printed = set()
    for start in ("zero", "pattern"):
        binary = f"host-{start}"
        built = run_step(["gcc", "-O1", "-fsanitize=address,undefined",
                          "-fno-sanitize-recover=all", f"-ftrivial-auto-var-init={start}", "-w",
                          f"-I{RUNTIME_DIR}", "-o", binary, source.name], source.parent,
                         HOST_TIMEOUT, log)
        if built.exit_code != 0:
            return "the host's gcc refuses it"
        ran = run_step([f"./{binary}"], source.parent, HOST_TIMEOUT, log)
        if ran.exit_code != 0 or "checksum = " not in ran.stdout:
            first_line = (ran.stderr.strip().splitlines() or [""])[0]
            return f"the host's sanitizers complain: {first_line}"
        printed.add(ran.stdout)
    return "" if len(printed) == 1 else "the host's output depends on unset local variables"


def main(argv: list[str]) -> int:
    args = parse_arguments(argv)
    args.build = args.build.resolve()
    source = args.source.resolve()
    log = CommandLog()
    check = still_refused if args.expect == verdicts.REFUSED else still_wrong
    why_not = check(args, source, log)
    if args.verbose:
        print(log.text() + (why_not or "interesting"), file=sys.stderr)
    return 1 if why_not else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
