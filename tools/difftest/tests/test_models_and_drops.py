"""Which models a campaign names, and which programs it drops instead of judging them."""

import unittest
from pathlib import Path

from generator import OPTION_SETS
from models import models_named
from reference import ReferenceResult
from target import Toolchain
from trial import Program, Settings, TINY_DATA_BYTES, why_dropped
from steps import CommandLog


class ModelNames(unittest.TestCase):
    CASES = [
        ("all", ["ts", "tl", "ss", "sl", "ms", "ml", "ls", "ll", "hs", "hl"]),
        ("small,large", ["ss", "ll"]),
        ("hl, ts", ["hl", "ts"]),
        ("ss,small,all", ["ss", "ts", "tl", "sl", "ms", "ml", "ls", "ll", "hs", "hl"]),
    ]

    def test_pairs_and_groups(self):
        for names, letters in self.CASES:
            with self.subTest(names=names):
                self.assertEqual([m.letters for m in models_named(names)], letters)

    def test_unknown_names_are_refused(self):
        for names in ("sh", "huge", "ss,,ll", "t"):
            with self.subTest(names=names), self.assertRaises(ValueError):
                models_named(names)

    def test_what_each_pair_stands_for(self):
        tiny_large, huge_small = models_named("tl,hs")
        self.assertEqual((tiny_large.pointer_size, huge_small.pointer_size), (2, 4))
        self.assertEqual(tiny_large.compiler_switches, ["/Ccm:l", "/Cdm:t"])
        self.assertEqual((huge_small.startup_object, huge_small.library),
                         ("xac0hs.obj", "xachs.lib"))


class Drops(unittest.TestCase):
    def setUp(self):
        self.settings = Settings(Toolchain(Path("/build")), tuple(models_named("all")),
                                 Path("/campaign"), options=OPTION_SETS["wide"])

    def reason(self, program: Program, letters: str) -> str:
        return why_dropped(program, models_named(letters)[0], self.settings, CommandLog())

    def judged(self, data_bytes: int) -> Program:
        return Program(Path("program.c"), ReferenceResult("01234567"), data_bytes=data_bytes)

    def test_each_rule_names_its_reason(self):
        cases = [
            (Program(None), "ss", "csmith failed"),
            (Program(Path("p.c"), too_long=True), "ll", "source over the wide set's 80000 bytes"),
            (Program(Path("p.c"), ReferenceResult(None, failure="reference: depends on "
                                                  "structure layout")), "hs",
             "reference: depends on structure layout"),
            (self.judged(TINY_DATA_BYTES + 1), "tl",
             "static data over the tiny data model's 1024 bytes"),
            (self.judged(TINY_DATA_BYTES + 1), "sl", ""),
            (self.judged(TINY_DATA_BYTES), "ts", ""),
        ]
        for program, letters, reason in cases:
            with self.subTest(letters=letters, reason=reason):
                self.assertEqual(self.reason(program, letters), reason)


if __name__ == "__main__":
    unittest.main()
