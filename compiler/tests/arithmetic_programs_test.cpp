// Arithmetic compiled from C: one-word and two-word operations with the right operand in each
// place, constants that change nothing or only one word, the short add, multiplication,
// division and shifts with their staged operands, and long products by powers of two. The
// result is stored into XDATA, through a register; the code of each small function is
// checked line by line.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

// Small C functions are compiled and their assembly is compared, character by character, with text
// kept in a table. These declarations are shared by the cases, and where an object lives decides
// the access the expected code must use: MOVX for xdata, the bare name for ddata and bdata, MOVC
// for code, and an address loaded into r6 for plain data. The two objects placed with _at_ also
// need a segment register loaded first. A case adds its own parameters and locals, and the single
// test at the end passes the declarations and the table to the checker together.
const char* const kArithmeticObjects =
    "int x, y; unsigned ux, uy; long lx, ly; unsigned long ulx; signed char scx; unsigned char ucx;\n"
    "ddata int dd, dd2; ddata unsigned char dc; ddata signed char dsc; ddata long dl; bdata int bi;\n"
    "int fi _at_ 0x102; xdata unsigned char xc; xdata int xx; xdata long xl; xdata unsigned long xul;\n"
    "xdata unsigned xu; xdata signed char xsc; code int ci = 1; code int cfi _at_ 0x1000;\n";

