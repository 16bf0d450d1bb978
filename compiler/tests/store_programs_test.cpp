// Stores compiled from C: every kind of source (register, carry, address, constant, another
// place) into every kind of destination (DATA, a fixed place, direct places, XDATA, the frame,
// the stack, through a pointer), and structure copies between the spaces. The code of each small
// function is checked line by line, and one program doing the unusual ones is run.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

// These declarations serve both the kStores cases and the program that is run, so a changed name,
// size or space shows up in the expected code of the one and in the values of the other. The place
// of the space word matters: xip lies in DATA and points into XDATA, while pkx lies in XDATA
// itself and pdd in a direct place. A struct st holds eight two-byte ints, which is why its copy
// loops count 8 words. The fixed places do not overlap: fx takes 0x100, fi 0x102 and 0x103, fd
// 0x110 to 0x117.
const char* const kStoredObjects =
    "int x; unsigned ux; long lx; double dx; unsigned char ucx; signed char scx;\n"
    "xdata int xx; xdata long xl; xdata double xd; xdata int xx2;\n"
    "ddata int dd; ddata long dl; ddata double ddb; ddata unsigned char dc; ddata signed char dsc;\n"
    "bit b; bit b2; unsigned char fx _at_ 0x100; int fi _at_ 0x102; code int ci = 5;\n"
    "int *ip; long *lp; double *dp; xdata int *xip; xdata long *xlp; int * ddata pdd; int * xdata pkx;\n"
    "struct st { int a[8]; } s1, s2, *sp; xdata struct st xs, xs2; code struct st cs = {{1}};\n"
    "ddata unsigned char dc2; ddata long dl2; double fd _at_ 0x110;\n"
    "void g(unsigned char c, int i, long l, double d, unsigned char e);\n"
    "void h(struct st p);\n";

