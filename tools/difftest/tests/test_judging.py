"""How the campaigns read what the tools print: the compiler's and linker's first message as a
refusal group, the simulator's stop, simavr's console and the sanitizers' reports."""

import unittest
from pathlib import Path

import mutate
import verdicts
from reference import read_simavr_output
from steps import StepResult
from target import judge_run, tool_failure


def step(exit_code, stdout="", stderr="", timeout=60.0):
    return StepResult(["/build/bin/velcor", "program.c"], Path("/scratch"), exit_code, stdout,
                      stderr, timeout)


class FirstMessage(unittest.TestCase):
    CASES = [
        # The place goes, and so do the names csmith made up, so one cause is one group.
        ("WARNING(C:1):program.c(3): unused\nERROR(C:312):program.c(12): undeclared name l_123",
         "ERROR(C:312) undeclared name l_N"),
        ("INTERNAL(C:610):program.c(128): (gen_math) unsupported result space - 19",
         "INTERNAL(C:610) (gen_math) unsupported result space - 19"),
        ("INTERNAL(C:0):Internal error", "INTERNAL(C:0) Internal error"),
        ("FATAL(A):program.opt:Not enough memory", "FATAL(A) Not enough memory"),
        ("FATAL(A:2):program.opt:Could not open source input file",
         "FATAL(A:2) Could not open source input file"),
        ("ERROR(C:221):../tools/runtime/csmith.h(194): non-permitted combination",
         "ERROR(C:221) non-permitted combination"),
        ("ERROR(L:2):program.hex:Cannot open file 'program.obj'",
         "ERROR(L:2) Cannot open file 'program.obj'"),
        ("FATAL(P:0):nothere.c(0):Can't open source file", "FATAL(P:0) Can't open source file"),
        ("ERROR(C:356):program.c(9): illegal assignment to g_5.f3 in func_2 with S0",
         "ERROR(C:356) illegal assignment to g_N.fN in func_N with SN"),
        ("program.obj - 0 error(s),2 warning(s)", ""),
    ]

    def test_each_form(self):
        for output, group in self.CASES:
            with self.subTest(output=output):
                self.assertEqual(verdicts.first_message(output), group)


class ToolFailure(unittest.TestCase):
    def test_exit_code_two_is_a_refusal_with_its_message(self):
        verdict = tool_failure(step(2, "ERROR(C:205):p.c(4): illegal initialization"), "refused")
        self.assertEqual(verdict,
                         verdicts.Verdict("refused", "ERROR(C:205) illegal initialization"))

    def test_a_refusal_without_message_line_is_known_by_its_last_line(self):
        verdict = tool_failure(step(2, stderr="Can't find Nemrath.so\n"), "refused")
        self.assertEqual(verdict.group, "(no message) Can't find Nemrath.so")

    def test_signal_hang_and_odd_exit_code_are_crashes(self):
        for failed, detail in [(step(-11), "velcor killed by signal 11"),
                               (step(None, timeout=120.0), "velcor did not end within 120 s"),
                               (step(3), "velcor ended with exit code 3")]:
            with self.subTest(detail=detail):
                self.assertEqual(tool_failure(failed, "refused"),
                                 verdicts.Verdict(verdicts.TOOL_CRASH, detail))

    def test_success_is_no_failure(self):
        self.assertIsNone(tool_failure(step(0), "refused"))


