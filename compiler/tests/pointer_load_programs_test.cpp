// Loads through pointers compiled from C: pointers in DATA, direct places and the frame, to
// DATA, XDATA and CODE in each code model, near and far, read whole or computed into a
// register, each value read lowest word first. The loaded value is stored into XDATA, through
// a register; the code of each small function is checked line by line.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

// Each table below pairs C statements with the exact assembly expected for them, and each test
// hands a table to expect_function_code with the declarations its statements use. A row gives its
// name, the function's return type, its body and the expected instructions, which hold no entry or
// return code. The optional last two numbers choose the data model, then the code model: 2, 4 goes
// with large code, 4, 2 with large data and 4, 5 with huge code. Because the rows spell out
// registers, offsets and order, a change in any of them shows up even where the program would
// still compute the same value.
const char* const kNearPointers =
    "int x; int a[4]; int i; int *p; long *lp; double *dp; long * ddata dlp;\n"
    "ddata double * ddata ddp; code double * ddata cdp;\n"
    "xdata int xx; xdata long xl; xdata double xd; xdata unsigned char xuc;\n"
    "xdata unsigned char *xcp; xdata long *xlp; xdata double *xdp; code int *cip; code long *clp;\n";

// Rows with locals depend on the frame layout: the first local is at r7+16 and near pointers take
// two bytes, so lp2, l1, l2 and l3 are at 16, 18, 20 and 22. Adding or reordering a local moves
// the offsets. DATA and CODE words can be read with [r6+], while XDATA words need ADDS r6,#2
// between them, which is why wider XDATA values go through r6. A computed byte pointer needs
// neither scaling nor stepping, so r4 holds the address and then receives the byte.
const FunctionCodeCase kThroughNearPointers[] = {
    {"through pointers in DATA and in direct places", "void",
     "xx = *p; xl = *dlp; xd = *ddp;",
     "\tMOV\tr6,# OFFSET _p\n\tMOV\tr6,[r6]\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n\tMOV\tr6,_dlp\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,_ddp\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n"
     "\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"through pointers in the frame into XDATA, a word at a time through r6", "void",
     "int *lp2; xdata unsigned char *l1; xdata long *l2; xdata double *l3; xx = *lp2; xuc = *l1; xl = *l2; xd = *l3;",
     "\tMOV\tr6,[r7+16]\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,[r7+18]\n\tMOVX\tr4l,[r6]\n\tMOV\tr6,# OFFSET _xuc\n\tMOVX\t[r6],r4l\n"
     "\tMOV\tr6,[r7+20]\n\tMOVX\tr4,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr5,[r6]\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,[r7+22]\n\tMOVX\tr0,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr1,[r6]\n\tADDS\tr6,#2\n"
     "\tMOVX\tr2,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr3,[r6]\n\tMOV\tr6,# OFFSET _xd\n"
     "\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"through pointers to CODE", "void",
     "code int *l4; xx = *l4; xd = *cdp;",
     "\tMOV\tr6,[r7+16]\n\tMOVC\tr4,[r6+]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,_cdp\n\tMOVC\tr0,[r6+]\n\tMOVC\tr1,[r6+]\n\tMOVC\tr2,[r6+]\n\tMOVC\tr3,[r6+]\n"
     "\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"through a pointer to CODE in the large code model: r6 reads through its segment", "void",
     "code int *l4; xx = *l4;",
     "\tMOV\tr6,[r7+16]\n\tSETB\t?C_R6SEG\n\tMOVC\tr4,[r6+]\n\tCLR\t?C_R6SEG\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n", 2, 4},
    {"an element of a named array, through its address", "void",
     "xx = *a; xx = a[1];",
     "\tMOV\tr6,# OFFSET _a\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET (_a+2)\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"},
    {"through computed pointers: the last word of a double over the pointer's register comes last", "void",
     "xx = *(p + i); xl = *(lp + i); xd = *(dp + i);",
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tMOVS\tr5,#0\n\tMULU\tr4,#2\n"
     "\tMOV\tr6,# OFFSET _p\n\tMOV\tr2,[r6]\n\tADD\tr2,r4\n\tMOV\tr4,[r2]\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n"
     "\tMOVS\tr5,#0\n\tMULU\tr4,#4\n\tMOV\tr6,# OFFSET _lp\n\tMOV\tr2,[r6]\n\tADD\tr2,r4\n"
     "\tMOV\tr4,[r2]\n\tMOV\tr5,[r2+2]\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tMOVS\tr5,#0\n"
     "\tMULU\tr4,#8\n\tMOV\tr6,# OFFSET _dp\n\tMOV\tr2,[r6]\n\tADD\tr2,r4\n\tMOV\tr3,[r2+6]\n"
     "\tMOV\tr1,[r2+2]\n\tMOV\tr0,[r2]\n\tMOV\tr2,[r2+4]\n\tMOV\tr6,# OFFSET _xd\n"
     "\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"through computed pointers into XDATA: a byte in place, wider values through a copy in r6", "void",
     "xuc = *(xcp + i); xl = *(xlp + i); xd = *(xdp + i);",
     "\tMOV\tr6,# OFFSET _xcp\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _i\n\tADD\tr4,[r6]\n"
     "\tMOVX\tr4l,[r4]\n\tMOV\tr6,# OFFSET _xuc\n\tMOVX\t[r6],r4l\n\tMOV\tr6,# OFFSET _i\n"
     "\tMOV\tr4,[r6]\n\tMOVS\tr5,#0\n\tMULU\tr4,#4\n\tMOV\tr6,# OFFSET _xlp\n\tMOV\tr2,[r6]\n"
     "\tADD\tr2,r4\n\tMOV\tr6,r2\n\tMOVX\tr4,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr5,[r6]\n"
     "\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tMOVS\tr5,#0\n\tMULU\tr4,#8\n"
     "\tMOV\tr6,# OFFSET _xdp\n\tMOV\tr2,[r6]\n\tADD\tr2,r4\n\tMOV\tr6,r2\n\tMOVX\tr0,[r6]\n"
     "\tADDS\tr6,#2\n\tMOVX\tr1,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr2,[r6]\n\tADDS\tr6,#2\n"
     "\tMOVX\tr3,[r6]\n\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"through computed pointers to CODE, copied into r6", "void",
     "xx = *(cip + i); xl = *(clp + i);",
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tMOVS\tr5,#0\n\tMULU\tr4,#2\n"
     "\tMOV\tr6,# OFFSET _cip\n\tMOV\tr2,[r6]\n\tADD\tr2,r4\n\tMOV\tr6,r2\n\tMOVC\tr4,[r6+]\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n"
     "\tMOVS\tr5,#0\n\tMULU\tr4,#4\n\tMOV\tr6,# OFFSET _clp\n\tMOV\tr2,[r6]\n\tADD\tr2,r4\n"
     "\tMOV\tr6,r2\n\tMOVC\tr4,[r6+]\n\tMOVC\tr5,[r6+]\n\tMOV\tr6,# OFFSET _xl\n"
     "\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"},
    {"through a computed pointer to CODE in the large code model", "void",
     "xx = *(cip + i);",
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tMOVS\tr5,#0\n\tMULU\tr4,#2\n"
     "\tMOV\tr6,# OFFSET _cip\n\tMOV\tr2,[r6]\n\tADD\tr2,r4\n\tSETB\t?C_R6SEG\n\tMOV\tr6,r2\n"
     "\tMOVC\tr4,[r6+]\n\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n", 2, 4},
    // The value of *p = v is read back through p's register, which the destination takes in:
    // p's own word must be read last.
    {"a long stored through a pointer is read back with the pointer's own word last", "void",
     "xl = *lp = 5;",
     "\tMOV\tr6,# OFFSET _lp\n\tMOV\tr4,[r6]\n\tMOVS.w\t[r4],#5\n\tMOVS.w\t[r4+2],#0\n"
     "\tMOV\tr5,[r4+2]\n\tMOV\tr4,[r4]\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"},
};

