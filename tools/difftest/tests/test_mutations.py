"""The mutants of the front-end campaign: the cutting into tokens loses nothing, and a run's
number always gives the same mutant, so a finding can be made again from its number."""

import random
import unittest

from c_tokens import tokens_of
from mutations import FAMILIES, MUTATORS, mutate

PROGRAM = """/* models: all */
#include "xa_test.h"
static const char *name = "a \\"quoted\\" name";
int main(void)
{
    i16 x = 'x' + 0x10;   // a comment
    x <<= 2; x = x >= 3 ? x->y : ...;
    show("x", x);
    return 0;
}
"""


class Tokens(unittest.TestCase):
    def test_tokens_join_to_the_text(self):
        self.assertEqual("".join(tokens_of(PROGRAM)), PROGRAM)

    def test_strings_comments_and_long_operators_are_single_tokens(self):
        tokens = tokens_of(PROGRAM)
        for whole in ['"a \\"quoted\\" name"', "/* models: all */", "// a comment", "'x'",
                      "<<=", ">=", "->", "...", "0x10"]:
            with self.subTest(token=whole):
                self.assertIn(whole, tokens)


class Mutants(unittest.TestCase):
    def test_the_same_number_gives_the_same_mutant(self):
        for number in range(50):
            with self.subTest(number=number):
                self.assertEqual(mutate(PROGRAM, random.Random(number)),
                                 mutate(PROGRAM, random.Random(number)))

    def test_every_family_changes_the_program(self):
        for family in FAMILIES:
            with self.subTest(family=family):
                changed = sum(MUTATORS[family](PROGRAM, random.Random(n)) != PROGRAM
                              for n in range(50))
                self.assertGreater(changed, 40)

    def test_an_empty_source_stays_empty(self):
        for family in FAMILIES:
            with self.subTest(family=family):
                self.assertEqual(MUTATORS[family]("", random.Random(1)), "")


if __name__ == "__main__":
    unittest.main()