class JudgeRun(unittest.TestCase):
    EXPECTED = "checksum = 0123ABCD\n"
    CASES = [
        (step(0, EXPECTED, "jump to itself at 000174\n"), verdicts.Verdict(verdicts.RIGHT)),
        (step(0, "checksum = 0123ABCE\n", "jump to itself at 000174\n"),
         verdicts.Verdict(verdicts.WRONG_CHECKSUM)),
        # The right checksum is not enough when the program then runs astray.
        (step(1, EXPECTED, "undecodable opcode at 000140: 10 22\n"),
         verdicts.Verdict(verdicts.PROGRAM_CRASH, "undecodable opcode")),
        (step(1, "", "exception with an unset vector at 000010\n"),
         verdicts.Verdict(verdicts.PROGRAM_CRASH, "exception with an unset vector")),
        (step(0, "", "BKPT at 00000E\n"), verdicts.Verdict(verdicts.PROGRAM_CRASH, "BKPT")),
        (step(1, "", "step limit of 10000000 reached at 00015D\n"),
         verdicts.Verdict(verdicts.NO_END)),
        (step(2, "", "program.hex: bad record\n"),
         verdicts.Verdict(verdicts.TOOL_CRASH, "velcor ended with exit code 2")),
    ]

    def test_each_stop(self):
        for ran, verdict in self.CASES:
            with self.subTest(stderr=ran.stderr):
                self.assertEqual(judge_run(ran, self.EXPECTED), verdict)

    def test_unjudged_output_needs_only_an_end(self):
        # Under switches that change what C computes, any output of a program that ends will
        # do; a crash, a hang or a run that does not end is still a finding.
        for ran, verdict in self.CASES:
            unjudged = (verdicts.Verdict(verdicts.ENDED)
                        if verdict.kind in (verdicts.RIGHT, verdicts.WRONG_CHECKSUM) else verdict)
            with self.subTest(stderr=ran.stderr, stdout=ran.stdout):
                self.assertEqual(judge_run(ran, None), unjudged)


class SimavrOutput(unittest.TestCase):
    def test_checksum_and_cycles_between_colour_codes(self):
        text = ("Loaded 1116 .text\n\x1b[32mchecksum = C44B0E44.\n\x1b[0m"
                "\x1b[32mcycles = 4289.\n\x1b[0m")
        result = read_simavr_output(text)
        self.assertEqual((result.checksum, result.cycles), ("C44B0E44", 4289))
        self.assertEqual(result.line, "checksum = C44B0E44\n")

    def test_cycle_limit_and_silence_give_no_checksum(self):
        self.assertEqual(read_simavr_output("\x1b[32mcycle limit.\n").failure,
                         "reference: cycle limit")
        self.assertEqual(read_simavr_output("\x1b[32moverflow trap.\n").failure,
                         "reference: no checksum")


class MutantVerdict(unittest.TestCase):
    CASES = [
        (step(1, stderr="==1==ERROR: AddressSanitizer: heap-use-after-free on address "
                        "0x602000000010\nSUMMARY: AddressSanitizer: heap-use-after-free "
                        "../compiler/memory/tracked_heap.h:67 in free_chain\n"),
         verdicts.Verdict(mutate.SANITIZER, "SUMMARY: AddressSanitizer: heap-use-after-free "
                                            "../compiler/memory/tracked_heap.h:67 in free_chain")),
        (step(2, stderr="../compiler/expr/fold.cpp:88:17: runtime error: signed integer "
                        "overflow: 2147483647 + 1\n"),
         verdicts.Verdict(mutate.SANITIZER, "UBSan: fold.cpp:88:17: runtime error: signed "
                                            "integer overflow: 2147483647 + 1")),
        (step(None), verdicts.Verdict(mutate.HANG)),
        (step(-6), verdicts.Verdict(mutate.CRASH, "velcor killed by signal 6")),
        (step(2, "INTERNAL(C:611):mutant.c(3): bad node\n"),
         verdicts.Verdict(mutate.INTERNAL, "INTERNAL(C:611) bad node")),
        (step(2, "ERROR(C:101):mutant.c(3): syntax error near \"}\"\n"),
         verdicts.Verdict(mutate.CLEAN)),
        (step(0), verdicts.Verdict(mutate.CLEAN)),
    ]

    def test_each_outcome(self):
        for ran, verdict in self.CASES:
            with self.subTest(verdict=verdict):
                self.assertEqual(mutate.judge(ran), verdict)


if __name__ == "__main__":
    unittest.main()