// Far pointers exist in the large data model.
const char* const kFarPointers =
    "int x; int i; xdata int xx; xdata long xl; xdata double xd;\n"
    "int far *fp; xdata int far *fxp; code int far *fcp; code long far *fclp; code double far *fcdp;\n"
    "long far *flp;\n";

// A far pointer is four bytes, with the offset word first and the segment word at +2. An index is
// sign-extended to 32 bits and shifted by 1, 2 or 3 for int, long or double; ADD and ADDC then
// carry from the offset into the segment. With i = -1 and an int pointer at 1:0000, the scaled
// index is FFFF:FFFE and the sum is 0:FFFE, so the segment changes too. The low byte of the
// segment word must reach ES or CS after that addition, never before it. XDATA loads use the
// offset alone.
const FunctionCodeCase kThroughFarPointers[] = {
    {"through far pointers: DATA through ES, XDATA by its offset, a local's address in segment 0", "void",
     "int li; xx = *(int far *)&x; xx = *fp; xx = *fxp; xx = *(int far *)&li;",
     "\tMOV.b\t?C_ES,# SEG _x\n\tMOV\tr6,# OFFSET _x\n\tSETB\t?C_R6SEG\n\tMOV\tr4,[r6]\n"
     "\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET (_fp+2)\n"
     "\tMOV.b\t?C_ES,[r6]\n\tMOV\tr6,# OFFSET _fp\n\tMOV\tr6,[r6]\n\tSETB\t?C_R6SEG\n"
     "\tMOV\tr4,[r6]\n\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _fxp\n\tMOV\tr6,[r6]\n\tMOVX\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n"
     "\tMOVX\t[r6],r4\n\tLEA\tr4,r7+16\n\tMOVS\tr5,#0\n\tMOV.b\t?C_ES,r5l\n\tSETB\t?C_R4SEG\n"
     "\tMOV\tr4,[r4]\n\tCLR\t?C_R4SEG\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n", 4, 2},
    {"through computed far pointers: the pointer's segment into ES", "void",
     "xx = *(fp + i); xx = *(fxp + i); xl = *(flp + i);",
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tSEXT\tr5\n\tASL.d\tr4,#1\n"
     "\tMOV\tr6,# OFFSET _fp\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tADD\tr2,r4\n\tADDC\tr3,r5\n"
     "\tMOV.b\t?C_ES,r3l\n\tSETB\t?C_R2SEG\n\tMOV\tr4,[r2]\n\tCLR\t?C_R2SEG\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n"
     "\tSEXT\tr5\n\tASL.d\tr4,#1\n\tMOV\tr6,# OFFSET _fxp\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n"
     "\tADD\tr2,r4\n\tADDC\tr3,r5\n\tMOVX\tr4,[r2]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tSEXT\tr5\n\tASL.d\tr4,#2\n"
     "\tMOV\tr6,# OFFSET _flp\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tADD\tr2,r4\n\tADDC\tr3,r5\n"
     "\tMOV.b\t?C_ES,r3l\n\tSETB\t?C_R2SEG\n\tMOV\tr4,[r2]\n\tMOV\tr5,[r2+2]\n"
     "\tCLR\t?C_R2SEG\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n", 4, 2},
    // As for a near pointer, with the segment selected again for the reading.
    {"a long stored through a far pointer is read back with the pointer's own word last", "void",
     "xl = *flp = 5;",
     "\tMOV\tr6,# OFFSET _flp\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV.b\t?C_ES,r5l\n"
     "\tSETB\t?C_R4SEG\n\tMOVS.w\t[r4],#5\n\tMOVS.w\t[r4+2],#0\n\tCLR\t?C_R4SEG\n"
     "\tMOV.b\t?C_ES,r5l\n\tSETB\t?C_R4SEG\n\tMOV\tr5,[r4+2]\n\tMOV\tr4,[r4]\n"
     "\tCLR\t?C_R4SEG\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n", 4, 2},
    {"through computed far pointers to CODE in the huge code model: the segment into CS", "void",
     "xx = *(fcp + i); xd = *(fcdp + i);",
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tSEXT\tr5\n\tASL.d\tr4,#1\n"
     "\tMOV\tr6,# OFFSET _fcp\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tADD\tr2,r4\n\tADDC\tr3,r5\n"
     "\tMOV.b\t?C_CS,r3l\n\tSETB\t?C_R6SEG\n\tMOV\tr6,r2\n\tMOVC\tr4,[r6+]\n\tCLR\t?C_R6SEG\n"
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n"
     "\tSEXT\tr5\n\tASL.d\tr4,#3\n\tMOV\tr6,# OFFSET _fcdp\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n"
     "\tADD\tr2,r4\n\tADDC\tr3,r5\n\tMOV.b\t?C_CS,r3l\n\tSETB\t?C_R6SEG\n\tMOV\tr6,r2\n"
     "\tMOVC\tr0,[r6+]\n\tMOVC\tr1,[r6+]\n\tMOVC\tr2,[r6+]\n\tMOVC\tr3,[r6+]\n"
     "\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n", 4, 5},
    {"through computed far pointers to CODE in the large code model", "void",
     "xl = *(fclp + i); xd = *(fcdp + i);",
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tSEXT\tr5\n\tASL.d\tr4,#2\n"
     "\tMOV\tr6,# OFFSET _fclp\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tADD\tr2,r4\n\tADDC\tr3,r5\n"
     "\tMOV.b\t?C_CS,r3l\n\tSETB\t?C_R6SEG\n\tMOV\tr6,r2\n\tMOVC\tr4,[r6+]\n\tMOVC\tr5,[r6+]\n"
     "\tCLR\t?C_R6SEG\n\tMOV.b\t?C_CS,# SEG ?CODE\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tSEXT\tr5\n"
     "\tASL.d\tr4,#3\n\tMOV\tr6,# OFFSET _fcdp\n\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n"
     "\tADD\tr2,r4\n\tADDC\tr3,r5\n\tMOV.b\t?C_CS,r3l\n\tSETB\t?C_R6SEG\n\tMOV\tr6,r2\n"
     "\tMOVC\tr0,[r6+]\n\tMOVC\tr1,[r6+]\n\tMOVC\tr2,[r6+]\n\tMOVC\tr3,[r6+]\n"
     "\tCLR\t?C_R6SEG\n\tMOV.b\t?C_CS,# SEG ?CODE\n\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r3\n", 4, 4},
};

