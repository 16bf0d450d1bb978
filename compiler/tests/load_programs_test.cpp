// Loads compiled from C: constants, addresses and every place (DATA, a fixed place, direct
// places and SFRs, XDATA, CODE in each code model, the frame) loaded into registers in each
// size. A store into XDATA takes its value through a register, so each load is seen there;
// the code of each small function is checked line by line.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

// The cases below share these declarations, and their expected texts depend on the types and
// places given here. The size picks the registers: a byte goes through r4l, an int through r4, a
// long or float through r4 and r5, a double through r0 to r3 with the lowest word in r0. The place
// picks the addressing: plain DATA objects are reached through r6, ddata and bdata ones are named
// directly, and fc, fixed by _at_, also needs ES and ?C_R6SEG. The initial values 5, 7 and 1.0 do
// not show in the expected code, because the loads name the symbols.
const char* const kLoadedObjects =
    "int x; long lx; double dx; unsigned char ucx; signed char scx;\n"
    "xdata int xx; xdata unsigned xu; xdata long xl; xdata float xf; xdata double xd;\n"
    "xdata unsigned char xuc; xdata signed char xsc; int * xdata pkx;\n"
    "ddata int dd; ddata double ddb; bdata long bl;\n"
    "unsigned char fc _at_ 0x100; code int ci = 5; code int cfi _at_ 0x1000; code long cl = 7;\n"
    "code double cd = 1.0;\n";

