"""The velcor switches a campaign adds, and how they decide what judges its programs."""

import unittest
from pathlib import Path

import verdicts
from switch_sets import checksum_judged, parse_switches
from target import Toolchain
from trial import Settings


class Switches(unittest.TestCase):
    def test_option_sets_are_read_as_given(self):
        cases = [
            ("", ()),
            ("/Cnoansi", ("/Cnoansi",)),
            (" /Pnoopt  /Ar16 ", ("/Pnoopt", "/Ar16")),
            ("-Gxah4 /Asfr16", ("-Gxah4", "/Asfr16")),
        ]
        for text, switches in cases:
            with self.subTest(text=text):
                self.assertEqual(parse_switches(text), switches)

    def test_words_that_are_no_switch_or_set_the_model_are_refused(self):
        for text in ("Cnoansi", "/", "/cnoansi", "/Pnoopt x.c", "/Ccm:s", "-Cdm:h"):
            with self.subTest(text=text), self.assertRaises(ValueError):
                parse_switches(text)

    def test_only_switches_that_change_what_c_computes_leave_checksums_unjudged(self):
        cases = [
            ((), True),
            (("/Pnoopt", "/Ar16", "/Gxas3", "/Asfr16"), True),
            (("/Cnoansi",), False),
            (("/Pnoopt", "-Cnoansi"), False),
        ]
        for switches, judged in cases:
            with self.subTest(switches=switches):
                self.assertEqual(checksum_judged(switches), judged)
                settings = Settings(Toolchain(Path("/build")), (), Path("/campaign"),
                                    switches=switches)
                self.assertEqual(settings.expected_output("checksum = 1\n"),
                                 "checksum = 1\n" if judged else None)
                classes = list(verdicts.table_classes(judged))
                self.assertEqual(classes[0], verdicts.RIGHT if judged else verdicts.ENDED)
                self.assertNotIn(verdicts.ENDED if judged else verdicts.RIGHT, classes)


if __name__ == "__main__":
    unittest.main()
