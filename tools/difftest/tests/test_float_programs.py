"""The floating-point programs: a seed always gives the same text; the host's sanitizing build
of generated programs meets no undefined behaviour, float-cast overflow or division by zero
and prints a checksum; the checksum of doubles forgives a rounding difference in the last
places but not a changed value; an INTERNAL refusal is counted apart from other refusals."""

import os
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import verdicts
from float_programs import Shape, program_text
from verdicts import INTERNAL, with_internal_class
from generator import RUNTIME_DIR
from host_reference import EXACT_FLOATING_POINT, SANITIZERS, run_host_reference
from steps import CommandLog

HOST_FLAGS = ["-O1", "-w", *EXACT_FLOATING_POINT, *SANITIZERS, f"-I{RUNTIME_DIR}"]


def run_on_host(text: str) -> subprocess.CompletedProcess:
    with tempfile.TemporaryDirectory(prefix="float-programs-") as folder:
        source = Path(folder) / "program.c"
        source.write_text(text)
        subprocess.run(["gcc", *HOST_FLAGS, "-o", "program", "program.c", "-lm"], cwd=folder,
                       check=True, capture_output=True)
        return subprocess.run(["./program"], cwd=folder, capture_output=True, text=True,
                              timeout=60)


class Determinism(unittest.TestCase):
    def test_same_seed_same_text(self):
        for seed in (1, 77, 123456):
            with self.subTest(seed=seed):
                self.assertEqual(program_text(seed), program_text(seed))

    def test_seeds_differ(self):
        texts = {program_text(seed) for seed in range(1, 11)}
        self.assertEqual(len(texts), 10)


@unittest.skipUnless(shutil.which("gcc"), "needs the host's gcc")
class WellDefined(unittest.TestCase):
    # The usual programs, and bigger and deeper ones, where bounds grow faster.
    SHAPES = [(seed, Shape()) for seed in range(1, 7)] + [
        (seed, Shape(functions=6, main_statements=25, depth=6, block_depth=3, loop_count=4))
        for seed in range(101, 104)]

    def test_runs_clean_under_the_sanitizer(self):
        for seed, shape in self.SHAPES:
            with self.subTest(seed=seed, shape=shape):
                ran = run_on_host(program_text(seed, shape))
                self.assertEqual(ran.stderr, "")
                self.assertEqual(ran.returncode, 0)
                self.assertRegex(ran.stdout, r"^checksum = [0-9A-F]{8}\n$")


@unittest.skipUnless(shutil.which("gcc"), "needs the host's gcc")
class HostReference(unittest.TestCase):
    # Campaigns name their folders relative to where they were started, while each step runs
    # in the program's own folder: the reference must still find the program it built.
    def test_a_source_named_by_a_relative_path_gives_its_checksum(self):
        start = os.getcwd()
        with tempfile.TemporaryDirectory(prefix="host-reference-") as scratch:
            try:
                os.chdir(scratch)
                source = Path("programs") / "1" / "program.c"
                source.parent.mkdir(parents=True)
                source.write_text(program_text(1))
                result = run_host_reference(source, CommandLog())
            finally:
                os.chdir(start)
        self.assertEqual(result.failure, "")
        self.assertRegex(result.checksum, r"^[0-9A-F]{8}$")


@unittest.skipUnless(shutil.which("gcc"), "needs the host's gcc")
class DoubleChecksum(unittest.TestCase):
    # Pairs of values and whether their checksums must agree.
    PAIRS = [
        ("3.0", "3.0", True),
        ("3.0", "nextafter(3.0, 0.0)", True),  # exact values sit mid-way in their bucket
        ("0.1", "nextafter(0.1, 1.0)", True),
        ("0.0", "-0.0", True),
        ("3.0", "3.0000001", False),
        ("3.0", "-3.0", False),
        ("1e300", "1e299", False),
        ("1.5", "(double)1.5f", True),
    ]

    def checksum(self, expression: str) -> str:
        text = ("#include <math.h>\n#include \"csmith.h\"\n#include \"float_checksum.h\"\n"
                "int main(void) { transparent_crc_double(" + expression + ");\n"
                "platform_main_end(crc32_context ^ 0xFFFFFFFFUL, 0); return 0; }\n")
        return run_on_host(text).stdout

    def test_pairs(self):
        for left, right, same in self.PAIRS:
            with self.subTest(left=left, right=right):
                self.assertEqual(self.checksum(left) == self.checksum(right), same)


class InternalClass(unittest.TestCase):
    CASES = [
        (verdicts.Verdict(verdicts.REFUSED, "INTERNAL(C:610) (gen_math) unsupported"), INTERNAL),
        (verdicts.Verdict(verdicts.REFUSED, "ERROR(C:346) incompatible type"), verdicts.REFUSED),
        (verdicts.Verdict(verdicts.WRONG_CHECKSUM), verdicts.WRONG_CHECKSUM),
    ]

    def test_each(self):
        for verdict, kind in self.CASES:
            with self.subTest(verdict=verdict):
                self.assertEqual(with_internal_class(verdict).kind, kind)
