"""How the preprocessor campaign judges a source: tool_host's messages and result, gcc's, the
tokens of both texts (spacing and line markers aside), and a step bounded by CPU time."""

import sys
import unittest
from pathlib import Path

import preprocessor_verdicts as judging
from c_tokens import preprocessing_tokens
from steps import StepResult, run_step
from verdicts import Verdict

HOST = ["/build/tools/tool_host", "/build/bin", "preprocess", "input.c", "input.i"]
GCC = ["gcc", "-std=c90", "-pedantic", "-E", "input.c"]


def host(exit_code=0, stdout="result 0\n", stderr="", cpu=0.5):
    return StepResult(HOST, Path("/scratch"), exit_code, stdout, stderr, 120.0, cpu, 20.0)


def gcc(stdout="", exit_code=0, stderr="", cpu=0.1):
    return StepResult(GCC, Path("/scratch"), exit_code, stdout, stderr, 120.0, cpu, 20.0)


NEG = '#line 1 "input.c"\nint f(int a) { return  (- -a) ; }\n'
GCC_NEG = '# 1 "input.c"\n# 1 "<built-in>"\n\n# 1 "input.c"\nint f(int a) { return (- -a); }\n'


class Verdicts(unittest.TestCase):
    CASES = [
        ("a sanitizer's report counts whatever the exit code",
         host(stderr="==1==ERROR: AddressSanitizer: heap-use-after-free\nSUMMARY: Address"
                     "Sanitizer: heap-use-after-free support.c:2302 in get_file\n"),
         NEG, gcc(GCC_NEG),
         Verdict(judging.SANITIZER,
                 "SUMMARY: AddressSanitizer: heap-use-after-free support.c:2302 in get_file")),
        ("a step that used up its CPU time did not end", host(None, "", cpu=19.5), None,
         gcc(GCC_NEG),
         Verdict(judging.NO_END, "tool_host did not end within 20 s of CPU time")),
        ("a signal is a crash", host(-11, ""), None, gcc(GCC_NEG),
         Verdict(judging.CRASH, "tool_host killed by signal 11")),
        ("no result is a crash", host(0, "host: Can't find Brantle.so\n"), None, gcc(GCC_NEG),
         Verdict(judging.CRASH, "tool_host gave no result")),
        ("an INTERNAL message",
         host(stdout="4 P:0 (0): Internal error in the preprocessor\nresult 3\n"), None,
         gcc(GCC_NEG), Verdict(judging.INTERNAL, "INTERNAL(P:0) Internal error in the preprocessor")),
        ("refused by both", host(stdout="2 P:0 input.c(3): Unterminated string\nresult 2\n"), None,
         gcc("", 1, "input.c:3:9: error: missing terminating \" character\n"),
         Verdict(judging.SAME, judging.BOTH_REFUSED)),
        ("refused by velcor alone, its message without place and with generic names",
         host(stdout='2 P:0 input.c(7): Less than necessary 2 argument(s) in macro call "f12(x)"'
                     "\nresult 2\n"), None, gcc(GCC_NEG),
         Verdict(judging.REFUSED_BY_ONE,
                 'velcor only: ERROR(P:0) Less than necessary 2 argument(s) in macro call "fN(x)"')),
        ("refused by gcc alone", host(), NEG,
         gcc("", 1, "input.c:4:1: error: unterminated argument list invoking macro \"o3\"\n"),
         Verdict(judging.REFUSED_BY_ONE,
                 'gcc only: error: unterminated argument list invoking macro "oN"')),
        ("gcc that did not end refuses", host(), NEG, gcc("", None, cpu=20.0),
         Verdict(judging.REFUSED_BY_ONE, "gcc only: gcc did not end within 20 s of CPU time")),
        ("spacing and line markers do not count, warnings neither",
         host(stdout="1 P:0 input.c(2): a warning\nresult 1\n"), NEG, gcc(GCC_NEG),
         Verdict(judging.SAME)),
        ("two tokens joined into one", host(), NEG.replace("- -a", "--a"), gcc(GCC_NEG),
         Verdict(judging.TOKEN_DIFFERENCE, "joined: '--' for '-' '-'")),
        ("a stringized argument spelled otherwise", host(), 'char *s = "_q1int";\n',
         gcc('char *s = "_q1 int";\n'), Verdict(judging.TOKEN_DIFFERENCE, "another string")),
        ("a difference after a replacement that took the text after it",
         host(stdout='1 P:0 input.c(3): Replacement text "2*g" of macro "f" involved subsequent '
                     'text\nresult 1\n'), "int v = 2 * f(9);\n", gcc("int v = 2*9*g;\n"),
         Verdict(judging.TOKEN_DIFFERENCE, judging.SUBSEQUENT_TEXT_GROUP + "name for number")),
        ("a backslash with a blank after it, which gcc alone splices", host(),
         "int x = 1 \\ + 2;\n",
         gcc("int x = 1 + 2;\n", stderr="input.c:1:11: warning: backslash and newline "
                                        "separated by space\n"),
         Verdict(judging.TOKEN_DIFFERENCE, judging.GCC_BLANK_SPLICE_GROUP + "'\\\\' for '+'")),
        ("a text that ends early", host(), "int g1;\n", gcc("int g1; int g2;\n"),
         Verdict(judging.TOKEN_DIFFERENCE, "(end) for name")),
        ("a name or a number and a wide literal, a name and a number, which gcc writes "
         "side by side", host(), "int L\"w\" 9e L'c' + L\"s\" f3 1e+5 x .5;\n",
         gcc("intL\"w\" 9eL'c' + L\"s\" f31e+5 x.5;\n"), Verdict(judging.SAME)),
        ("the same tokens with a blank between them in gcc's text", host(),
         "int L\"w\" f3 1e+5;\n", gcc("int L\"w\" f3 1e+5;\n"), Verdict(judging.SAME)),
        ("a wide literal where gcc's text has a name and a string", host(),
         "int L\"w\";\n", gcc("int L \"w\";\n"),
         Verdict(judging.TOKEN_DIFFERENCE, "joined: 'L\"w\"' for 'L' '\"w\"'")),
        ("two names that gcc keeps apart are no name and number", host(), "int f3 x1;\n",
         gcc("int f3x1;\n"), Verdict(judging.TOKEN_DIFFERENCE, "split: 'f3' 'x1' for 'f3x1'")),
    ]

    def test_each_class(self):
        for name, ours, preprocessed, theirs, verdict in self.CASES:
            with self.subTest(name):
                self.assertEqual(judging.judge(ours, preprocessed, theirs), verdict)

    def test_a_difference_where_c90_leaves_the_source_open_is_marked(self):
        # A directive-like line among a macro's arguments (velcor warns), a byte outside C90's
        # source characters: gcc takes `$` into a name and a lone carriage return for a line's
        # end. The same difference in a source of C90's characters, with a line end of a
        # carriage return and a new-line, is not marked.
        differing = ("int p = (-# -p);\n", gcc("int p = (- -p);\n"))
        directive = host(stdout="1 P:0 input.c(4): Macro started at line 3 swallowed "
                                "directive-like line\nresult 1\n")
        self.assertEqual(judging.judge(directive, *differing),
                         Verdict(judging.TOKEN_DIFFERENCE,
                                 judging.DIRECTIVE_IN_ARGUMENTS_GROUP + "'#' for '-'"))
        for source in ("#define o2 ( $o1 )\n", "#define f5(a) #a\rx\n", "int caf\u00e9;\n"):
            with self.subTest(source):
                self.assertEqual(judging.judge(host(), *differing, source),
                                 Verdict(judging.TOKEN_DIFFERENCE,
                                         judging.UNDEFINED_BYTE_GROUP + "'#' for '-'"))
        self.assertEqual(judging.judge(host(), *differing, "int p = f(\"x\");\r\n"),
                         Verdict(judging.TOKEN_DIFFERENCE, "'#' for '-'"))

    def test_a_verdict_of_the_release_build_says_so_in_its_group(self):
        self.assertEqual(judging.by_release_build(Verdict(judging.SAME)),
                         Verdict(judging.SAME, "by the release build"))
        self.assertEqual(judging.by_release_build(Verdict(judging.TOKEN_DIFFERENCE, "x for y")),
                         Verdict(judging.TOKEN_DIFFERENCE, "by the release build: x for y"))


