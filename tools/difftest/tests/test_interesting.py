"""What the reduction's test takes for valid C: the reference compiler's checks turn down what a
reduction makes out of a valid program, but not what csmith's own programs are made of."""

import shutil
import tempfile
import unittest
from pathlib import Path

from interesting import reference_compiler_complaint
from steps import CommandLog

CASES = [
    # csmith passes wide constants to narrow parameters all the time: valid C.
    ("narrowing constant", "short f(void) { return (-8) ^ 0x6BB7537B; }\n", ""),
    ("plain function", "int f(int a) { return a + 1; }\n", ""),
    ("signed overflow in a constant expression", "int f(void) { return 32767 + 1; }\n",
     "avr-gcc: signed overflow in a constant expression"),
    ("variable read before it is set", "int f(void) { int x; return x; }\n",
     "avr-gcc refuses it"),
    ("missing return value", "int f(int a) { if (a) return 1; }\n", "avr-gcc refuses it"),
    ("implicit int", "f(void) { return 1; }\n", "avr-gcc refuses it"),
]


@unittest.skipUnless(shutil.which("avr-gcc"), "needs avr-gcc, the reference compiler")
class ReferenceCompilerComplaint(unittest.TestCase):
    def test_each_candidate(self):
        with tempfile.TemporaryDirectory(prefix="interesting_") as scratch:
            for name, text, complaint in CASES:
                with self.subTest(candidate=name):
                    source = Path(scratch) / "candidate.c"
                    source.write_text(text)
                    self.assertEqual(reference_compiler_complaint(source, CommandLog()),
                                     complaint)


if __name__ == "__main__":
    unittest.main()
