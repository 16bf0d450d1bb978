"""The XA's layout given to avr-gcc (xa_layout.py): each structure or union of csmith's form,
rewritten and initialized, must lie in avr-gcc's object file byte for byte as velcor lays it
out: wider members, arrays (of chars too) and bit-field words at even offsets, bit-fields packed
lowest bit first into 16-bit words, every union member at offset 0, the sizes of arrays,
structures and unions rounded up to even."""

import re
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

from reference import DEPENDS_ON_LAYOUT, run_layout_checked_reference
from steps import CommandLog
from xa_layout import has_aggregates, xa_layout

PRELUDE = """typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef int int16_t;
typedef unsigned int uint16_t;
typedef long int32_t;
"""

# The definitions as csmith writes them, an initializer of the last one, and its bytes as the
# XA lays them out.
CASES = [
    ("padding before a wider member and at the end",
     "struct S0 {\n   int8_t  f0;\n   int16_t  f1;\n   int8_t  f2;\n};",
     "{1, 0x0302, 4}", "01 00 02 03 04 00"),
    ("a bit-field that does not fit the word starts the next one",
     "struct S0 {\n   unsigned f0 : 15;\n   signed f1 : 8;\n};",
     "{0x7FFF, 0x55}", "ff 7f 55 00"),
    ("bit-fields share a word while they fit it",
     "struct S0 {\n   unsigned f0 : 9;\n   unsigned f1 : 7;\n   volatile unsigned f2 : 1;\n};",
     "{0x1FF, 0x7F, 1}", "ff ff 01 00"),
    ("a bit-field word starts even after a char, and a char after it follows the whole word",
     "struct S0 {\n   int8_t  f0;\n   const unsigned f1 : 3;\n   int8_t  f2;\n};",
     "{1, 5, 2}", "01 00 05 00 02 00"),
    ("a structure member is aligned and has an even size",
     "struct S0 {\n   int8_t  f0;\n};\nstruct S1 {\n   int8_t  f0;\n   struct S0  f1;\n};",
     "{1, {2}}", "01 00 02 00"),
    ("a pointer member is aligned",
     "struct S0 {\n   int8_t  f0;\n   int8_t * volatile  f1;\n};",
     "{3, 0}", "03 00 00 00"),
    ("every union member starts at offset 0",
     "union U0 {\n   int8_t  f0;\n   int32_t  f1;\n   unsigned f2 : 14;\n};",
     "{9}", "09 00 00 00"),
    ("a union of one char has an even size",
     "union U0 {\n   const int8_t  f0;\n};", "{7}", "07 00"),
    ("a char array is aligned and takes an even number of bytes, as any array does",
     "struct S0 {\n   int8_t  f0;\n   int8_t  f1[3];\n   int8_t  f2;\n};",
     "{1, {2, 3, 4}, 5}", "01 00 02 03 04 00 05 00"),
    ("a bit-field word and a char after a two-dimensional char array",
     "struct S0 {\n   int8_t  f0;\n   uint8_t  f1[2][3];\n   unsigned f2 : 3;\n"
     "   int8_t  f3;\n};",
     "{1, {{2, 3, 4}, {5, 6, 7}}, 5, 9}", "01 00 02 03 04 05 06 07 05 00 09 00"),
    ("a union of a char array of odd length has an even size",
     "union U0 {\n   int8_t  f0[3];\n};", "{{7, 8, 9}}", "07 08 09 00"),
]


def object_bytes(definitions: str, initializer: str, folder: Path) -> str:
    """The bytes of an object of the last type defined, as avr-gcc lays it out."""
    last = re.findall(r"^((?:struct|union) [SU]\d+) \{", definitions, re.MULTILINE)[-1]
    source = folder / "layout.c"
    source.write_text(PRELUDE + xa_layout(definitions) + f"{last} object = {initializer};\n")
    subprocess.run(["avr-gcc", "-mmcu=atmega1284p", "-c", "-o", "layout.o", "layout.c"],
                   cwd=folder, check=True)
    dump = subprocess.run(["avr-objdump", "-s", "-j", ".data", "layout.o"], cwd=folder,
                          check=True, capture_output=True, text=True).stdout
    words = []
    for line in dump.splitlines():
        found = re.match(r"^ [0-9a-f]{4} ((?:[0-9a-f]{2,8} ?){1,4})", line)
        if found:
            words.extend(found.group(1).split())
    text = "".join(words)
    return " ".join(text[i:i + 2] for i in range(0, len(text), 2))


@unittest.skipIf(shutil.which("avr-gcc") is None, "no avr-gcc")
class XaLayoutInTheReference(unittest.TestCase):
    def test_each_form_lies_as_on_the_xa(self):
        with tempfile.TemporaryDirectory() as scratch:
            for why, definitions, initializer, expected in CASES:
                with self.subTest(why):
                    self.assertEqual(object_bytes(definitions, initializer, Path(scratch)),
                                     expected)


# A program in csmith's form that reads a structure's member through a union after writing
# the union's other member: what it reads depends on the padding before the member.
PUNNING = """#include "csmith.h"
struct S0 {
   int8_t  f0;
   int16_t  f1;
};
union U1 {
   struct S0  f0;
   uint32_t  f1;
};
static union U1 g_1 = {{1, 2}};
int main(void)
{
    g_1.f1 = %s;
    transparent_crc(g_1.f0.f1, "g_1.f0.f1", 0);
    platform_main_end(crc32_context ^ 0xFFFFFFFFUL, 0);
    return 0;
}
"""


@unittest.skipIf(shutil.which("avr-gcc") is None or shutil.which("simavr") is None,
                 "no avr-gcc or simavr")
class LayoutCheckOfTheReference(unittest.TestCase):
    def checked(self, value: str):
        with tempfile.TemporaryDirectory() as scratch:
            source = Path(scratch) / "program.c"
            source.write_text(PUNNING % value)
            return run_layout_checked_reference(source, CommandLog())

    def test_a_checksum_that_padding_changes_has_no_reference(self):
        result = self.checked("0x44332211UL")
        self.assertIsNone(result.checksum)
        self.assertEqual(result.failure, DEPENDS_ON_LAYOUT)

    def test_one_that_padding_leaves_alone_is_judged(self):
        # Every byte the same: the member reads 0x1111 whichever bytes it lies in.
        self.assertIsNotNone(self.checked("0x11111111UL").checksum)


class Rewriting(unittest.TestCase):
    def test_only_definitions_change(self):
        program = ("#include \"csmith.h\"\nstruct S0 {\n   int16_t  f0;\n};\n"
                   "static struct S0 g_1 = {1};\nint main(void)\n{\n    return g_1.f0;\n}\n")
        rewritten = xa_layout(program).splitlines()
        self.assertEqual(rewritten[2], "   int16_t  f0 __attribute__((aligned(2)));")
        self.assertEqual(rewritten[3], "} __attribute__((aligned(2)));")
        self.assertEqual(rewritten[:2] + rewritten[4:],
                         program.splitlines()[:2] + program.splitlines()[4:])

    def test_programs_without_structures_are_known(self):
        self.assertTrue(has_aggregates("union U3 {\n   int8_t  f0;\n};\n"))
        self.assertFalse(has_aggregates("static int16_t g_1 = 0;\nstruct S0 *p;\n"))


if __name__ == "__main__":
    unittest.main()
