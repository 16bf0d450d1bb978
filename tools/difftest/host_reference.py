"""The reference of the floating-point programs: the host's C compiler, whose float and double
are IEEE binary32 and binary64 like the XA's, with each operation rounded to its own type (no
wider intermediate, no fused multiply-add), so it computes what the XA must. The program runs
with the undefined-behaviour sanitizer, float-cast and division checks included: a program
that trips it is the generator's fault and is dropped, not judged."""

from __future__ import annotations

from pathlib import Path

from generator import RUNTIME_DIR
from reference import CHECKSUM, ReferenceResult
from steps import CommandLog, run_step

HOST_COMPILER = "gcc"
TOOL_TIMEOUT = 120.0
EXACT_FLOATING_POINT = ("-fexcess-precision=standard", "-ffp-contract=off")
SANITIZERS = ("-fsanitize=undefined,float-cast-overflow,float-divide-by-zero",
              "-fno-sanitize-recover=all")


def run_host_reference(source: Path, log: CommandLog,
                       optimization: str = "-O1") -> ReferenceResult:
    """Builds `source` (with its folder as the working folder) for the host and runs it."""
    folder = source.parent
    program = folder / f"host{optimization}"
    built = run_step([HOST_COMPILER, optimization, "-w", *EXACT_FLOATING_POINT, *SANITIZERS,
                      f"-I{RUNTIME_DIR}", "-o", program.name, source.name], folder,
                     TOOL_TIMEOUT, log)
    if built.exit_code != 0:
        return ReferenceResult(None, failure="reference: refused")
    ran = run_step([str(program.resolve())], folder, TOOL_TIMEOUT, log)
    if ran.timed_out:
        return ReferenceResult(None, failure="reference: no end")
    if "runtime error" in ran.stderr:
        return ReferenceResult(None, failure="reference: undefined behaviour")
    checksum = CHECKSUM.search(ran.stdout)
    if ran.exit_code != 0 or not checksum:
        return ReferenceResult(None, failure="reference: no checksum")
    return ReferenceResult(checksum.group(1), compiler_output=built.stderr)
