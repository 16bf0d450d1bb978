"""The suffixes given to constants that are long with a 16-bit int: each lands where C's own
type of the constant is long or unsigned long, names exactly that type, and never reaches a
constant that has a suffix, a literal, a comment or a name."""

import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from long_constants import suffix_long_constants

# Each constant as csmith (or a reduction) may write it and what it becomes.
CONSTANTS = [
    # Decimal: int up to 32767, long up to 2147483647, then unsigned long.
    ("0", "0"), ("32767", "32767"), ("32768", "32768L"), ("2147483647", "2147483647L"),
    ("2147483648", "2147483648UL"), ("4294967295", "4294967295UL"),
    # Hexadecimal and octal: int, unsigned int up to 65535, long, then unsigned long.
    ("0x7FFF", "0x7FFF"), ("0xFFFF", "0xFFFF"), ("0x10000", "0x10000L"),
    ("0x7FFFFFFF", "0x7FFFFFFFL"), ("0x80000000", "0x80000000UL"),
    ("0xac8b13ec", "0xac8b13ecUL"), ("0XFFFFFFFF", "0XFFFFFFFFUL"), ("0x0000FFFF", "0x0000FFFF"),
    ("0177777", "0177777"), ("0200000", "0200000L"), ("037777777777", "037777777777UL"),
    # Past unsigned long there is no type to keep.
    ("4294967296", "4294967296"), ("0x100000000", "0x100000000"),
    # A suffix already names the type.
    ("40000U", "40000U"), ("40000L", "40000L"), ("70000u", "70000u"), ("0x10000l", "0x10000l"),
    ("0xFFFFFFFFUL", "0xFFFFFFFFUL"), ("4294967295LU", "4294967295LU"),
    # Not integer constants: floating constants, and a malformed octal one.
    ("1.5e+70000", "1.5e+70000"), (".50000", ".50000"), ("0x1p+70000", "0x1p+70000"),
    ("090000", "090000"),
]

# Constants in their surroundings: only the numbers themselves change.
TEXTS = [
    ("static int32_t g_1 = 0xAC8B13EC;", "static int32_t g_1 = 0xAC8B13ECUL;"),
    ("x = -32768;", "x = -32768L;"),
    ("f(70000,0x12345678)", "f(70000L,0x12345678L)"),
    ("a[1]=70000+1;", "a[1]=70000L+1;"),
    ('puts("70000 0x10000");', 'puts("70000 0x10000");'),
    ("c = '\\x7';", "c = '\\x7';"),
    ("/* 70000 */ x; // 0x10000", "/* 70000 */ x; // 0x10000"),
    ("g_70000 = l_0x10000;", "g_70000 = l_0x10000;"),
    ('s = "a\\"70000"; t = 70000;', 's = "a\\"70000"; t = 70000L;'),
]


class LongConstants(unittest.TestCase):
    def test_each_constant(self):
        for written, rewritten in CONSTANTS:
            with self.subTest(constant=written):
                self.assertEqual(suffix_long_constants(written), rewritten)

    def test_constants_in_their_surroundings(self):
        for written, rewritten in TEXTS:
            with self.subTest(text=written):
                self.assertEqual(suffix_long_constants(written), rewritten)

    def test_a_rewritten_text_stays_as_it_is(self):
        for written, _ in CONSTANTS + TEXTS:
            once = suffix_long_constants(written)
            with self.subTest(text=written):
                self.assertEqual(suffix_long_constants(once), once)


@unittest.skipUnless(shutil.which("avr-gcc"), "needs avr-gcc, a C90 compiler with a 16-bit int")
class TypesKept(unittest.TestCase):
    """A compiler with a 16-bit int and C90's rules confirms that each rewritten constant has
    the type the constant had before."""

    def test_each_constant_keeps_its_type(self):
        checks = []
        for number, (written, _) in enumerate(CONSTANTS):
            rewritten = suffix_long_constants(written)
            if written != rewritten:
                checks.append(f"typedef char same_type_{number}[__builtin_types_compatible_p("
                              f"__typeof__({written}), __typeof__({rewritten})) ? 1 : -1];\n")
        with tempfile.TemporaryDirectory(prefix="long_constants_") as scratch:
            source = Path(scratch) / "types.c"
            source.write_text("".join(checks))
            compiled = subprocess.run(["avr-gcc", "-std=gnu90", "-w", "-c", "-o", "types.o",
                                       source.name], cwd=scratch, capture_output=True,
                                      text=True)
        self.assertEqual(compiled.returncode, 0, compiled.stderr)


if __name__ == "__main__":
    unittest.main()