// An entry gives a title, the parameter list, the body and the expected code. Locals start at
// r7+16 in order of declaration, words on even offsets; parameters are reached past ?FS1. Pushing
// moves r7, so later reads must add what is already pushed, and a pushed byte counts as two. In
// the call of g, ld lies at 24 and is read at 26 after the first byte; ll at 20 is read at 30
// after 10 bytes, li at 18 at 32 after 14, lc at 16 at 32 after 16. The last push makes 18, the
// amount added back after the call.
const FunctionCodeCase kStores[] = {
    {"words, longs and doubles from registers into DATA", "void",
     "int li; long ll; double ld; x = li; lx = ll; dx = ld;",
     "\tMOV\tr4,[r7+16]\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n\tMOV\tr4,[r7+18]\n"
     "\tMOV\tr5,[r7+18+2]\n\tMOV\tr6,# OFFSET _lx\n\tMOV\t[r6],r4\n\tMOV\t[r6+2],r5\n"
     "\tMOV\tr3,[r7+22+6]\n\tMOV\tr2,[r7+22+4]\n\tMOV\tr1,[r7+22+2]\n\tMOV\tr0,[r7+22]\n"
     "\tMOV\tr6,# OFFSET _dx\n\tMOV\t[r6+],r0\n\tMOV\t[r6+],r1\n\tMOV\t[r6+],r2\n"
     "\tMOV\t[r6],r3\n"},
    {"words, longs and doubles from registers into XDATA, a word at a time through r6", "void",
     "int li; long ll; double ld; xx = li; xl = ll; xd = ld;",
     "\tMOV\tr4,[r7+16]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr4,[r7+18]\n"
     "\tMOV\tr5,[r7+18+2]\n\tMOV\tr6,# OFFSET _xl\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r5\n\tMOV\tr3,[r7+22+6]\n\tMOV\tr2,[r7+22+4]\n\tMOV\tr1,[r7+22+2]\n"
     "\tMOV\tr0,[r7+22]\n\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"a byte into a fixed place in DATA reaches it through ES", "void",
     "unsigned char lc; fx = lc;",
     "\tMOV\tr4l,[r7+16]\n\tMOV.b\t?C_ES,# SEG _fx\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _fx\n"
     "\tMOV\t[r6],r4l\n\tCLR\t?C_R6SEG\n"},
    {"through near pointers into DATA: the pointer register takes offsets", "void",
     "int li; long ll; double ld; *ip = li; *lp = ll; *dp = ld;",
     "\tMOV\tr6,# OFFSET _ip\n\tMOV\tr4,[r6]\n\tMOV\tr2,[r7+16]\n\tMOV\t[r4],r2\n"
     "\tMOV\tr6,# OFFSET _lp\n\tMOV\tr4,[r6]\n\tMOV\tr2,[r7+18]\n\tMOV\tr3,[r7+18+2]\n"
     "\tMOV\t[r4],r2\n\tMOV\t[r4+2],r3\n\tMOV\tr6,# OFFSET _dp\n\tMOV\tr4,[r6]\n"
     "\tMOV\tr3,[r7+22+6]\n\tMOV\tr2,[r7+22+4]\n\tMOV\tr1,[r7+22+2]\n\tMOV\tr0,[r7+22]\n"
     "\tMOV\t[r4],r0\n\tMOV\t[r4+2],r1\n\tMOV\t[r4+4],r2\n\tMOV\t[r4+6],r3\n"},
    {"through near pointers into XDATA: a long through a copy of the pointer in r6", "void",
     "int li; long ll; *xip = li; *xlp = ll;",
     "\tMOV\tr6,# OFFSET _xip\n\tMOV\tr4,[r6]\n\tMOV\tr2,[r7+16]\n\tMOVX\t[r4],r2\n"
     "\tMOV\tr6,# OFFSET _xlp\n\tMOV\tr4,[r6]\n\tMOV\tr2,[r7+18]\n\tMOV\tr3,[r7+18+2]\n"
     "\tMOV\tr6,r4\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tMOVX\t[r6],r3\n"},
    {"registers into direct places", "void",
     "dd = xx; dl = *lp; ddb = *dp;",
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\tr4,[r6]\n\tMOV\t_dd,r4\n\tMOV\tr6,# OFFSET _lp\n"
     "\tMOV\tr6,[r6]\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV\t_dl,r4\n\tMOV\t_dl+2,r5\n"
     "\tMOV\tr6,# OFFSET _dp\n\tMOV\tr6,[r6]\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n"
     "\tMOV\tr2,[r6+]\n\tMOV\tr3,[r6]\n\tMOV\t_ddb,r0\n\tMOV\t_ddb+2,r1\n\tMOV\t_ddb+4,r2\n"
     "\tMOV\t_ddb+6,r3\n"},
    {"a byte register into an SFR", "void",
     "out = ucx + 1;",
     "\tMOV\tr6,# OFFSET _ucx\n\tMOV\tr4l,[r6]\n\tADD\tr4l,#1\n\tMOV\t_out,r4l\n"},
    {"registers into locals and parameters, a double from its top word", "double pd",
     "unsigned char lc; long ll; lc = ucx; ll = lx; pd = dx;",
     "\tMOV\tr6,# OFFSET _ucx\n\tMOV\tr4l,[r6]\n\tMOV\t[r7+16],r4l\n\tMOV\tr6,# OFFSET _lx\n"
     "\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV\t[r7+18],r4\n\tMOV\t[r7+18+2],r5\n"
     "\tMOV\tr6,# OFFSET _dx\n\tMOV\tr0,[r6+]\n\tMOV\tr1,[r6+]\n\tMOV\tr2,[r6+]\n"
     "\tMOV\tr3,[r6]\n\tMOV\t[r7+?FS1+2+6],r3\n\tMOV\t[r7+?FS1+2+4],r2\n"
     "\tMOV\t[r7+?FS1+2+2],r1\n\tMOV\t[r7+?FS1+2],r0\n"},
    {"arguments pushed in each size: each later frame place reads past the bytes pushed so far",
     "void",
     "unsigned char lc; int li; long ll; double ld; g(lc, li, ll, ld, lc);",
     "\tMOV\tr4l,[r7+16]\n\tPUSH\tr4l\n\tMOV\tr3,[r7+26+6]\n\tMOV\tr2,[r7+26+4]\n\tMOV\tr1,[r7+26+2]\n"
     "\tMOV\tr0,[r7+26]\n\tPUSH\tr0,r1,r2,r3\n\tMOV\tr4,[r7+30]\n\tMOV\tr5,[r7+30+2]\n\tPUSH\tr5,r4\n"
     "\tMOV\tr4,[r7+32]\n\tPUSH\tr4\n\tMOV\tr4l,[r7+32]\n\tPUSH\tr4l\n\tCALL\t_g\n\tADD\tr7,#18\n"},
    {"the carry into a bit, and a bit into a bit through the carry", "void",
     "b = x; b = b2;",
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr6,[r6]\n\tMOV\tC,?C_Z\n\tXOR.b\t?C_PSWL,#80h\n"
     "\tMOV\t_b,C\n\tMOV\tC,_b2\n\tMOV\t_b,C\n"},
    // The linker fixes an address up in a word, never in a byte: an address's low byte comes
    // from a register.
    {"addresses: a low byte, near into DATA, direct and a local, staged for XDATA", "void",
     "int *lip; ucx = (unsigned char)&x; ip = &x; pdd = &x; lip = &x; pkx = &x;",
     "\tMOV\tr4,# OFFSET _x\n\tMOV\tr6,# OFFSET _ucx\n\tMOV\t[r6],r4l\n\tMOV\tr6,# OFFSET _ip\n"
     "\tMOV.w\t[r6],# OFFSET _x\n\tMOV.w\t_pdd,# OFFSET _x\n\tMOV.w\t[r7+16],# OFFSET _x\n"
     "\tMOV\tr4,# OFFSET _x\n\tMOV\tr6,# OFFSET _pkx\n\tMOVX\t[r6],r4\n"},
    {"low bytes of addresses into a direct place and a local", "void",
     "unsigned char lc; dc = (unsigned char)&x; lc = (unsigned char)&x;",
     "\tMOV\tr4,# OFFSET _x\n\tMOV\t_dc,r4l\n\tMOV\tr4,# OFFSET _x\n\tMOV\t[r7+16],r4l\n"},
    {"the address of a local is computed first", "void",
     "int li; ip = &li;",
     "\tLEA\tr4,r7+16\n\tMOV\tr6,# OFFSET _ip\n\tMOV\t[r6],r4\n"},
    {"constants into DATA: MOVS where the value fits its short form", "void",
     "scx = -1; scx = -100; ucx = 200; x = 7; x = -9; ux = 8; lx = 0x12345L; dx = 1.0;",
     "\tMOV\tr6,# OFFSET _scx\n\tMOVS.b\t[r6],#-1\n\tMOV\tr6,# OFFSET _scx\n"
     "\tMOV.b\t[r6],#156\n\tMOV\tr6,# OFFSET _ucx\n\tMOV.b\t[r6],#200\n\tMOV\tr6,# OFFSET _x\n"
     "\tMOVS.w\t[r6],#7\n\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6],#65527\n\tMOV\tr6,# OFFSET _ux\n"
     "\tMOV.w\t[r6],#8\n\tMOV\tr6,# OFFSET _lx\n\tMOV.w\t[r6+],#9029\n\tMOVS.w\t[r6],#1\n"
     "\tMOV\tr6,# OFFSET _dx\n\tMOVS.w\t[r6+],#0\n\tMOVS.w\t[r6+],#0\n\tMOVS.w\t[r6+],#0\n"
     "\tMOV.w\t[r6],#16368\n"},
    {"constants into a fixed place and through a pointer", "void",
     "fi = 300; *ip = 5;",
     "\tMOV.b\t?C_ES,# SEG _fi\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _fi\n\tMOV.w\t[r6],#300\n"
     "\tCLR\t?C_R6SEG\n\tMOV\tr6,# OFFSET _ip\n\tMOV\tr4,[r6]\n\tMOVS.w\t[r4],#5\n"},
    {"constants into direct places", "void",
     "dsc = -1; dd = 300; dl = 0x12345L; ddb = 1.0;",
     "\tMOVS.b\t_dsc,#-1\n\tMOV.w\t_dd,#300\n\tMOV.w\t_dl,#9029\n\tMOVS.w\t_dl+2,#1\n"
     "\tMOVS.w\t_ddb,#0\n\tMOVS.w\t_ddb+2,#0\n\tMOVS.w\t_ddb+4,#0\n\tMOV.w\t_ddb+6,#16368\n"},
    {"constants into XDATA are staged in registers", "void",
     "xx = 300; xd = 1.0;",
     "\tMOV\tr4,#300\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n\tMOV\tr3,#16368\n"
     "\tMOVS\tr2,#0\n\tMOVS\tr1,#0\n\tMOVS\tr0,#0\n\tMOV\tr6,# OFFSET _xd\n\tMOVX\t[r6],r0\n"
     "\tADDS\tr6,#2\n\tMOVX\t[r6],r1\n\tADDS\tr6,#2\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n"
     "\tMOVX\t[r6],r3\n"},
    {"constants into locals and parameters", "long pl",
     "unsigned char lc; int li; double ld; lc = 5; li = 3; pl = 0x12345L; ld = 1.0;",
     "\tMOV.b\t[r7+16],#5\n\tMOV.w\t[r7+18],#3\n\tMOV.w\t[r7+?FS1+2],#9029\n"
     "\tMOV.w\t[r7+?FS1+2+2],#1\n\tMOV.w\t[r7+20+6],#16368\n\tMOV.w\t[r7+20+4],#0\n"
     "\tMOV.w\t[r7+20+2],#0\n\tMOV.w\t[r7+20],#0\n"},
    {"constants into bits", "void",
     "b = 0; b = 1;",
     "\tCLR\t_b\n\tSETB\t_b\n"},
    {"a store of a place into itself writes nothing", "void",
     "int li; li = li; dd = dd;",
     ""},
    {"direct places into DATA and back", "void",
     "ucx = dc; x = dd; lx = dl; dc = ucx; dl = lx; dd = fi;",
     "\tMOV\tr6,# OFFSET _ucx\n\tMOV.b\t[r6],_dc\n\tMOV\tr6,# OFFSET _x\n\tMOV.w\t[r6],_dd\n"
     "\tMOV\tr6,# OFFSET _lx\n\tMOV.w\t[r6],_dl\n\tADDS\tr6,#2\n\tMOV.w\t[r6],_dl+2\n"
     "\tMOV\tr6,# OFFSET _ucx\n\tMOV.b\t_dc,[r6]\n\tMOV\tr6,# OFFSET _lx\n\tMOV.w\t_dl,[r6]\n"
     "\tADDS\tr6,#2\n\tMOV.w\t_dl+2,[r6]\n\tMOV.b\t?C_ES,# SEG _fi\n\tSETB\t?C_R6SEG\n"
     "\tMOV\tr6,# OFFSET _fi\n\tMOV.w\t_dd,[r6]\n\tCLR\t?C_R6SEG\n"},
    {"a direct double into a fixed place in DATA, a word at a time", "void",
     "fd = ddb;",
     "\tMOV.b\t?C_ES,# SEG _fd\n\tSETB\t?C_R6SEG\n\tMOV\tr6,# OFFSET _fd\n\tMOV.w\t[r6],_ddb\n"
     "\tADDS\tr6,#2\n\tMOV.w\t[r6],_ddb+2\n\tADDS\tr6,#2\n\tMOV.w\t[r6],_ddb+4\n"
     "\tADDS\tr6,#2\n\tMOV.w\t[r6],_ddb+6\n\tCLR\t?C_R6SEG\n"},
    {"direct places into direct places and a local", "void",
     "unsigned char lc; dc = dc2; dl = dl2; lc = dc;",
     "\tMOV.b\t_dc,_dc2\n\tMOV.w\t_dl,_dl2\n\tMOV.w\t_dl+2,_dl2+2\n\tMOV\tr6l,_dc\n"
     "\tMOV\t[r7+16],r6l\n"},
    {"between XDATA and DATA through a register", "void",
     "x = xx; xx = x;",
     "\tMOV\tr6,# OFFSET _xx\n\tMOVX\tr4,[r6]\n\tMOV\tr6,# OFFSET _x\n\tMOV\t[r6],r4\n"
     "\tMOV\tr6,# OFFSET _x\n\tMOV\tr4,[r6]\n\tMOV\tr6,# OFFSET _xx\n\tMOVX\t[r6],r4\n"},
    {"a word from CODE into a direct place", "void",
     "dd = ci;",
     "\tMOV\tr6,# OFFSET _ci\n\tMOVC\tr4,[r6+]\n\tMOV\t_dd,r4\n"},
    {"frame places into direct places and back", "long pl",
     "unsigned char lc; int li, li2; long ll; dc = lc; dl = pl; li = dd; ll = dl; li = li2;",
     "\tMOV\tr6l,[r7+16]\n\tMOV\t_dc,r6l\n\tMOV\tr6,[r7+?FS1+2]\n\tMOV\t_dl,r6\n"
     "\tMOV\tr6,[r7+?FS1+2+2]\n\tMOV\t_dl+2,r6\n\tMOV\tr6,_dd\n\tMOV\t[r7+18],r6\n"
     "\tMOV\tr6,_dl\n\tMOV\t[r7+22],r6\n\tMOV\tr6,_dl+2\n\tMOV\t[r7+22+2],r6\n"
     "\tMOV\tr4,[r7+20]\n\tMOV\t[r7+18],r4\n"},
    {"a direct long through a pointer register", "void",
     "*lp = dl;",
     "\tMOV\tr6,# OFFSET _lp\n\tMOV\tr4,[r6]\n\tMOV\tr2,_dl\n\tMOV\tr3,_dl+2\n\tMOV\t[r4],r2\n"
     "\tMOV\t[r4+2],r3\n"},
    {"a structure between DATA places, a word at a time", "void",
     "s1 = s2;",
     "\tMOV\tr6,# OFFSET _s1\n\tMOV\tr0,# OFFSET _s2\n\tMOV\tr1,#8\n?C3:\n"
     "\tMOV.w\t[r6+],[r0+]\n\tDJNZ\tr1,?C3\n"},
    {"a structure from DATA into XDATA", "void",
     "xs = s1;",
     "\tMOV\tr6,# OFFSET _xs\n\tMOV\tr0,# OFFSET _s1\n\tMOV\tr1,#8\n?C3:\n\tMOV\tr2,[r0+]\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tDJNZ\tr1,?C3\n"},
    {"a structure from XDATA into DATA", "void",
     "s1 = xs;",
     "\tMOV\tr6,# OFFSET _s1\n\tMOV\tr0,# OFFSET _xs\n\tMOV\tr1,#8\n?C3:\n\tMOVX\tr2,[r0]\n"
     "\tMOV\t[r6+],r2\n\tADDS\tr0,#2\n\tDJNZ\tr1,?C3\n"},
    {"a structure between XDATA places", "void",
     "xs = xs2;",
     "\tMOV\tr6,# OFFSET _xs\n\tMOV\tr0,# OFFSET _xs2\n\tMOV\tr1,#8\n?C3:\n\tMOVX\tr2,[r0]\n"
     "\tMOVX\t[r6],r2\n\tADDS\tr0,#2\n\tADDS\tr6,#2\n\tDJNZ\tr1,?C3\n"},
    {"a structure from CODE into DATA", "void",
     "s1 = cs;",
     "\tMOV\tr6,# OFFSET _s1\n\tMOV\tr0,# OFFSET _cs\n\tMOV\tr1,#8\n?C3:\n\tMOVC\tr2,[r0+]\n"
     "\tMOV\t[r6+],r2\n\tDJNZ\tr1,?C3\n"},
    {"a structure through a pointer register", "void",
     "*sp = s1;",
     "\tMOV\tr6,# OFFSET _sp\n\tMOV\tr4,[r6]\n\tMOV\tr0,# OFFSET _s1\n\tMOV\tr1,#8\n?C3:\n"
     "\tMOV.w\t[r4+],[r0+]\n\tDJNZ\tr1,?C3\n"},
    {"a structure argument copied onto the stack", "void",
     "h(s1);",
     "\tSUB\tr7,#16\n\tLEA\tr6,r7+0\n\tMOV\tr0,# OFFSET _s1\n\tMOV\tr1,#8\n?C3:\n"
     "\tMOV.w\t[r6+],[r0+]\n\tDJNZ\tr1,?C3\n\tCALL\t_h\n\tADD\tr7,#16\n"},
    {"a structure local into a parameter", "struct st p",
     "struct st l; p = l;",
     "\tLEA\tr6,r7+?FS1+2\n\tLEA\tr0,r7+16\n\tMOV\tr1,#8\n?C3:\n\tMOV.w\t[r6+],[r0+]\n"
     "\tDJNZ\tr1,?C3\n"},
    {"an odd-sized array from its CODE image into a local: the last byte on its own", "void",
     "char a9[9] = \"abcdefgh\"; out = a9[1];",
     "\tLEA\tr6,r7+17\n\tMOV\tr0,# OFFSET ?CS_1\n\tMOV\tr1,#8\n?C3:\n\tMOVC\tr2l,[r0+]\n"
     "\tMOV\t[r6+],r2l\n\tDJNZ\tr1,?C3\n\tMOVC\tr2l,[r0+]\n\tMOV\t[r6],r2l\n\tLEA\tr4,r7+17\n"
     "\tADD\tr4,#1\n\tMOV\tr4l,[r4]\n\tMOV\t_out,r4l\n"},
};