// Each row holds a title, parameters, statements and the expected lines; one row adds model
// numbers. Constants are worth tracing: x - 8 gives ADDS #-8, but x - 9 gives SUB #9 and x + 8
// gives ADD #8, while unsigned ux + 3 uses ADD. On longs, 65536L has a low word of 0 and a high
// word of 1, so just r5 changes; adding 1 needs ADD on r4 and then ADDC #0 on r5 to pass the carry
// on. Factors 8, 65536 and 0x80000000 become shifts by 3, 16 and 31.
const FunctionCodeCase kArithmetic[] = {
    {"one word in a register with each place of the right operand", "void",
     "xx = x + y; xx = x + fi; xx = x - dd; xx = x | bi; xc = ucx ^ xc; xx = x & xx; "
     "xx = x + ci;",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _y\n\tADD\tr4,[r6]\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n"
     "\tMOV.b\t?C_ES,# SEG _fi\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _fi\n\tADD\tr4,[r6]\n"
     "\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tSUB\tr4,_dd\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tOR\tr4,_bi\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _ucx\n\tMOV\tr4l,[r6]\n\tMOV\tr6,# OFFSET _xc\n"
     "\tMOVX\tr6l,[r6]\n\tXOR\tr4l,r6l\n\tMOV\tr6,# OFFSET _xc\n\tMOVX\t[r6],r4l\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\tr6,[r6]\n"
     "\tAND\tr4,r6\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _ci\n\tMOVC\tr2,[r6+]\n\tADD\tr4,r2\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"},
    {"one word with CODE at a fixed place in the large code model: CS set back after", "void",
     "xx = x + cfi;",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tMOV.b\t?C_CS,# SEG _cfi\n\tSETB\t?C_R6SEG\n"
     "\tMOV\tr6,# OFFSET _cfi\n\tMOVC\tr2,[r6+]\n\tMOV.b\t?C_CS,# SEG ?CODE\n\tCLR\t?C_R6SEG\n"
     "\tADD\tr4,r2\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n", 2, 4},
    {"one word with a constant, an address, a local, a parameter and a register; negated and complemented",
     "int pi",
     "int li; xx = x & 0x0F0F; xu = ux + (unsigned)&y; xx = x + li; xx = x + pi; "
     "xx = (x + 1) - (y + 2); xx = -x; xx = ~x; xx = dd + dd2;",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tAND\tr4,#3855\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _ux\n\tMOV\tr4,[r6]\n\tADD\tr4,# OFFSET _y\n"
     "\tMOV\tr6,# OFFSET _xu\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n"
     "\tADD\tr4,[r7+16]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tADD\tr4,[r7+?FS1+2]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tADDS\tr4,#1\n\tMOV\tr6,# OFFSET _y\n"
     "\tMOV\tr2,[r6]\n\tADDS\tr2,#2\n\tSUB\tr4,r2\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tNEG\tr4\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tCPL\tr4\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr4,_dd\n\tADD\tr4,_dd2\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"},
    {"small constants added with ADDS, by signedness", "void",
     "xx = x + 3; xx = x - 3; xx = x - 8; xx = x - 9; xx = x + 8; xu = ux + 3;",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tADDS\tr4,#3\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tADDS\tr4,#-3\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n"
     "\tADDS\tr4,#-8\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tSUB\tr4,#9\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tADD\tr4,#8\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _ux\n\tMOV\tr4,[r6]\n\tADD\tr4,#3\n"
     "\tMOV\tr6,# OFFSET _xu\n\tMOVX\t[r6],r4\n"},
    {"constants that change nothing leave no operation", "void",
     "signed char sc; xsc = sc & -1; xx = x & -1; xu = ux & 0xFFFF; xx = x | 0; xx = x ^ 0; "
     "xx = x << 0; xx = x * 1; xx = x / 1; xl = lx - 0;",
     "\tMOV\tr4l,[r7+16]\n\tMOV\tr6,# OFFSET _xsc\n\tMOVX\t[r6],r4l\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _ux\n"
     "\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xu\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOV\tr4,[r6]\n\tSEXT\tr5\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tSEXT\tr5\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"},
    {"constants on longs touch only the words they change", "void",
     "xl = lx + 65536L; xl = lx + 1; xl = lx & 0xFFFF0000L; xl = lx | 0x10000L; xl = lx >> 3;",
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tADD\tr5,#1\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tADD\tr4,#1\n\tADDC\tr5,#0\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tAND\tr4,#0\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tOR\tr5,#1\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tASR.d\tr4,#3\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"},
    {"multiplication, division and shifts stage their right operand", "void",
     "unsigned lu; int li; xu = ux / lu; xx = x % y; xc = ucx / dc; xu = ux * lu; "
     "xc = ucx * dc; xc = ucx << li; xl = lx << x; xul = ulx >> dd;",
     "\tMOV\tr6,# OFFSET _ux\n\tMOV\tr4,[r6]\n\tMOVS\tr5,#0\n\tMOV\tr6,[r7+16]\n"
     "\tMOVS\tr5,#0\n\tDIVU.d\tr4,r6\n\tMOV\tr6,# OFFSET _xu\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tSEXT\tr5\n\tMOV\tr6,# OFFSET _y\n"
     "\tMOV\tr6,[r6]\n\tMOV\tr5,r4\n\tASR.w\tr5,#15\n\tDIV.d\tr4,r6\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r5\n\tMOV\tr6,# OFFSET _ucx\n\tMOV\tr4l,[r6]\n\tMOVS\tr4h,#0\n"
     "\tMOV\tr6l,_dc\n\tMOVS\tr4h,#0\n\tDIVU.w\tr4,r6l\n\tMOV\tr6,# OFFSET _xc\n"
     "\tMOVX\t[r6],r4l\n\tMOV\tr6,# OFFSET _ux\n\tMOV\tr4,[r6]\n\tMOVS\tr5,#0\n"
     "\tMOV\tr5,[r7+16]\n\tMULU\tr4,r5\n\tMOV\tr6,# OFFSET _xu\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _ucx\n\tMOV\tr4l,[r6]\n\tMOVS\tr4h,#0\n\tMOV\tr4h,_dc\n"
     "\tMULU\tr4l,r4h\n\tMOV\tr6,# OFFSET _xc\n\tMOVX\t[r6],r4l\n\tMOV\tr6,# OFFSET _ucx\n"
     "\tMOV\tr4l,[r6]\n\tMOV\tr6,[r7+18]\n\tASL.b\tr4l,r6l\n\tMOV\tr6,# OFFSET _xc\n"
     "\tMOVX\t[r6],r4l\n\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr6,[r6]\n\tASL.d\tr4,r6l\n\tMOV\tr6,# OFFSET _xl\n"
     "\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tr6,# OFFSET _ulx\n"
     "\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV\tr6,_dd\n\tLSR.d\tr4,r6l\n"
     "\tMOV\tr6,# OFFSET _xul\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"},
    {"two words in registers with each place of the right operand, the low word first", "void",
     "long ll; xl = lx + ly; xl = lx - dl; xl = lx & xl; xl = lx | ll; xl = lx ^ (ly + 1); "
     "xl = ~lx; xl = -lx;",
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV\tr6,# OFFSET _ly\n"
     "\tADD\tr4,[r6+]\n\tADDC\tr5,[r6]\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n"
     "\tMOV\tr5,[r6]\n\tSUB\tr4,_dl\n\tSUBB\tr5,_dl+2\n\tMOV\tr6,# OFFSET _xl\n"
     "\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tr6,# OFFSET _lx\n"
     "\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\tr6,[r6]\n\tAND\tr4,r6\n"
     "\tMOV\tr6,# OFFSET _xl+2\n\tMOVX\tr6,[r6]\n\tAND\tr5,r6\n\tMOV\tr6,# OFFSET _xl\n"
     "\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tr6,# OFFSET _lx\n"
     "\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tOR\tr4,[r7+16]\n\tOR\tr5,[r7+16+2]\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _ly\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tADD\tr4,#1\n\tADDC\tr5,#0\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tXOR\tr2,r4\n\tXOR\tr3,r5\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tCPL\tr4\n\tCPL\tr5\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tCPL\tr4\n\tCPL\tr5\n"
     "\tADD\tr4,#1\n\tADDC\tr5,#0\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n"},
    {"a long times a power of two shifts; other factors call the routine", "void",
     "xl = lx * 8; xul = ulx * 0x80000000UL; xl = lx * 65536L; xl = lx * 6; xl = lx * 1L; "
     "xl = lx * 0xFFFFFFFFL;",
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tASL.d\tr4,#3\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _ulx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tASL.d\tr4,#31\n"
     "\tMOV\tr6,# OFFSET _xul\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tASL.d\tr4,#16\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tMOVS\tr0,#6\n\tMOVS\tr1,#0\n"
     "\tCALL\t?c_lmul\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r3\n\tMOV\tr6,# OFFSET _lx\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n"
     "\tMOVS\tr0,#1\n\tMOVS\tr1,#0\n\tCALL\t?c_lmul\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r2\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n\tMOV\tr6,# OFFSET _lx\n\tMOV\tr2,[r6+]\n"
     "\tMOV\tr3,[r6]\n\tMOV\tr0,#65535\n\tMOV\tr1,#65535\n\tCALL\t?c_ulmul\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
};

// The comparison is exact, so a different register, a reordered load or one extra move fails a row
// even if the arithmetic stays right. Some orders carry meaning: the low word comes before the
// high word because ADDC and SUBB use its carry, and SETB ?C_R6SEG is matched by a CLR so that
// later accesses through r6 use the normal segment again. In lx ^ (ly + 1) the right side is
// computed first in r4 and r5, and lx then goes into r2 and r3. DIV.d leaves the quotient in r4
// and the remainder in r5, so x % y stores r5.
TEST(ArithmeticCode, EachOperationAndPlace) { expect_function_code(kArithmeticObjects, kArithmetic); }

}  // namespace
