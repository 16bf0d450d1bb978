"""What became of one program in one memory model, and the group it is counted in.

Refusals are grouped by the compiler's first error message with the file, the line and the
generated names taken out, so that one cause counts once however many programs meet it."""

from __future__ import annotations

import re
import dataclasses
from dataclasses import dataclass

RIGHT = "right"
ENDED = "ended"
REFUSED = "refused"
INTERNAL = "internal"
TOOL_CRASH = "tool-crash"
LINK_FAILURE = "link-failure"
WRONG_CHECKSUM = "wrong-checksum"
PROGRAM_CRASH = "program-crash"
NO_END = "no-end"

# The classes in the order of the summary table, with what each means.
CLASSES = {
    RIGHT: "printed the reference's checksum and ended",
    ENDED: "ended; its checksum not judged, for the switches change what C computes",
    WRONG_CHECKSUM: "ended with another checksum than the reference's",
    INTERNAL: "velcor stopped with an INTERNAL message",
    REFUSED: "velcor refused the program otherwise (grouped by its first message)",
    TOOL_CRASH: "velcor, fambry or the simulator crashed or hung",
    LINK_FAILURE: "fambry refused the objects",
    PROGRAM_CRASH: "stopped at an undecodable opcode or an unset vector",
    NO_END: "did not end within the step limit",
}

# The classes that are no finding: the program came out right, or as right as can be told.
NO_FINDING = (RIGHT, ENDED)


def table_classes(checksum_judged: bool) -> dict[str, str]:
    """The classes of a campaign's table, the one that is no finding first: a campaign whose
    checksums are judged has no ENDED programs, one whose checksums are not has no RIGHT ones."""
    left_out = ENDED if checksum_judged else RIGHT
    return {kind: text for kind, text in CLASSES.items() if kind != left_out}

# ERROR(C:205):prog.c(12): text, INTERNAL(C:0):text, FATAL(A:2):prog.opt:text,
# FATAL(A):prog.opt:text (a message without a number) ...
MESSAGE = re.compile(r"^(ERROR|INTERNAL|FATAL)\((\w+(?::\d+)?)\):(.*)$", re.MULTILINE)
# The place that follows: "file(line):", or a file named as a whole ("prog.opt:", the linker's
# "output.hex:").
PLACE = re.compile(r"^(?:[^()\s:]*\(-?\d+\)|[^()\s:]+\.\w+):\s*")
# The names csmith makes up: g_12, l_345, p_6, func_7, S0, f3, ...
GENERATED_NAME = re.compile(r"\b(g|l|p|func|si|ui)_\d+\b|\b([SfU])\d+\b")
# A sanitizer's report: AddressSanitizer's or LeakSanitizer's summary, UBSan's runtime error;
# the addresses and sizes in it, which differ from run to run.
SANITIZER_LINE = re.compile(r"^(?:SUMMARY: \w+Sanitizer: .*|.*: runtime error: .*)$", re.MULTILINE)
ADDRESSES = re.compile(r"0x[0-9a-f]+|\b\d+ byte\(s\)|\(\S+\+0x[0-9a-f]+\)")


@dataclass(frozen=True)
class Verdict:
    kind: str
    group: str = ""  # the message or detail that sorts it among others of its class

    def describe(self) -> str:
        return f"{self.kind}: {self.group}" if self.group else self.kind


def generic_names(text: str) -> str:
    return GENERATED_NAME.sub(lambda m: (m.group(1) or m.group(2)) + ("_N" if m.group(1) else "N"),
                              text)


def first_message(output: str) -> str:
    """The tools' first error line without its place: "ERROR(C:205) illegal ..."; empty when
    there is none."""
    found = MESSAGE.search(output)
    if not found:
        return ""
    kind, number, rest = found.groups()
    text = generic_names(PLACE.sub("", rest.strip(), count=1)).strip()
    return f"{kind}({number}) {text}".rstrip()


def sanitizer_summary(output: str) -> str:
    """The first sanitizer report's summary without addresses, UBSan's with its source file
    and line only; empty when there is none."""
    found = SANITIZER_LINE.search(output)
    if not found:
        return ""
    line = found.group(0)
    if "runtime error:" in line:
        line = "UBSan: " + line.split("/")[-1]
    return ADDRESSES.sub("…", line)


def stop_kind(description: str) -> str:
    """The simulator's stop description without its address: "undecodable opcode", ..."""
    return re.split(r" at [0-9A-F]{6}\b| of \d+", description.strip(), maxsplit=1)[0]


def with_internal_class(verdict: Verdict) -> Verdict:
    """A refusal with an INTERNAL message is a class of its own: the compiler broke on valid C
    (the C tests count it as a refusal)."""
    if verdict.kind == REFUSED and verdict.group.startswith("INTERNAL"):
        return dataclasses.replace(verdict, kind=INTERNAL)
    return verdict
