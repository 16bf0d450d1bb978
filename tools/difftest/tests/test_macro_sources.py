"""The preprocessor campaign's sources: the #if arithmetic is C's, the generated families are
valid C90 to another preprocessor (but for the empty arguments C90 leaves undefined), and a
source's number always gives the same source."""

import random
import shutil
import subprocess
import tempfile
import unittest
from pathlib import Path

import if_expressions as ifx
from if_expressions import Undefined, Value
from macro_sources import FAMILIES, can_touch, macro_source, spaced
from preprocessor_mutations import (LINE_LIMIT, comment_at_limit, empty_pastes,
                                    name_before_full_line, own_pragmas, stringized_quote)

MAX = ifx.SIGNED_MAX
MIN = ifx.SIGNED_MIN
ALL_ONES = ifx.UNSIGNED_MODULUS - 1
GCC = ("gcc", "-std=c90", "-pedantic", "-E", "-P")
# The one warning a valid source may draw: C90 leaves empty arguments undefined.
EMPTY_ARGUMENT_WARNING = "empty macro arguments are undefined in ISO C90"


def gcc(folder: Path, name: str) -> subprocess.CompletedProcess:
    return subprocess.run([*GCC, "-I.", name], cwd=folder, capture_output=True, text=True,
                          env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"}, errors="replace")


class IfArithmetic(unittest.TestCase):
    BINARY = [
        # C's quotient goes towards zero, the remainder has the dividend's sign.
        ("/", Value(-7), Value(2), Value(-3)),
        ("%", Value(-7), Value(2), Value(-1)),
        # One unsigned operand makes both unsigned: -1 is the largest value, 0 - 1 wraps.
        ("<", Value(-1), Value(0, True), Value(0)),
        ("-", Value(0, True), Value(1), Value(ALL_ONES, True)),
        ("*", Value(1 << 32, True), Value(1 << 32, True), Value(0, True)),
        # A shift has its left operand's type; a negative value shifts arithmetically.
        ("<<", Value(1), Value(3, True), Value(8)),
        (">>", Value(-8), Value(1), Value(-4)),
        (">>", Value(ALL_ONES, True), Value(63), Value(1, True)),
        # Comparisons and logical operators give an int.
        ("==", Value(5, True), Value(5), Value(1)),
        ("&&", Value(2), Value(ALL_ONES, True), Value(1)),
        ("||", Value(0), Value(0, True), Value(0)),
    ]
    UNDEFINED = [
        ("+", Value(MAX), Value(1)), ("-", Value(MIN), Value(1)), ("*", Value(1 << 62), Value(2)),
        ("/", Value(MIN), Value(-1)), ("%", Value(MIN), Value(-1)), ("/", Value(1), Value(0)),
        ("%", Value(1, True), Value(0)), ("<<", Value(-1), Value(1)), ("<<", Value(1), Value(64)),
        ("<<", Value(1), Value(63)), (">>", Value(1), Value(-1)),
    ]

    def test_binary_operators_as_c_computes_them(self):
        for operator, left, right, value in self.BINARY:
            with self.subTest(operator=operator, left=left, right=right):
                self.assertEqual(ifx.binary(operator, left, right), value)

    def test_undefined_steps_are_refused(self):
        for operator, left, right in self.UNDEFINED:
            with self.subTest(operator=operator, left=left, right=right):
                with self.assertRaises(Undefined):
                    ifx.binary(operator, left, right)

    def test_unary_and_conditional(self):
        self.assertEqual(ifx.unary("-", Value(1, True)), Value(ALL_ONES, True))
        self.assertEqual(ifx.unary("~", Value(0)), Value(-1))
        self.assertEqual(ifx.unary("!", Value(ALL_ONES, True)), Value(0))
        with self.assertRaises(Undefined):
            ifx.unary("-", Value(MIN))
        # The conditional's type comes from both arms, whichever is taken.
        self.assertEqual(ifx.conditional(Value(1), Value(-1), Value(0, True)),
                         Value(ALL_ONES, True))

    @unittest.skipUnless(shutil.which("gcc"), "needs gcc")
    def test_generated_expressions_have_the_values_gcc_gives_them(self):
        names = ifx.Names({"m1": Value(5), "m2": Value(3, True), "m3": Value(-7)})
        lines = ["#define m1 5", "#define m2 3u", "#define m3 (-7)"]
        for number in range(400):
            expression = ifx.expression(random.Random(number), names, 5)
            value = expression.value
            spelled = f"{value.number}u" if value.unsigned else f"({value.number + 1} - 1)"
            lines += [f"#if ({expression.text}) != {spelled}", f"wrong {number}", "#endif"]
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "e.c").write_text("\n".join(lines) + "\n")
            done = gcc(Path(folder), "e.c")
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, "")
        self.assertNotIn("wrong", done.stdout)