// An entry holds a title, the parameter list, the body and the exact code; where two numbers
// follow, the second is the code model, 4 for large and 5 for huge. Constants are written as
// unsigned words or bytes unless MOVS can take them, which here covers -8 to 7: -9 becomes 65536 -
// 9 = 65527, and -100 as a byte becomes 156. The type matters too, since -1 is MOVS #-1 for xsc
// but MOV #65535 for the unsigned xu. Wide constants split by word: 0x12345 is 1 * 65536 + 9029,
// and the high word of 1.0f is 3F80h, or 16256.
const FunctionCodeCase kLoads[] = {
    {"constants into registers: MOVS where the value fits its short form", "void",
     "xx = 7; xx = 8; xx = -8; xx = -9; xsc = -1; xsc = -100; xuc = 200; xuc = 7; xu = -1; pkx = (int *)6;",
     "\tMOVS\tr4,#7\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr4,#8\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOVS\tr4,#-8\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n\tMOV\tr4,#65527\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOVS\tr4l,#-1\n\tMOV\tr6,# OFFSET _xsc\n\tMOVX\t[r6],r4l\n\tMOV\tr4l,#156\n"
     "\tMOV\tr6,# OFFSET _xsc\n\tMOVX\t[r6],r4l\n\tMOV\tr4l,#200\n\tMOV\tr6,# OFFSET _xuc\n"
     "\tMOVX\t[r6],r4l\n\tMOVS\tr4l,#7\n\tMOV\tr6,# OFFSET _xuc\n\tMOVX\t[r6],r4l\n"
     "\tMOV\tr4,#65535\n\tMOV\tr6,# OFFSET _xu\n\tMOVX\t[r6],r4\n\tMOVS\tr4,#6\n"
     "\tMOV\tr6,# OFFSET _pkx\n\tMOVX\t[r6],r4\n"},
    {"long, float and double constants into registers", "void",
     "xl = 0x12345L; xf = 1.0f; xd = 1.0;",
     "\tMOV\tr4,#9029\n\tMOVS\tr5,#1\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n\tMOVS\tr4,#0\n\tMOV\tr5,#16256\n\tMOV\tr6,# OFFSET _xf\n"
     "\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tr3,#16368\n\tMOVS\tr2,#0\n"
     "\tMOVS\tr1,#0\n\tMOVS\tr0,#0\n\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"an address's low byte and offset into registers", "void",
     "xuc = (unsigned char)&x; pkx = &x;",
     "\tMOV\tr4,# OFFSET _x\n\tMOV\tr6,# OFFSET _xuc\n\tMOVX\t[r6],r4l\n\tMOV\tr4,# OFFSET _x\n"
     "\tMOV\tr6,# OFFSET _pkx\n\tMOVX\t[r6],r4\n"},
    {"DATA into registers", "void",
     "xx = x; xl = lx; xd = dx;",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV\tr6,# OFFSET _xl\n"
     "\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tr6,# OFFSET _dx\n"
     "\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n"
     "\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"a fixed place in DATA through ES", "void",
     "xuc = fc;",
     "\tMOV.b\t?C_ES,# SEG _fc\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _fc\n\tMOV\tr4l,[r6]\n"
     "\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _xuc\n\tMOVX\t[r6],r4l\n"},
    {"direct places and an SFR into registers", "void",
     "xx = dd; xsc = out; xl = bl; xd = ddb;",
     "\tMOV\tr4,_dd\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr4l,_out\n"
     "\tMOV\tr6,# OFFSET _xsc\n\tMOVX\t[r6],r4l\n\tMOV\tr4,_bl\n\tMOV\tr5,_bl+2\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr3,_ddb+6\n\tMOV\tr2,_ddb+4\n\tMOV\tr1,_ddb+2\n\tMOV\tr0,_ddb\n"
     "\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"XDATA into registers, a word at a time through r6", "void",
     "scx = xsc; lx = xl; dx = xd;",
     "\tMOV\tr6,# OFFSET _xsc\n\tMOVX\tr4l,[r6]\n\tMOV\tr6,# OFFSET _scx\n\tMOV\t[r6],r4l\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\tr4,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr5,[r6]\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\t[r6],r4\n\tMOV\t[r6+2],r5\n\tMOV\tr6,# OFFSET _xd\n"
     "\tMOVX\tr0,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr1,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr2,[r6]\n"
     "\tADDS\tr6,#2\n\tMOVX\tr3,[r6]\n\tMOV\tr6,# OFFSET _dx\n\tMOV\t[r6+],r0\n"
     "\tMOV\t[r6+],r1\n\tMOV\t[r6+],r2\n\tMOV\t[r6],r3\n"},
    {"CODE into registers", "void",
     "xx = ci; xx = cfi; xd = cd;",
     "\tMOV\tr6,# OFFSET _ci\n\tMOVC\tr4,[r6+]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _cfi\n\tMOVC\tr4,[r6+]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _cd\n\tMOVC\tr0,[r6+]\n\tMOVC\tr1,[r6+]\n\tMOVC\tr2,[r6+]\n"
     "\tMOVC\tr3,[r6+]\n\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"CODE in the large code model", "void",
     "xl = cl; xx = cfi;",
     "\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _cl\n\tMOVC\tr4,[r6+]\n\tMOVC\tr5,[r6+]\n"
     "\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n\tMOV.b\t?C_CS,# SEG _cfi\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _cfi\n"
     "\tMOVC\tr4,[r6+]\n\tMOV.b\t?C_CS,# SEG ?CODE\n\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n", 2, 4},
    {"CODE in the huge code model", "void",
     "xx = ci;",
     "\tMOV.b\t?C_CS,# SEG _ci\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _ci\n\tMOVC\tr4,[r6+]\n"
     "\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n", 2, 5},
    {"locals and parameters into registers", "double pd",
     "int li; long ll; xx = li; xl = ll; xd = pd;",
     "\tMOV\tr4,[r7+16]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr4,[r7+18]\n"
     "\tMOV\tr5,[r7+18+2]\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n\tMOV\tr3,[r7+?FS1+2+6]\n\tMOV\tr2,[r7+?FS1+2+4]\n"
     "\tMOV\tr1,[r7+?FS1+2+2]\n\tMOV\tr0,[r7+?FS1+2]\n\tMOV\tr6,# OFFSET _xd\n"
     "\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"a far address into registers", "void",
     "xl = (long)(int far *)&x;",
     "\tMOV\tr4,# OFFSET _x\n\tMOV\tr5,# SEG _x\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n", 4, 2},
};

// The order of lines counts, not just their effect. Loads through r6 run from the lowest word up,
// as the pointer advances, while double constants, direct places and frame places fill r3 first
// and r0 last. The value must be in its registers before r6 takes the destination's address, and
// ?C_R6SEG is cleared before that store. In the large code model the fixed cfi also puts SEG ?CODE
// back into ?C_CS, which the huge model's load does not. Because the stores are part of the
// expected text, a change to how XDATA is written alters nearly all the cases as well.
TEST(LoadCode, EachPlaceLoadsIntoRegisters) { expect_function_code(kLoadedObjects, kLoads); }

}  // namespace