// Constant addresses cast to pointers point into the space their pointer type names: the
// default data space for a plain pointer type, XDATA or CODE through a typedef that names it.
const char* const kConstantAddresses =
    "struct s { char a; int b; long c; }; int i; int x; unsigned char uc; long l; double d;\n"
    "typedef xdata long *XL; typedef code double *CD; typedef int *P; typedef struct s *PS;\n"
    "typedef xdata struct s *XS;\n";

// Addresses appear in decimal in the expected code: 0x100 is 256, 0x103 is 259 and 0x104 is 260.
// The double row adds i * 8 to 264, so i = 2 reads from 280. In struct s the int b follows a char
// but sits at offset 2, so 0x120 gives 290 and 0x220 gives 546, while a stays at 544. The member
// row spells an address as a plain number when reading and with OFFSET when storing; both forms
// are part of the expected text.
const FunctionCodeCase kThroughConstantAddresses[] = {
    {"every size read at a constant DATA address", "void",
     "x = *(int *)0x100; uc = *(unsigned char *)0x103; l = *(long *)0x104; d = ((double *)0x108)[i];",
     "\tMOV\tr6,#256\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n\tMOV\tr6,#259\n"
     "\tMOV\tr4l,[r6]\n\tMOV\tr6,# OFFSET _uc\n\tMOV\t[r6],r4l\n\tMOV\tr6,#260\n\tMOV\tr4,[r6+]\n"
     "\tMOV\tr5,[r6]\n\tMOV\tr6,# OFFSET _l\n\tMOV\t[r6],r4\n\tMOV\t[r6+2],r5\n"
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tMOVS\tr5,#0\n\tMULU\tr4,#8\n\tMOV\tr2,#264\n"
     "\tADD\tr2,r4\n\tMOV\tr3,[r2+6]\n\tMOV\tr1,[r2+2]\n\tMOV\tr0,[r2]\n\tMOV\tr2,[r2+4]\n"
     "\tMOV\tr6,# OFFSET _d\n\tMOV\t[r6+],r0\n\tMOV\t[r6+],r1\n\tMOV\t[r6+],r2\n\tMOV\t[r6],r3\n"},
    {"XDATA and CODE through typedef pointers; a typedef pointer read whole", "void",
     "l = *(XL)0x200; d = *(CD)0x300; x = *(P)0x100;",
     "\tMOV\tr6,#512\n\tMOVX\tr4,[r6]\n\tADDS\tr6,#2\n\tMOVX\tr5,[r6]\n\tMOV\tr6,# OFFSET _l\n"
     "\tMOV\t[r6],r4\n\tMOV\t[r6+2],r5\n\tMOV\tr6,#768\n\tMOVC\tr0,[r6+]\n\tMOVC\tr1,[r6+]\n"
     "\tMOVC\tr2,[r6+]\n\tMOVC\tr3,[r6+]\n\tMOV\tr6,# OFFSET _d\n\tMOV\t[r6+],r0\n"
     "\tMOV\t[r6+],r1\n\tMOV\t[r6+],r2\n\tMOV\t[r6],r3\n\tMOV\tr6,#256\n\tMOV\tr4,[r6]\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"},
    {"members written through typedef structure pointers", "void",
     "((PS)0x120)->b = i; ((XS)0x220)->b += i; ((XS)0x220)->a++;",
     "\tMOV\tr6,# OFFSET _i\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET 290\n\tMOV\t[r6],r4\n"
     "\tMOV\tr6,#546\n\tMOVX\tr4,[r6]\n\tMOV\tr6,# OFFSET _i\n\tADD\tr4,[r6]\n"
     "\tMOV\tr6,# OFFSET 546\n\tMOVX\t[r6],r4\n\tMOV\tr6,#544\n\tMOVX\tr4l,[r6]\n"
     "\tADDS\tr4l,#1\n\tMOV\tr6,# OFFSET 544\n\tMOVX\t[r6],r4l\n"},
    {"far constants in the large data model: the segment into ES", "void",
     "x = *(int *)0x100; x = *(int *)0x10100L;",
     "\tMOV.b\t?C_ES,# SEG 256\n\tMOV\tr6,#256\n\tSETB\t?C_R6SEG\n\tMOV\tr4,[r6]\n"
     "\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n\tMOV.b\t?C_ES,# SEG 65792\n"
     "\tMOV\tr6,#256\n\tSETB\t?C_R6SEG\n\tMOV\tr4,[r6]\n\tCLR\t?C_R6SEG\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n", 4, 2},
};