class Spacing(unittest.TestCase):
    TOUCHING = [("a", "b", False), ("a", "1", False), ("1", ".", False), ("-", "-", False),
                ("-", ">", False), ("/", "*", False), ("/", "/", False), ("?", "?", False),
                ("<", ":", False), ("%", ":", False), ("-", "a", True), (")", "(", True),
                ('"s"', "x", True), ("+", "=", False), ("+", "-", True)]

    def test_tokens_touch_only_where_they_stay_two(self):
        for left, right, touches in self.TOUCHING:
            with self.subTest(left=left, right=right):
                self.assertEqual(can_touch(left, right), touches)

    def test_no_comment_begins_after_a_slash(self):
        for number in range(200):
            text = spaced(["a", "/", "b", "/", "/", "c"], random.Random(number))
            self.assertNotIn("//", text.replace("/*\n*/", "").replace("/* c */", "")
                             .replace("/**/", ""))


class Sources(unittest.TestCase):
    def test_a_number_gives_the_same_source(self):
        for number in range(40):
            with self.subTest(number=number):
                self.assertEqual(macro_source(number), macro_source(number))

    def test_every_family_is_made(self):
        for family in FAMILIES:
            with self.subTest(family=family):
                self.assertEqual(macro_source(7, (family,)).family, family)

    def test_the_source_and_its_headers_are_written_byte_for_byte(self):
        source = next(s for s in map(macro_source, range(200)) if s.headers)
        stray = macro_source(1, ("stray",))
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            path = source.write(folder)
            self.assertEqual(path.read_bytes().decode("latin-1"), source.text)
            for header, text in source.headers.items():
                self.assertEqual((folder / header).read_bytes().decode("latin-1"), text)
            self.assertEqual(stray.write(folder).read_bytes().decode("latin-1"), stray.text)

    @unittest.skipUnless(shutil.which("gcc"), "needs gcc")
    def test_the_valid_families_are_valid_c90_to_gcc(self):
        """gcc takes every source of these families with no message but the one about empty
        arguments: no invalid paste, no wrong number of arguments, no overflow in an #if."""
        for family in ("rescan", "paste", "conditional", "include"):
            for number in range(12):
                source = macro_source(number, (family,))
                with self.subTest(family=family, number=number), \
                        tempfile.TemporaryDirectory() as name:
                    source.write(Path(name))
                    done = gcc(Path(name), "input.c")
                    self.assertEqual(done.returncode, 0, done.stderr)
                    messages = [line for line in done.stderr.splitlines()
                                if ": warning: " in line or ": error: " in line]
                    self.assertEqual([m for m in messages if EMPTY_ARGUMENT_WARNING not in m], [])


class EdgeMutations(unittest.TestCase):
    def test_a_comment_starts_within_a_few_bytes_of_the_line_buffers_end(self):
        """The comment after the filler stands where the logical line (comments of many lines
        and splices joined) reaches the end of the line buffer, a few bytes either way."""
        for number in range(40):
            with self.subTest(number=number):
                text = comment_at_limit("x;\n", random.Random(number), False)
                logical = text[text.index("int "):].replace("\\\n", "")
                last_comment = logical.rindex("/*", 0, logical.rindex(";"))
                blanks_lost = logical.count("\n", 0, last_comment)
                self.assertLessEqual(abs(last_comment - blanks_lost - LINE_LIMIT), 10)

    def test_the_macros_a_change_uses_are_defined_before_it(self):
        for change in (stringized_quote, empty_pastes):
            for assembly in (False, True):
                with self.subTest(change=change.__name__, assembly=assembly):
                    text = change("a;\nb;\n", random.Random(3), assembly)
                    defined = text[:text.index("a;")]
                    self.assertIn("#define", defined)
                    self.assertEqual(text.count("a;") + text.count("b;"), 2)

    def test_a_macros_name_ends_a_line_before_a_full_one(self):
        """The line after the name fills the line buffer to within a few bytes of its end,
        its line end counted."""
        for number in range(20):
            with self.subTest(number=number):
                text = name_before_full_line("a;\nb;\n", random.Random(number), False)
                lines = text.split("\n")
                at = max(range(len(lines)), key=lambda i: len(lines[i]))
                self.assertLessEqual(abs(len(lines[at]) + 1 - LINE_LIMIT), 6)
                self.assertTrue(lines[at - 1].endswith(("RN_", "RO_")))
                self.assertTrue(text.startswith("#define RO_(x) x\n#define RN_ RO_\n"))

    def test_the_preprocessors_own_pragmas_trace_most_sources(self):
        traced = 0
        for number in range(40):
            text = own_pragmas("a;\nb;\n", random.Random(number), False)
            self.assertEqual(text.count("a;") + text.count("b;"), 2)
            self.assertTrue(all(line.startswith("#") for line in text.split("\n")
                                if line and line not in ("a;", "b;")))
            traced += text.startswith("#pragma MCPP debug macro_call\n")
        self.assertGreater(traced, 10)

    def test_sources_of_assembly_text_and_of_the_repository(self):
        for family in ("assembly", "asm-corpus"):
            self.assertEqual(macro_source(5, (family,)).name, "input.asm")
        corpus = macro_source(5, ("corpus",))
        self.assertEqual(corpus.name, "input.c")
        self.assertTrue((corpus.include / "xa_test.h").is_file())
        self.assertTrue(macro_source(5, ("asm-corpus",)).include.is_dir())


if __name__ == "__main__":
    unittest.main()
