// Whole C units compiled by velcor, linked behind the run-time start-up with the run-time
// library and run on the simulator in the models each case names. These are programs whose
// parts work alone but once went wrong together: the start-up's copy of initialized data and
// strings, the unit's promotion rules and calls between functions all take part.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

class ProgramRuns : public testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramRuns, PrintWhatCIsMeantToPrint)
{
    check_program_case(GetParam());
}

const ProgramCase kCases[] = {
    // Indexing a string constant was refused as an indexation of something not an address.
    {"StringConstantIsIndexed", "ss ls hl",
     "int i;\n"
     "int main(void) { i = 2; out = \"ABCD\"[i]; out = \"ABCD\"[0]; out = 3[\"ABCD\"];\n"
     "  out = \"0123456789ABCDEF\"[(i << 2) & 15]; return 0; }\n",
     "CAD8"},
    // The unit never set up its code generator: chars were added in bytes although the
    // driver asks for the integer promotions.
    {"CharOperandsArePromoted", "ss",
     "unsigned char uc = 200; signed char sc = -100; int r;\n"
     "int main(void) { r = (int)(uc + 100); out = (unsigned char)(r >> 8); out = (unsigned char)r;\n"
     "  r = (int)(sc - 100); out = (unsigned char)(r >> 8); out = (unsigned char)r; return 0; }\n",
     "\x01\x2c\xff\x38"},
    // A pointer fetched through a pointer had no space to be read from (internal error 610),
    // and one incremented through a pointer stepped by its own size, not its target's.
    {"PointerToPointerIsFollowed", "ss ms ls hl",
     "int table[3] = {4, 5, 6}; int *p; int r;\n"
     "int main(void) { int **pp = &p; p = table; r = **pp; out = r; (*pp)++; out = **pp; out = *p;\n"
     "  return 0; }\n",
     "\x04\x05\x05"},
    // Members of locals and of elements: the address of a local's member was refused (334),
    // a member of an element took the element's address for the element itself (355 on a
    // store), and an array member of a local was read as a pointer held in the frame.
    {"MembersOfLocalsAndElements", "ss ms",
     "struct pt { int x; int y; }; struct box { struct pt lo; char name[3]; };\n"
     "struct pt pts[3]; struct pt *pp;\n"
     "void bump(struct pt *p) { p->y = p->y + 1; }\n"
     "int main(void) { struct box b; int i; union { unsigned w; unsigned char c[2]; } u;\n"
     "  b.lo.x = 1; b.lo.y = 2; bump(&b.lo); out = b.lo.y; pp = &pts[1]; i = 1;\n"
     "  pts[i].x = 7; pts[i].y = 8; out = pts[1].x; out = pp->y; out = pts[i].y;\n"
     "  b.name[0] = 'n'; b.name[1] = 0; out = *b.name;\n"
     "  u.w = 0x4142; out = u.c[0]; out = u.c[1]; return 0; }\n",
     "\x03\x07\x08\x08nBA"},
    // A member reached through a pointer whose type is a typedef name: the selection read
    // the unresolved name's derivation, which holds no pointer step.
    {"MemberThroughTypedefPointer", "ss ls",
     "typedef struct S { int x; } *P; struct S one; struct H { P p; } h;\n"
     "P get(void) { return &one; }\n"
     "int main(void) { one.x = 5; h.p = &one; out = get()->x; out = h.p->x + 1; return 0; }\n",
     "\x05\x06"},
    // A field against a floating constant was compared in its unit with the constant as 0.
    {"FieldAgainstFloatingConstant", "ss",
     "struct { unsigned a : 3; int b : 4; } s;\n"
     "int main(void) { s.a = 0; s.b = 0; out = '0' + (s.a == 0.5); out = '0' + (s.b != 0.5);\n"
     "  out = '0' + (s.a == 0); s.a = 2; out = '0' + (s.a == 2.0); return 0; }\n",
     "0111"},
    // A function's name passed to a function-pointer parameter was refused (316); where code
    // pointers are far, the call through one returned to the wrong place.
    {"FunctionNamePassedAsPointer", "ss ls ml hl",
     "int twice(int v) { return v + v; }\n"
     "int apply(int (*f)(int), int v) { return f(v); }\n"
     "int main(void) { int (*ops[2])(int); ops[1] = twice;\n"
     "  out = apply(twice, 3); out = apply(&twice, 4); out = apply(ops[1], apply(ops[1], 1)); return 0; }\n",
     "\x06\x08\x04"},
    // A double right operand converted while the left one held r0-r3 is left on the stack
    // top, which the double routines' staging did not take (internal error 610).
    {"DoubleRightOperandOnTheStack", "ss ls",
     "float f = 1.5f; double d = 4.0; int n = 7; long k = 3L;\n"
     "int main(void) { double a = d; out = (unsigned char)(f * d + n); out = (unsigned char)(a * a - n);\n"
     "  out = (unsigned char)((a + a) / k); return 0; }\n",
     "\x0d\x09\x02"},
    // A named array's address moved by a constant was computed in registers, which a
    // file-level initial value cannot be (205).
    {"ConstantAddressesOfElements", "ss ls hl",
     "int a[5] = {1, 2, 3, 4, 5}; int *p = &a[2]; int *q = a + 4; int *e = &a[5] - 4;\n"
     "int main(void) { out = *p; out = *q; out = *e; out = *(a + 3); out = p[-1]; return 0; }\n",
     "\x03\x05\x02\x04\x02"},
    // Where pointers are far, a local's near address converted to a far pointer was refused
    // as a conversion of a pointer to an integer (internal error 610).
    {"LocalAddressAsFarPointer", "ls hl",
     "void set(int *p, int v) { *p = v; }\n"
     "int main(void) { int x; int *p; int **pp; x = 5; p = &x; pp = &p; out = *p; out = **pp;\n"
     "  set(&x, 6); out = x; return 0; }\n",
     "\x05\x05\x06"},
    // The complement of a bit variable had no instruction form (internal error 610).
    {"BitIsComplemented", "ss",
     "bit b; bit c;\n"
     "void show(void) { if (c) out = '1'; else out = '0'; }\n"
     "int main(void) { b = 1; c = ~b; show(); b = 0; c = ~b; show(); c = ~c; show(); return 0; }\n",
     "010"},
    // A multiply through a pointer with only r0:r1 free widened its left operand there, from
    // where it went on to the stack top (internal error 610 and a stack left unbalanced).
    {"CompoundMultiplyThroughAPointer", "ss ls",
     "struct v2 { int x; int y; };\n"
     "void scale(struct v2 *v, int *by) { v->y *= *by; v->x += *by; }\n"
     "int main(void) { struct v2 a; int k = 3; a.x = 2; a.y = 5; scale(&a, &k); out = a.y; out = a.x;\n"
     "  return 0; }\n",
     "\x0f\x05"},
    // An unsigned int against a signed int or char: with a 16-bit int the pair is compared and
    // divided as unsigned ints, and a constant of 32768 or more is unsigned in hex and long in
    // decimal. (A host with a wider int computes these as signed, so the C programs leave them
    // out.)
    {"UnsignedIntMeetsSignedOperands", "ss ms ls hl",
     "signed char sc = -5; int i = -300; unsigned u = 200, u1 = 1;\n"
     "int main(void) { out = 'A' + (sc < u1); out = 'A' + (i < u); out = 'A' + (u > i);\n"
     "  out = 'A' + (sc == 65531u); out = (unsigned char)(i / u); out = (unsigned char)(u % sc);\n"
     "  out = (unsigned char)(sc / 200u); out = 'A' + (i < 0xFFFF); out = 'A' + (-1 < 0x8000);\n"
     "  out = 'A' + (sc < 40000); out = (unsigned char)(i >> 4); out = (unsigned char)((unsigned)i >> 4);\n"
     "  return 0; }\n",
     "AAAB\x46\xc8\x47" "BAB\xed\xed"},
};

INSTANTIATE_TEST_SUITE_P(Programs, ProgramRuns, testing::ValuesIn(kCases), case_name);

}  // namespace