// The computed double shows why load order matters: r2 holds the address while r0 to r3 receive
// the value. Offsets 6, 2 and 0 go into r3, r1 and r0 first, and offset 4 goes into r2 last;
// filling r2 earlier would destroy the address for the remaining words. The long read back after a
// store follows the same rule, with r5 filled before r4. In the large code model the ?C_R6SEG bit
// is set just around the MOVC and cleared before r6 takes the destination's address.
TEST(PointerLoadCode, ThroughNearPointers) { expect_function_code(kNearPointers, kThroughNearPointers); }

// The far read-back row loads ES from r5l before r5 receives the high word, since that load
// overwrites the segment; r4, still the offset, is filled last. A local's far address is built
// from LEA with a zero segment word and read through r4, so the bit used is ?C_R4SEG, and it must
// match the register that holds the address. For CODE the segment goes into CS: the large code
// model rows put SEG ?CODE back into CS after each value, whereas the huge model row expects no
// such reload.
TEST(PointerLoadCode, ThroughFarPointers) { expect_function_code(kFarPointers, kThroughFarPointers); }

// The far row reads two addresses with the same offset to show that the segment is kept: 0x100 is
// segment 0, offset 256, and 0x10100 is 65792, which is segment 1 and again offset 256. Both
// therefore load r6 with 256 and differ only in the SEG operand that goes into ES. Dropping the
// upper word would make the second load read the first address.
TEST(PointerLoadCode, ThroughConstantAddresses)
{
    // The destinations declared here have no xdata qualifier, so results are stored with MOV,
    // unlike the MOVX stores of the other two tables. The typedefs carry the space of the target:
    // a cast to XL must yield MOVX and one to CD must yield MOVC, while P stays with MOV. A
    // typedef resolved without its qualifier would read the right number in the wrong space.
    expect_function_code(kConstantAddresses, kThroughConstantAddresses);
}

}  // namespace
