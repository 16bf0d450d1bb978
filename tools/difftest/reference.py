"""The reference: a program built by avr-gcc (16-bit int, 32-bit long, as on the XA) with the
same csmith.h and run on simavr. avr_platform.c gives it its console and a cycle limit counted
by the simulated processor's own timer, so a program that does not end stops by itself."""

from __future__ import annotations

import re
from dataclasses import dataclass
from pathlib import Path

from generator import RUNTIME_DIR
from steps import CommandLog, StepResult, run_step
from xa_layout import has_aggregates, xa_layout

MCU = "atmega1284p"
CLOCK = "16000000"
TOOL_TIMEOUT = 120.0

# simavr prints each UART line on its error output, coloured, with control characters as dots.
# What gcc only warns about but C forbids: the XA compiler rightly refuses such a program, so the
# reference refuses it too and it is dropped.
CONSTRAINT_ERRORS = ("-Werror=pointer-sign", "-Werror=incompatible-pointer-types",
                     "-Werror=int-conversion", "-Werror=discarded-qualifiers",
                     "-Werror=implicit-function-declaration")

CONSTRAINT_ERROR = re.compile(r"\[-Werror=([\w-]+)\]")

ESCAPES = re.compile(r"\x1b\[[0-9;]*m")
CHECKSUM = re.compile(r"^checksum = ([0-9A-F]{8})\.?$", re.MULTILINE)
CYCLES = re.compile(r"^cycles = (\d+)\.?$", re.MULTILINE)


@dataclass
class ReferenceResult:
    checksum: str | None  # the eight hex digits the program printed
    cycles: int = 0
    failure: str = ""  # why there is no checksum: "refused", "cycle limit", ...
    compiler_output: str = ""  # what avr-gcc said while building it
    # The program as the XA lays it out: the source itself, or its copy with the XA's layout.
    xa_layout_source: Path | None = None

    @property
    def line(self) -> str:
        """The line the XA build must print."""
        return f"checksum = {self.checksum}\n"


def build_reference(source: Path, folder: Path, log: CommandLog, optimization: str,
                    cycle_limit: int, extra_flags: tuple[str, ...] = ()) -> tuple[Path, StepResult]:
    elf = folder / f"reference{optimization}.elf"
    step = run_step(["avr-gcc", f"-mmcu={MCU}", optimization, *CONSTRAINT_ERRORS, *extra_flags,
                     f"-I{RUNTIME_DIR}", f"-DREFERENCE_CYCLE_LIMIT={cycle_limit}UL",
                     "-o", elf.name, source.name, str(RUNTIME_DIR / "avr_platform.c")],
                    folder, TOOL_TIMEOUT, log)
    return elf, step


def read_simavr_output(text: str) -> ReferenceResult:
    text = ESCAPES.sub("", text)
    checksum = CHECKSUM.search(text)
    cycles = CYCLES.search(text)
    if checksum and cycles:
        return ReferenceResult(checksum.group(1), int(cycles.group(1)))
    if "cycle limit" in text:
        return ReferenceResult(None, failure="reference: cycle limit")
    return ReferenceResult(None, failure="reference: no checksum")


def run_reference(source: Path, log: CommandLog, optimization: str = "-O1",
                  cycle_limit: int = 5_000_000,
                  extra_flags: tuple[str, ...] = ()) -> ReferenceResult:
    """Builds `source` (with its folder as the working folder) and runs it."""
    folder = source.parent
    elf, built = build_reference(source, folder, log, optimization, cycle_limit, extra_flags)
    if built.exit_code != 0:
        broken_rule = CONSTRAINT_ERROR.search(built.stderr)
        if broken_rule:
            return ReferenceResult(None, failure=f"reference: not valid C ({broken_rule.group(1)})")
        return ReferenceResult(None, failure="reference: refused")
    ran = run_step(["simavr", "-m", MCU, "-f", CLOCK, elf.name], folder, TOOL_TIMEOUT, log)
    if ran.timed_out:
        return ReferenceResult(None, failure="reference: simulator hang")
    result = read_simavr_output(ran.stderr)
    result.compiler_output = built.stderr
    result.xa_layout_source = source
    return result


LAYOUT_FOLDER = "xa-layout"
DEPENDS_ON_LAYOUT = "reference: depends on structure layout"


def run_layout_checked_reference(source: Path, log: CommandLog,
                                 cycle_limit: int = 5_000_000) -> ReferenceResult:
    """The reference's result for a csmith program. One that defines structures or unions is
    built a second time with the XA's layout (xa_layout.py), in a folder of its own: when the
    two checksums differ the program depends on layout, which C leaves to the implementation,
    and has no reference; otherwise the result is the first build's, with the static data the
    second's source (for static_data_bytes)."""
    result = run_reference(source, log, cycle_limit=cycle_limit)
    text = source.read_text()
    if result.checksum is None or not has_aggregates(text):
        return result
    folder = source.parent / LAYOUT_FOLDER
    folder.mkdir(exist_ok=True)
    relaid = folder / source.name
    relaid.write_text(xa_layout(text))
    with_xa_layout = run_reference(relaid, log, cycle_limit=cycle_limit)
    if with_xa_layout.checksum != result.checksum:
        return ReferenceResult(None, failure=DEPENDS_ON_LAYOUT)
    result.xa_layout_source = relaid
    return result


# What the XA adds to the variables in the data memory: the start-up code's two bytes, and the
# strings of csmith.h ("checksum = " and the hex digits).
XA_DATA_EXTRA = 2 + 29
DATA_SYMBOL_TYPES = ("d", "D", "b", "B", "r", "R")


def static_data_bytes(source: Path, log: CommandLog) -> int | None:
    """The static data of the program `source`, at most as much as the XA needs for it: avr-gcc
    compiles it without optimization and keeping constants, so that every variable is there as
    velcor keeps it, and each counts rounded up to an even size (a single byte as two, for the
    padding that may follow it), plus XA_DATA_EXTRA. None when avr-gcc cannot compile it."""
    compiled = run_step(["avr-gcc", f"-mmcu={MCU}", "-O0", "-fkeep-static-consts", "-w",
                         f"-I{RUNTIME_DIR}", "-c", "-o", "data.o", source.name],
                        source.parent, TOOL_TIMEOUT, log)
    listed = run_step(["avr-nm", "-S", "data.o"], source.parent, TOOL_TIMEOUT, log)
    if compiled.exit_code != 0 or listed.exit_code != 0:
        return None
    total = XA_DATA_EXTRA
    for line in listed.stdout.splitlines():
        words = line.split()
        if len(words) == 4 and words[2] in DATA_SYMBOL_TYPES:
            size = int(words[1], 16)
            total += size + size % 2 if size > 1 else 2
    return total
