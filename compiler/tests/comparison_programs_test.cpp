// Comparisons compiled from C, as the condition of an if: constants decided while compiling,
// bits, bytes and words of each place and signedness, longs word by word, and floats and
// doubles through the run-time routines. The code of each small function is checked line by
// line.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

// The comparisons are compiled against these globals, which cover the places an operand can live
// in. The place decides how the expected code reaches it: a plain object such as x through its
// offset in r6, a ddata object by name as in CMP.b _dc,#200, an xdata object loaded by MOVX, a
// code object by MOVC, and an _at_ object after its segment is set. The type decides the branch:
// ux gives BCC for >= where x gives BGE. Renaming, moving or retyping an object therefore changes
// expected text in the table below.
const char* const kComparedObjects =
    "int x, y; unsigned ux, uy; long lx, ly; unsigned long ulx; float fa, fb; double da, db; bit b;\n"
    "ddata unsigned char dc; ddata int dd; ddata double ddb; int fi _at_ 0x102;\n"
    "xdata unsigned char xc; xdata int xx; xdata unsigned long xul; code int ci = 1;\n"
    "code unsigned long cul = 1; code int cfi _at_ 0x1000;\n"
    "void g(void);\n";

// Each row gives a name, the parameters, the body and the expected code; a trailing pair of
// numbers selects other models, as in the row whose call becomes FCALL. A condition branches to ?T
// and otherwise jumps to ?F; a leading ! swaps the two. Long constants are split into words:
// 0x12345 is 1 and 9029, -2 is 65535 and 65534. For lx <= -2 the high words take the signed BLE,
// but the low words take the unsigned BL. A float constant splits the same way, so 1.5f has the
// high word 16320. After ?c_fcmp, r0l is below 1 for less and 1 for equal.
const FunctionCodeCase kComparisons[] = {
    {"constants compared while compiling: a jump when the relation holds, nothing when not", "void",
     "if (2 < 3) g(); if (2 > 3) g();",
     "\tBR\t?T3\n\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n\tJMP\t?F6\n?T5:\n\tCALL\t_g\n?F6:\n"},
    {"a bit jumps on its own value", "void",
     "if (b) g(); if (!b) g();",
     "\tJB\t_b,?T3\n\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n\tJNB\t_b,?F5\n\tJMP\t?T6\n?F5:\n"
     "\tCALL\t_g\n?T6:\n"},
    {"bytes and words in memory with constants, by signedness", "void",
     "signed char sc; if (dc > 200) g(); if (x >= -5) g(); if (sc <= -3) g(); if (out != 3) g();",
     "\tCMP.b\t_dc,#200\n\tBG\t?T3\n\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n"
     "\tMOV\tr6,# OFFSET _x\n\tCMP.w\t[r6],#-5\n\tBGE\t?T5\n\tJMP\t?F6\n?T5:\n\tCALL\t_g\n"
     "?F6:\n\tCMP.b\t[r7+16],#-3\n\tBLE\t?T7\n\tJMP\t?F8\n?T7:\n\tCALL\t_g\n?F8:\n"
     "\tCMP.b\t_out,#3\n\tBNE\t?T9\n\tJMP\t?F10\n?T9:\n\tCALL\t_g\n?F10:\n"},
    {"a fixed place is loaded first", "void",
     "if (fi < 7) g();",
     "\tMOV.b\t?C_ES,# SEG _fi\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _fi\n\tMOV\tr4,[r6]\n"
     "\tCLR\t?C_R6SEG\n\tCMP\tr4,#7\n\tBLT\t?T3\n\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n"},
    {"a value in a register with each place, by signedness", "void",
     "if (ux + 1 >= uy) g(); if (x + 1 < dd) g(); if ((unsigned char)(dc + 1) != xc) g(); if (x + 1 != xx) g(); if (x + 1 == ci) g(); if (x + 1 == fi) g();",
     "\tMOV\tr6,# OFFSET _ux\n\tMOV\tr4,[r6]\n\tADD\tr4,#1\n\tMOV\tr6,# OFFSET _uy\n"
     "\tCMP\tr4,[r6]\n\tBCC\t?T3\n\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tADDS\tr4,#1\n\tCMP\tr4,_dd\n\tBLT\t?T5\n\tJMP\t?F6\n?T5:\n\tCALL\t_g\n"
     "?F6:\n\tMOV\tr4l,_dc\n\tADD\tr4l,#1\n\tMOV\tr6,# OFFSET _xc\n\tMOVX\tr6l,[r6]\n"
     "\tCMP\tr4l,r6l\n\tBNE\t?T7\n\tJMP\t?F8\n?T7:\n\tCALL\t_g\n?F8:\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tADDS\tr4,#1\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\tr6,[r6]\n\tCMP\tr4,r6\n"
     "\tBNE\t?T9\n\tJMP\t?F10\n?T9:\n\tCALL\t_g\n?F10:\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tADDS\tr4,#1\n\tMOV\tr6,# OFFSET _ci\n\tMOVC\tr2,[r6+]\n\tCMP\tr4,r2\n"
     "\tBEQ\t?T11\n\tJMP\t?F12\n?T11:\n\tCALL\t_g\n?F12:\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tADDS\tr4,#1\n\tMOV.b\t?C_ES,# SEG _fi\n\tSETB\t?C_R6SEG\n"
     "\tMOV\tr6,# OFFSET _fi\n\tMOV\tr2,[r6]\n\tCLR\t?C_R6SEG\n\tCMP\tr4,r2\n\tBEQ\t?T13\n"
     "\tJMP\t?F14\n?T13:\n\tCALL\t_g\n?F14:\n"},
    {"a value in a register with a local and with another register", "void",
     "int li; if (x + 1 > li) g(); if (ux + 1 < uy + 2) g();",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tADDS\tr4,#1\n\tCMP\tr4,[r7+16]\n\tBGT\t?T3\n"
     "\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n\tMOV\tr6,# OFFSET _ux\n\tMOV\tr4,[r6]\n"
     "\tADD\tr4,#1\n\tMOV\tr6,# OFFSET _uy\n\tMOV\tr2,[r6]\n\tADD\tr2,#2\n\tCMP\tr4,r2\n"
     "\tBCS\t?T5\n\tJMP\t?F6\n?T5:\n\tCALL\t_g\n?F6:\n"},
    {"a fixed place in CODE in the large code model: CS set back after", "void",
     "if (x + 1 == cfi) g();",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tADDS\tr4,#1\n\tMOV.b\t?C_CS,# SEG _cfi\n"
     "\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _cfi\n\tMOVC\tr2,[r6+]\n"
     "\tMOV.b\t?C_CS,# SEG ?CODE\n\tCLR\t?C_R6SEG\n\tCMP\tr4,r2\n\tBEQ\t?T3\n\tJMP\t?F4\n"
     "?T3:\n\tFCALL\t_g\n?F4:\n", 2, 4},
    {"longs: the high words decide unless equal, then the low words unsigned", "long pl",
     "if (lx < ly) g(); if (ulx == 0x12345L) g(); if (!(lx == pl)) g(); if (ulx + 1 > xul) g(); if (ulx + 1 > cul) g();",
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV\tr6,# OFFSET _ly\n"
     "\tCMP\tr5,[r6+2]\n\tBEQ\t?C5\n\tBLT\t?T3\n\tBR\t?C6\n?C5:\n\tCMP\tr4,[r6]\n\tBCS\t?T3\n"
     "?C6:\n\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n\tMOV\tr6,# OFFSET _ulx\n\tCMP.w\t[r6+2],#1\n"
     "\tBNE\t?C10\n?C9:\n\tCMP.w\t[r6],#9029\n\tBEQ\t?T7\n?C10:\n\tJMP\t?F8\n?T7:\n"
     "\tCALL\t_g\n?F8:\n\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n"
     "\tCMP\tr5,[r7+?FS1+2+2]\n\tBNE\t?F11\n?C13:\n\tCMP\tr4,[r7+?FS1+2]\n\tBNE\t?F11\n?C14:\n"
     "\tJMP\t?T12\n?F11:\n\tCALL\t_g\n?T12:\n\tMOV\tr6,# OFFSET _ulx\n\tMOV\tr4,[r6+]\n"
     "\tMOV\tr5,[r6]\n\tADD\tr4,#1\n\tADDC\tr5,#0\n\tMOV\tr6,# OFFSET _xul+2\n"
     "\tMOVX\tr6,[r6]\n\tCMP\tr5,r6\n\tBEQ\t?C17\n\tBG\t?T15\n\tBR\t?C18\n?C17:\n"
     "\tMOV\tr6,# OFFSET _xul\n\tMOVX\tr6,[r6]\n\tCMP\tr4,r6\n\tBG\t?T15\n?C18:\n\tJMP\t?F16\n"
     "?T15:\n\tCALL\t_g\n?F16:\n\tMOV\tr6,# OFFSET _ulx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n"
     "\tADD\tr4,#1\n\tADDC\tr5,#0\n\tMOV\tr6,# OFFSET _cul\n\tMOVC\tr2,[r6+]\n"
     "\tMOVC\tr3,[r6+]\n\tCMP\tr5,r3\n\tBEQ\t?C21\n\tBG\t?T19\n\tBR\t?C22\n?C21:\n"
     "\tCMP\tr4,r2\n\tBG\t?T19\n?C22:\n\tJMP\t?F20\n?T19:\n\tCALL\t_g\n?F20:\n"},
    {"longs with constants: a low word of 0 leaves >= and < to the high words", "void",
     "unsigned long lu; if (lx <= -2) g(); if (lx + 1 >= 0) g(); if (lu < 0x30000L) g(); if (lx >= -65536L) g(); if (lx + 1 > 0) g();",
     "\tMOV\tr6,# OFFSET _lx\n\tCMP.w\t[r6+2],#65535\n\tBEQ\t?C5\n\tBLE\t?T3\n\tBR\t?C6\n"
     "?C5:\n\tCMP.w\t[r6],#65534\n\tBL\t?T3\n?C6:\n\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tADD\tr4,#1\n\tADDC\tr5,#0\n"
     "\tCMP\tr5,#0\n\tBGE\t?T7\n\tJMP\t?F8\n?T7:\n\tCALL\t_g\n?F8:\n\tCMP.w\t[r7+16+2],#3\n"
     "\tBCS\t?T9\n\tJMP\t?F10\n?T9:\n\tCALL\t_g\n?F10:\n\tMOV\tr6,# OFFSET _lx\n"
     "\tCMP.w\t[r6+2],#65535\n\tBGE\t?T11\n\tJMP\t?F12\n?T11:\n\tCALL\t_g\n?F12:\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tADD\tr4,#1\n\tADDC\tr5,#0\n"
     "\tCMP\tr5,#0\n\tBEQ\t?C15\n\tBGT\t?T13\n\tBR\t?C16\n?C15:\n\tCMP\tr4,#0\n\tBG\t?T13\n"
     "?C16:\n\tJMP\t?F14\n?T13:\n\tCALL\t_g\n?F14:\n"},
    {"a long with a far address: segment, then offset", "void",
     "unsigned long ul; if (ul != (unsigned long)(long far *)&lx) g();",
     "\tCMP.w\t[r7+16+2],# SEG _lx\n\tBNE\t?T3\n?C5:\n\tCMP.w\t[r7+16],# OFFSET _lx\n"
     "\tBNE\t?T3\n?C6:\n\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n", 4, 2},
    {"floats through the run-time routine", "void",
     "float lf; if (fa < fb) g(); if (fa == fb) g(); if (lf != 1.5f) g();",
     "\tMOV\tr6,# OFFSET _fa\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tMOV\tr6,# OFFSET _fb\n"
     "\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6]\n\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBCS\t?T3\n"
     "\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n\tMOV\tr6,# OFFSET _fa\n\tMOV\tr2,[r6+]\n"
     "\tMOV\tr3,[r6]\n\tMOV\tr6,# OFFSET _fb\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6]\n"
     "\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBEQ\t?T5\n\tJMP\t?F6\n?T5:\n\tCALL\t_g\n?F6:\n"
     "\tMOV\tr2,[r7+16]\n\tMOV\tr3,[r7+16+2]\n\tMOVS\tr0,#0\n\tMOV\tr1,#16320\n"
     "\tCALL\t?c_fcmp\n\tCMP.b\tr0l,#01\n\tBNE\t?T7\n\tJMP\t?F8\n?T7:\n\tCALL\t_g\n?F8:\n"},
    // A pushed left one is the memory operand of ?c_dcmpr, which compares the two as written.
    {"doubles through the run-time routine: the right one in the frame or pushed", "void",
     "double ld; if (da >= ld) g(); if (da < ddb) g(); if (da == 0.0) g();",
     "\tMOV\tr6,# OFFSET _da\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n"
     "\tMOV\tr3,[r6]\n\tLEA\tr6,r7+16\n\tCALL\t?c_dcmp\n\tCMP.b\tr0l,#01\n\tBCC\t?T3\n"
     "\tJMP\t?F4\n?T3:\n\tCALL\t_g\n?F4:\n\tMOV\tr6,# OFFSET _da\n\tMOV\tr0,[r6+]\n"
     "\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tPUSH\tr0,r1,r2,r3\n"
     "\tMOV\tr3,_ddb+6\n\tMOV\tr2,_ddb+4\n\tMOV\tr1,_ddb+2\n\tMOV\tr0,_ddb\n\tMOV\tr6,r7\n"
     "\tCALL\t?c_dcmpr\n\tADD\tr7,#8\n\tCMP.b\tr0l,#01\n\tBCS\t?T5\n\tJMP\t?F6\n?T5:\n"
     "\tCALL\t_g\n?F6:\n\tMOV\tr6,# OFFSET _da\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n"
     "\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tPUSH\tr0,r1,r2,r3\n\tMOVS\tr3,#0\n\tMOVS\tr2,#0\n"
     "\tMOVS\tr1,#0\n\tMOVS\tr0,#0\n\tMOV\tr6,r7\n\tCALL\t?c_dcmpr\n\tADD\tr7,#8\n"
     "\tCMP.b\tr0l,#01\n\tBEQ\t?T7\n\tJMP\t?F8\n?T7:\n\tCALL\t_g\n?F8:\n"},
};

// One test runs the whole table, and the expected text must match down to label numbers and
// register choice. Labels count up through a function and start again at ?T3 in each row, so a new
// row leaves the others alone, but an if added inside a body renumbers what follows it.
// Word-by-word long comparisons use up numbers too: ?T3, ?F4, ?C5 and ?C6 make the next condition
// start at ?T7. Locals are expected at [r7+16], with the high word of a long 2 bytes further, so a
// change to the frame layout shows up here as well.
TEST(ComparisonCode, EachPlaceSizeAndSignedness) { expect_function_code(kComparedObjects, kComparisons); }

}  // namespace