// Far pointers in the large data model; CODE beyond the first 64K in the large and huge code
// models.
const char* const kFarObjects =
    "int x; long lx; int far *fp; int far * ddata dfp; int far * xdata xfp; long far *flp;\n"
    "long far * near *npp; struct st { int a[2]; } s1; xdata struct st xs; code struct st cs = {{1}};\n";

// The number after the expected code selects the large data model; a second one selects the code
// model, 4 for large and 5 for huge. A far pointer takes two words, the offset at +0 and the
// segment at +2. For a store through flp, r4 gets the offset and r5 the segment, whose low byte
// goes to ES; the R4SEG bit is set just before the store and cleared right after it, so later
// accesses through r4 are near again. The struct here has two ints, hence the loop count of 2.
// Parameters begin at ?FS1+4 in these cases, not at ?FS1+2.
const FunctionCodeCase kStoresInOtherModels[] = {
    {"far addresses into DATA, a direct place, XDATA and a parameter: offset, then segment",
     "long far *pf",
     "fp = &x; dfp = &x; xfp = &x; pf = &lx;",
     "\tMOV\tr6,# OFFSET _fp\n\tMOV.w\t[r6+],# OFFSET _x\n\tMOV.w\t[r6],# SEG _x\n"
     "\tMOV.w\t_dfp,# OFFSET _x\n\tMOV.w\t_dfp+2,# SEG _x\n\tMOV\tr4,# OFFSET _x\n\tMOV\tr5,# SEG _x\n"
     "\tMOV\tr6,# OFFSET _xfp\n\tMOVX\t[r6],r4\n\tADDS\tr6,#2\n\tMOVX\t[r6],r5\n"
     "\tMOV.w\t[r7+?FS1+4],# OFFSET _lx\n\tMOV.w\t[r7+?FS1+4+2],# SEG _lx\n", 4},
    {"a long through a far pointer: its segment in ES for the pointer register", "void",
     "*flp = lx; *flp = 0x12345L;",
     "\tMOV\tr6,# OFFSET _flp\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV\tr6,# OFFSET _lx\n\tMOV\tr2,[r6+]\n"
     "\tMOV\tr3,[r6]\n\tMOV.b\t?C_ES,r5l\n\tSETB\t?C_R4SEG\n\tMOV\t[r4],r2\n\tMOV\t[r4+2],r3\n"
     "\tCLR\t?C_R4SEG\n\tMOV\tr6,# OFFSET _flp\n\tMOV\tr4,[r6+]\n\tMOV\tr5,[r6]\n\tMOV.b\t?C_ES,r5l\n"
     "\tSETB\t?C_R4SEG\n\tMOV.w\t[r4],#9029\n\tMOVS.w\t[r4+2],#1\n\tCLR\t?C_R4SEG\n", 4},
    {"a far address through a near pointer", "void",
     "*npp = &lx;",
     "\tMOV\tr6,# OFFSET _npp\n\tMOV\tr4,[r6]\n\tMOV.w\t[r4],# OFFSET _lx\n\tMOV.w\t[r4+2],# SEG _lx\n", 4},
    {"a structure from CODE into XDATA in the large code model: r0 reads through its segment",
     "void",
     "xs = cs;",
     "\tMOV\tr6,# OFFSET _xs\n\tMOV\tr0,# OFFSET _cs\n\tSETB\t?C_R0SEG\n\tMOVS\tr1,#2\n?C3:\n"
     "\tMOVC\tr2,[r0+]\n\tMOVX\t[r6],r2\n\tADDS\tr6,#2\n\tDJNZ\tr1,?C3\n\tCLR\t?C_R0SEG\n", 4, 4},
    {"a structure from CODE into DATA in the huge code model: CODE's segment set first", "void",
     "s1 = cs;",
     "\tMOV\tr6,# OFFSET _s1\n\tMOV\tr0,# OFFSET _cs\n\tMOV.b\t?C_CS,# SEG _cs\n\tSETB\t?C_R0SEG\n"
     "\tMOVS\tr1,#2\n?C3:\n\tMOVC\tr2,[r0+]\n\tMOV\t[r6+],r2\n\tDJNZ\tr1,?C3\n\tCLR\t?C_R0SEG\n", 4, 5},
};

