// Control flow compiled from C: the jumps that open each kind of loop and a switch, two bits
// compared, the value of a condition, and alternatives of conditions, with branch expansion
// (short branches) and without it (long jumps). The code of each small function is checked
// line by line.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

// The names the bodies use, each reached by different instructions. The int x is compared in place
// through r6, the two bits are tested directly with JB and JNB, and xx receives the value of a
// condition through MOVX. The call of g marks the guarded statement, so its place among the labels
// shows which way the jumps go.
const char* const kFlowObjects = "int x; xdata int xx; bit b, b2; void g(void);\n";

// Entries ending in 9u expect BR and direct conditional jumps; entries without it expect JMP,
// mostly with the opposite condition branching over it. A label keeps its number even where the
// text omits it: ?T6 appears only in the long while loop, yet both forms end at ?F7. For x > 1, x
// = 1 takes BLE and gives 0, while x = 2 falls through and gives 1. For b == b2 the left bit picks
// the test: when b is clear, a set b2 jumps to ?F4, and when b is set, a clear b2 does.
const FunctionCodeCase kFlow[] = {
    {"a while loop jumps to its test first, by a short branch with branch expansion", "void",
     "while (x) g();",
     "\tBR\t?CONT4\n?LOOP3:\n\tCALL\t_g\n?CONT4:\n\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#0\n"
     "\tBEQ\t?F7\n\tBR\t?LOOP3\n?F7:\n?BRK5:\n", 2, 2, 9u},
    {"without branch expansion every jump is long, the loop's too", "void",
     "while (x) g();",
     "\tJMP\t?CONT4\n?LOOP3:\n\tCALL\t_g\n?CONT4:\n\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#0\n"
     "\tBNE\t?T6\n\tJMP\t?F7\n?T6:\n\tJMP\t?LOOP3\n?F7:\n?BRK5:\n", 2, 2},
    {"a for loop jumps to its start", "void",
     "for (; x;) g();",
     "\tBR\t?START3\n?LOOP4:\n\tCALL\t_g\n?CONT5:\n?START3:\n\tMOV\tr6,# OFFSET _x\n"
     "\tCMP.w\t[r6],#0\n\tBEQ\t?F8\n\tBR\t?LOOP4\n?F8:\n?BRK6:\n", 2, 2, 9u},
    {"a do loop starts with its body", "void",
     "do g(); while (x);",
     "?LOOP3:\n\tCALL\t_g\n?CONT4:\n\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#0\n\tBEQ\t?F7\n"
     "\tBR\t?LOOP3\n?F7:\n?BRK5:\n", 2, 2, 9u},
    {"a switch jumps to its case tests", "void",
     "switch (x) { case 1: g(); }",
     "\tBR\t?START3\n?CASE5:\n\tCALL\t_g\n\tBR\t?BRK4\n?START3:\n\tMOV\tr6,# OFFSET _x\n"
     "\tCMP.w\t[r6],#1\n\tBEQ\t?CASE5\n?BRK4:\n", 2, 2, 9u},
    {"two bits compared: the right one tested by the left one", "void",
     "if (b == b2) g();",
     "\tJNB\t_b,?C5\n\tJNB\t_b2,?F4\n\tBR\t?T3\n?C5:\n\tJB\t_b2,?F4\n?T3:\n\tCALL\t_g\n?F4:\n", 2, 2, 9u},
    {"two bits compared without branch expansion", "void",
     "if (b == b2) g();",
     "\tJNB\t_b,?C5\n\tJB\t_b2,?T3\n\tJMP\t?F4\n?C5:\n\tJNB\t_b2,?T3\n\tJMP\t?F4\n?T3:\n"
     "\tCALL\t_g\n?F4:\n", 2, 2},
    {"two bits compared where the condition jumps when true", "void",
     "if (b == b2 || x) g();",
     "\tJNB\t_b,?C5\n\tJB\t_b2,?T4\n\tBR\t?F3\n?C5:\n\tJNB\t_b2,?T4\n?F3:\n"
     "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#0\n\tBEQ\t?F7\n?T4:\n\tCALL\t_g\n?F7:\n", 2, 2, 9u},
    {"a condition's value is 1 or 0 in a register", "void",
     "xx = x > 1;",
     "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#1\n\tBLE\t?F4\n\tMOVS\tr4,#1\n\tBR\t?C5\n?F4:\n"
     "\tMOVS\tr4,#0\n?C5:\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n", 2, 2, 9u},
    {"a condition's value without branch expansion", "void",
     "xx = x > 1;",
     "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#1\n\tBGT\t?T3\n\tJMP\t?F4\n?T3:\n\tMOVS\tr4,#1\n"
     "\tJMP\t?C5\n?F4:\n\tMOVS\tr4,#0\n?C5:\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n", 2, 2},
    {"a condition that jumps when true branches over a long jump without branch expansion", "void",
     "if (x < 3 || x > 9) g();",
     "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#3\n\tBGE\t?F3\n\tJMP\t?T4\n?F3:\n"
     "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#9\n\tBGT\t?T5\n\tJMP\t?F6\n?T5:\n?T4:\n"
     "\tCALL\t_g\n?F6:\n", 2, 2},
};

// The bodies name x, xx, b, b2 and g without declaring them, so a new case that needs another
// object must have it added to kFlowObjects.
TEST(ControlFlowCode, LoopsConditionsAndTheirJumps) { expect_function_code(kFlowObjects, kFlow); }

}  // namespace
