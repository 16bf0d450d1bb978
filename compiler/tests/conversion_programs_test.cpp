// Conversions compiled from C: integers widened and narrowed, bits made integers and reals,
// values tested for a bit result, the run-time routines between integers and reals, and near
// pointers made far. The converted value is stored into XDATA or a bit; the code of each small
// function is checked line by line.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

// Sources differ by how they are read: x, ux, lx, fl and dx through r6, ddb directly by name with
// +2, +4 and +6 for its upper words, and xf through MOVX. The xdata objects take the results, a
// word at a time with the low word first, and r6 is advanced by 2 between words. A conversion
// therefore shows its full width: a long ends in two MOVX stores, a double in four, a char in one
// byte store.
const char* const kConvertedObjects =
    "int x; unsigned ux; long lx; unsigned long ulx; float fl; double dx; bit b;\n"
    "ddata double ddb;\n"
    "xdata int xx; xdata unsigned xu; xdata long xl; xdata unsigned long xul; xdata float xf;\n"
    "xdata double xd; xdata unsigned char xuc; xdata signed char xsc;\n";

// Widening fills the upper part by the source's sign: a signed char of -1 gives FFFFh in r4 and
// r5, an unsigned char of 255 gives 00FFh. The bit result copies the zero flag to carry and
// inverts it with XOR, so zero gives 0. For reals the top word is masked with 7FFFh, which makes
// -0.0 (top word 8000h) count as zero. A set bit becomes 1.0 by loading only the top word, 3F80h
// or 3FF0h; carry must survive the clearing moves before BCC. A char is extended to an int before
// ?c_sitod or ?c_uitod, but ?c_sctof takes it as a byte.
const FunctionCodeCase kConversions[] = {
    {"integers widened by their signedness", "void",
     "int li; signed char sc; unsigned char uc; xl = li; xl = sc; xu = uc; xul = ux;",
     "\tMOV\tr4,[r7+16]\n\tSEXT\tr5\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n\tMOV\tr4l,[r7+18]\n\tSEXT\tr4h\n\tSEXT\tr5\n\tMOV\tr6,# OFFSET _xl\n"
     "\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tr4l,[r7+19]\n\tMOVS\tr4h,#0\n"
     "\tMOV\tr6,# OFFSET _xu\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _ux\n\tMOV\tr4,[r6]\n"
     "\tMOVS\tr5,#0\n\tMOV\tr6,# OFFSET _xul\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n"},
    {"integers narrowed keep their low part in place", "void",
     "int li; long ll; xsc = (signed char)li; xx = (int)ll; xuc = (unsigned char)x;",
     "\tMOV\tr4l,[r7+16]\n\tMOV\tr6,# OFFSET _xsc\n\tMOVX\t[r6],r4l\n\tMOV\tr4,[r7+18]\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr4l,[r6]\n"
     "\tMOV\tr6,# OFFSET _xuc\n\tMOVX\t[r6],r4l\n"},
    {"a bit widened to an integer in its lowest bit", "void",
     "xx = b; xl = b;",
     "\tMOV\tC,_b\n\tMOVS\tr4,#0\n\tMOV\tr4.0,C\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tC,_b\n\tMOVS\tr5,#0\n\tMOVS\tr4,#0\n\tMOV\tr4.0,C\n\tMOV\tr6,# OFFSET _xl\n"
     "\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"},
    {"a bit made a real: one when it is set", "void",
     "xf = (float)b; xd = (double)b;",
     "\tMOV\tC,_b\n\tMOVS\tr4,#0\n\tMOVS\tr5,#0\n\tBCC\t?C3\n\tMOV\tr5,#3F80h\n?C3:\n"
     "\tMOV\tr6,# OFFSET _xf\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tC,_b\n"
     "\tMOVS\tr0,#0\n\tMOVS\tr1,#0\n\tMOVS\tr2,#0\n\tMOVS\tr3,#0\n\tBCC\t?C4\n"
     "\tMOV\tr3,#3FF0h\n?C4:\n\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"a value tested for a bit result: a real by all its bits but the sign", "void",
     "signed char sc; double ld; b = sc; b = x + 1; b = lx; b = fl; b = ld; b = ddb; b = xf;",
     "\tMOV\tr6l,[r7+16]\n\tMOV\tC,?C_Z\n\tXOR.b\t?C_PSWL,#80h\n\tMOV\t_b,C\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tADDS\tr4,#1\n\tMOV\tr6,r4\n\tMOV\tC,?C_Z\n"
     "\tXOR.b\t?C_PSWL,#80h\n\tMOV\t_b,C\n\tMOV\tr6,# OFFSET _lx\n\tCMP.w\t[r6],#0\n"
     "\tBNE\t?C3\n\tCMP.w\t[r6+2],#0\n?C3:\n\tMOV\tC,?C_Z\n\tXOR.b\t?C_PSWL,#80h\n"
     "\tMOV\t_b,C\n\tMOV\tr6,# OFFSET _fl\n\tCMP.w\t[r6],#0\n\tBNE\t?C4\n\tMOV\tr6,[r6+2]\n"
     "\tAND\tr6,#7FFFh\n?C4:\n\tMOV\tC,?C_Z\n\tXOR.b\t?C_PSWL,#80h\n\tMOV\t_b,C\n"
     "\tCMP.w\t[r7+18],#0\n\tBNE\t?C5\n\tCMP.w\t[r7+18+2],#0\n\tBNE\t?C5\n"
     "\tCMP.w\t[r7+18+4],#0\n\tBNE\t?C5\n\tMOV\tr6,[r7+18+6]\n\tAND\tr6,#7FFFh\n?C5:\n"
     "\tMOV\tC,?C_Z\n\tXOR.b\t?C_PSWL,#80h\n\tMOV\t_b,C\n\tCMP.w\t_ddb,#0\n\tBNE\t?C6\n"
     "\tCMP.w\t_ddb+2,#0\n\tBNE\t?C6\n\tCMP.w\t_ddb+4,#0\n\tBNE\t?C6\n\tMOV\tr6,_ddb+6\n"
     "\tAND\tr6,#7FFFh\n?C6:\n\tMOV\tC,?C_Z\n\tXOR.b\t?C_PSWL,#80h\n\tMOV\t_b,C\n"
     "\tMOV\tr6,# OFFSET _xf\n\tMOVX\tr4,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr5,[r6]\n\tCMP\tr4,#0\n"
     "\tBNE\t?C7\n\tMOV\tr6,r5\n\tAND\tr6,#7FFFh\n?C7:\n\tMOV\tC,?C_Z\n\tXOR.b\t?C_PSWL,#80h\n"
     "\tMOV\t_b,C\n"},
    {"integers to reals through the run-time routines, a char widened first", "void",
     "signed char sc; unsigned char uc; xf = ux; xf = sc; xf = lx; xd = sc; xd = uc; xd = x; xd = ulx;",
     "\tMOV\tr6,# OFFSET _ux\n\tMOV\tr2,[r6]\n\tCALL\t?c_uitof\n\tMOV\tr6,# OFFSET _xf\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n\tMOV\tr2l,[r7+16]\n\tMOV\tr2l,r2l\n"
     "\tCALL\t?c_sctof\n\tMOV\tr6,# OFFSET _xf\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r3\n\tMOV\tr6,# OFFSET _lx\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n"
     "\tCALL\t?c_sltof\n\tMOV\tr6,# OFFSET _xf\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r3\n\tMOV\tr0l,[r7+16]\n\tMOV\tr0l,r0l\n\tSEXT\tr0h\n\tCALL\t?c_sitod\n"
     "\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n\tMOV\tr0l,[r7+17]\n\tMOV\tr0l,r0l\n"
     "\tMOVS.b\tr0h,#0\n\tCALL\t?c_uitod\n\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r3\n\tMOV\tr6,# OFFSET _x\n\tMOV\tr0,[r6]\n\tCALL\t?c_sitod\n"
     "\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n\tMOV\tr6,# OFFSET _ulx\n"
     "\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6]\n\tCALL\t?c_ultod\n\tMOV\tr6,# OFFSET _xd\n"
     "\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"reals to reals and integers through the run-time routines", "void",
     "xd = fl; xl = (long)fl; xuc = (unsigned char)fl; xx = (int)dx; xf = (float)dx; xuc = (unsigned char)dx;",
     "\tMOV\tr6,# OFFSET _fl\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tCALL\t?c_ftod\n"
     "\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n\tMOV\tr6,# OFFSET _fl\n"
     "\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tCALL\t?c_ftol\n\tMOV\tr6,# OFFSET _xl\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n\tMOV\tr6,# OFFSET _fl\n"
     "\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tCALL\t?c_ftol\n\tMOV\tr6,# OFFSET _xuc\n"
     "\tMOVX\t[r6],r2l\n\tMOV\tr6,# OFFSET _dx\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n"
     "\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tCALL\t?c_dtosi\n\tMOV\tr4,r2\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _dx\n\tMOV\tr0,[r6+]\n"
     "\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tCALL\t?c_dtof\n\tMOV\tr4,r2\n"
     "\tMOV\tr5,r3\n\tMOV\tr6,# OFFSET _xf\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _dx\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n"
     "\tMOV\tr3,[r6]\n\tCALL\t?c_dtoui\n\tMOV\tr4l,r2l\n\tMOV\tr6,# OFFSET _xuc\n"
     "\tMOVX\t[r6],r4l\n"},
};