// Constants in the expected code are decimal words, lowest word first in memory: 0x12345L is 9029
// (0x2345) followed by 1, and 1.0 is three zero words followed by 16368 (0x3FF0). Negative values
// appear unsigned in the long form, -9 as 65527 and the byte -100 as 156. The short form MOVS
// shows its limits in the cases: 7 and -1 take it, 8 and -9 do not, and a frame place gets a plain
// MOV even for 3. Loop labels keep their numbers in the text, so a change in how many labels are
// drawn before a copy also changes these expectations.
TEST(StoreCode, EachSourceReachesEachPlace) { expect_function_code(kStoredObjects, kStores); }

// These cases need declarations of their own: kFarObjects gives x, lx, s1, xs and cs again, and
// struct st another size, so the two sets cannot be joined in one unit. In both copies from CODE
// the R0SEG bit is set before the loop and cleared after it, as r0 must read through its segment
// in each pass; the huge code model also loads ?C_CS with the segment of cs before the bit is set.
// Only the source register is switched this way, and the destination is still reached through a
// plain r6.
TEST(StoreCode, FarPlacesAndFarCode) { expect_function_code(kFarObjects, kStoresInOtherModels); }

// The stores whose places the code reaches by a way of its own: direct places, XDATA through a
// copy of the pointer, the fixed places through ES, structure copies in and out of XDATA and
// CODE, and an odd-sized array copied from its CODE image. Doubles are compared by their words,
// as the program links no run-time library.
TEST(StoreCode, StoresRunToTheValuesOfC)
{
    // The steps build on each other, so their order matters: xl is read from dl, dd from fi, and
    // the 77 put into s1.a[7] travels through xs, xs2 and s2 to g_st before h looks for it. It is
    // stored only after s1 = cs has been checked, since cs gives 1 in a[0] and zeros elsewhere.
    // The word test in is_2_5 relies on the lowest word coming first: 2.5 is 0x4004 in w[3] with
    // the other three words zero. The check of a9[8] covers the odd ninth byte, the string's
    // terminator, which the copy moves after its loop.
    const char* const program =
        "struct st g_st;\n"
        "int is_2_5(double d)\n"
        "{ unsigned *w = (unsigned *)&d; return !w[0] && !w[1] && !w[2] && w[3] == 0x4004; }\n"
        "void g(unsigned char c, int i, long l, double d, unsigned char e)\n"
        "{ out = c; out = (char)(i + l); out = is_2_5(d) ? 'd' : '-'; out = e; }\n"
        "void h(struct st p) { out = p.a[7] == 77 ? 'h' : '-'; }\n"
        "void check(int ok) { out = ok ? 'Y' : 'N'; }\n"
        "int main(void) {\n"
        "  long ll = 0x12345L; double ld = 2.5; int li = -7; char a9[9] = \"abcdefgh\";\n"
        "  dl = ll; check(dl == 0x12345L); ddb = ld; check(is_2_5(ddb)); dd = li; check(dd == -7);\n"
        "  dsc = -1; dc = 200; check(dsc == -1 && dc == 200);\n"
        "  xd = ld; check(is_2_5(xd)); xl = dl; check(xl == 0x12345L);\n"
        "  xlp = &xl; *xlp = 0x54321L; check(xl == 0x54321L);\n"
        "  fx = 9; fi = 300; check(fx == 9 && fi == 300); dd = fi; check(dd == 300);\n"
        "  pkx = &x; check(pkx == &x); pdd = &x; check(pdd == &x);\n"
        "  s1 = cs; check(s1.a[0] == 1 && s1.a[7] == 0); s1.a[7] = 77; xs = s1; xs2 = xs; s2 = xs2;\n"
        "  check(s2.a[0] == 1 && s2.a[7] == 77); sp = &g_st; *sp = s2; check(g_st.a[7] == 77);\n"
        "  check(a9[0] == 'a' && a9[7] == 'h' && a9[8] == 0);\n"
        "  g('c', 1, 0x10040L, ld, 'e'); h(s2);\n"
        "  return 0;\n"
        "}\n";
    // The declarations must come first, as the program uses their objects and defines the g and h
    // they declare. Each of the fifteen calls of check prints one Y, so the position of an N tells
    // which store went wrong: in eighth place, for instance, it is the pair fx and fi. Then g
    // prints its arguments in order: c, then A, because 1 + 0x10040 is 0x10041 and its low byte is
    // 0x41, then d for an intact 2.5, then e. A wrong offset while pushing would disturb these
    // letters. The final h shows that the last element of the structure argument arrived as 77.
    expect_program_output(std::string(kStoredObjects) + program, "YYYYYYYYYYYYYYYcAdeh");
}

}  // namespace