GRENLOW = ["/build/bin/grenlow", "/Onoobj", "/I.", "input.asm"]


def grenlow(exit_code=0, stdout="input.asm...\n", stderr="", cpu=0.5):
    return StepResult(GRENLOW, Path("/scratch"), exit_code, stdout, stderr, 120.0, cpu, 20.0)


TIME_LIMIT = "The preprocessor did not end within the 20 seconds of CPU time it may use"


class AssemblyVerdicts(unittest.TestCase):
    """Assembly text has no reference: grenlow's step counts by how it ended, and a source the
    preprocessor refused is grouped by its first error."""
    CASES = [
        ("preprocessed and assembled", grenlow(), Verdict(judging.SAME, judging.ASSEMBLY_TAKEN)),
        ("the assembler's errors are not the preprocessor's",
         grenlow(2, "ERROR(A:12):input.i(3):syntax error\n"),
         Verdict(judging.SAME, judging.ASSEMBLY_TAKEN)),
        ("refused by the preprocessor, grouped by its first error without place or names",
         grenlow(2, "ERROR(P:0):input.asm(2):Unterminated string literal\n"
                    "FATAL(P:0):input.asm(9):Too long logical line\n"),
         Verdict(judging.SAME, judging.ASSEMBLY_REFUSED + "ERROR(P:0) Unterminated string literal")),
        ("an INTERNAL message", grenlow(2, "INTERNAL(P:0):(0):Internal error in the preprocessor: "
                                           "its process ended by signal 11 (Segmentation fault)\n"),
         Verdict(judging.INTERNAL, "INTERNAL(P:0) Internal error in the preprocessor: its process "
                                   "ended by signal 11 (Segmentation fault)")),
        ("the preprocessor stopped at its own CPU time",
         grenlow(2, f"ERROR(P:0):input.asm(4):{TIME_LIMIT}\n"),
         Verdict(judging.NO_END, TIME_LIMIT.removesuffix(" it may use"))),
        ("a sanitizer's report of the preprocessor's program",
         grenlow(2, "INTERNAL(P:0):(0):Internal error in the preprocessor\n",
                 "SUMMARY: AddressSanitizer: heap-buffer-overflow support.c:922 in cat_line\n"),
         Verdict(judging.SANITIZER,
                 "SUMMARY: AddressSanitizer: heap-buffer-overflow support.c:922 in cat_line")),
        ("grenlow killed by a signal", grenlow(-6, ""), Verdict(judging.CRASH,
                                                            "grenlow killed by signal 6")),
        ("a wrong parameter is no end of a run", grenlow(1, ""),
         Verdict(judging.CRASH, "grenlow ended with exit code 1")),
        ("no end within the campaign's CPU time", grenlow(None, "", cpu=19.5),
         Verdict(judging.NO_END, "grenlow did not end within 20 s of CPU time")),
    ]

    def test_each_class(self):
        for name, ours, verdict in self.CASES:
            with self.subTest(name):
                self.assertEqual(judging.judge_assembly(ours), verdict)

    def test_the_preprocessors_own_time_limit_is_no_end_in_c_too(self):
        ours = host(stdout=f"2 P:0 input.c(3): {TIME_LIMIT}\nresult 2\n")
        self.assertEqual(judging.judge(ours, None, gcc(GCC_NEG)),
                         Verdict(judging.NO_END, TIME_LIMIT.removesuffix(" it may use")))
        # Such a step, like one that used up the campaign's time, is run again by the
        # release build.
        self.assertTrue(judging.met_time_limit(ours))
        self.assertTrue(judging.met_time_limit(host(None, "", cpu=19.5)))
        self.assertFalse(judging.met_time_limit(host()))