// Far pointers exist in the large data model, far CODE pointers in the huge code model.
const char* const kFarPointers = "int far *fp; xdata int far *fxp; code int far *fcp;\n";

// The offset passes through r4 unchanged and r5 receives the segment: its low byte comes from
// ?C_DS for a plain near pointer, is 0 for one into xdata, and comes from ?C_CS for one into code,
// while its high byte is cleared. With offset 1234h and ?C_DS holding 5, r4 is 1234h and r5 is
// 0005h. The offset is stored first and the segment 2 bytes above it. The stores use MOV even for
// fxp, because xdata there describes the int pointed to and not the pointer. The near pointers are
// locals of 2 bytes each, at [r7+16] and [r7+18].
const FunctionCodeCase kPointersMadeFar[] = {
    {"near pointers made far: the segment of the space they point into", "void",
     "int near *np; xdata int near *xnp; fp = np; fxp = xnp;",
     "\tMOV\tr4,[r7+16]\n\tMOV.b\tr5l,?C_DS\n\tMOVS.b\tr5h,#0\n\tMOV\tr6,# OFFSET _fp\n"
     "\tMOV\t[r6],r4\n\tMOV\t[r6+2],r5\n\tMOV\tr4,[r7+18]\n\tMOVS.b\tr5l,#0\n"
     "\tMOVS.b\tr5h,#0\n\tMOV\tr6,# OFFSET _fxp\n\tMOV\t[r6],r4\n\tMOV\t[r6+2],r5\n", 4, 2},
    {"a near pointer to CODE made far in the huge code model", "void",
     "code int near *cnp; fcp = cnp;",
     "\tMOV\tr4,[r7+16]\n\tMOV.b\tr5l,?C_CS\n\tMOVS.b\tr5h,#0\n\tMOV\tr6,# OFFSET _fcp\n"
     "\tMOV\t[r6],r4\n\tMOV\t[r6+2],r5\n", 4, 5},
};

// These cases leave out the numbers after the expected code. Bodies declare their own locals, and
// the order of declaration fixes the offsets in the expected text: in the first case li is at
// [r7+16], sc at [r7+18] and uc at [r7+19]. Adding or reordering a local therefore changes the
// loads that must be matched.
TEST(ConversionCode, BetweenArithmeticTypes) { expect_function_code(kConvertedObjects, kConversions); }

// Kept apart from the arithmetic cases because the far declarations apply to the whole table, and
// each case here gives its own two numbers after the code. The fcp declaration is present in both
// cases, though only the second, with 5 in place of 2, assigns to it.
TEST(ConversionCode, NearPointersMadeFar) { expect_function_code(kFarPointers, kPointersMadeFar); }

}  // namespace