class Reading(unittest.TestCase):
    def test_host_messages_in_velcor_form(self):
        stdout = ("host: loaded\n1 P:0 input.c(2): a warning\n2 P:0 h1.h(14): an error\n"
                  "4 P:0 (0): Internal error\nresult 3\n")
        self.assertEqual(judging.velcor_messages(stdout),
                         ["WARNING(P:0):input.c(2): a warning", "ERROR(P:0):h1.h(14): an error",
                          "INTERNAL(P:0):(0): Internal error"])
        self.assertEqual(judging.velcor_result(stdout), 3)

    def test_c90_tokens(self):
        # C90's numbers take a sign after e or E only; wide literals are one token; a lone
        # quote stands alone.
        self.assertEqual(preprocessing_tokens("0x1p-3 1e+5 1.2.3 L'c' L\"w\" Lx ' a##b <<= ..."),
                         ["0x1p", "-", "3", "1e+5", "1.2.3", "L'c'", 'L"w"', "Lx", "'", "a",
                          "##", "b", "<<=", "..."])

    def test_line_markers_own_pragmas_and_comments_are_dropped(self):
        text = '#line 3 "h.h"\n# 4 "input.c" 2\n#pragma weak x\n  #  12\nx # 1\n'
        self.assertEqual(judging.compared_tokens(text), ["#", "pragma", "weak", "x", "x", "#",
                                                         "1"])
        # The preprocessor's own pragmas, which gcc passes on, are dropped where a "#" begins
        # the line; the marks of traced calls are comments, read as blanks; a "/*" inside a
        # literal begins none.
        traced = ('#pragma MCPP debug macro_call\n #pragma MCPP x\n'
                  'int a = /*<F 1:9-1:13*/(/*<F:0-0*/1/*>*/+"/*"+\'*/\')/*>*/;\n')
        self.assertEqual(judging.compared_tokens(traced),
                         ["#", "pragma", "MCPP", "x", "int", "a", "=", "(", "1", "+", '"/*"',
                          "+", "'*/'", ")", ";"])


class CpuBoundedStep(unittest.TestCase):
    def test_a_loop_uses_up_its_cpu_time_and_the_time_of_an_orphan_counts(self):
        loop = "while True: pass"
        direct = run_step([sys.executable, "-c", loop], Path("/tmp"), 60.0, cpu_limit=1.0)
        self.assertTrue(direct.out_of_cpu)
        self.assertFalse(direct.timed_out)
        # A child left running by its parent is adopted, stopped by its own limit, counted.
        orphan = f"import subprocess, sys; subprocess.Popen([sys.executable, '-c', '{loop}'])"
        left = run_step([sys.executable, "-c", orphan], Path("/tmp"), 60.0, cpu_limit=1.0)
        self.assertEqual(left.exit_code, 0)
        self.assertTrue(left.out_of_cpu)

    def test_a_step_that_waits_is_stopped_by_the_wall_clock(self):
        waiting = run_step(["sleep", "30"], Path("/tmp"), 1.0, cpu_limit=5.0)
        self.assertTrue(waiting.timed_out)
        self.assertFalse(waiting.out_of_cpu)


if __name__ == "__main__":
    unittest.main()
