// Units compiled whole: each breaks a constraint of C, and the message (an error or a warning)
// names the line of the fault, with the number the same fault written another way draws:
// stores into const objects (through typedef names, as members of const structures), pointers
// that drop the const of what they point to, stores into members of values, static initial
// values read from objects, specifier sets C does not list, pointers compared with integers,
// switches on non-integers and void beside other parameters; the qualifiers ?: gives its
// pointer result, structures with const members assigned, the conversions of assignments,
// initial values and returns that a call's argument draws a message for, pointers compared
// against C's rules.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "compile_fixture.h"

namespace {

using LineMessage = std::pair<long, int>;   // the line named, the message number

struct ConstraintCase {
    const char* unit;                     // lines separated by \n, the first is line 1
    std::vector<LineMessage> messages;    // errors and warnings, in the order reported
};

void PrintTo(const ConstraintCase& c, std::ostream* out) { *out << c.unit; }

std::vector<LineMessage> messages_of(const std::string& unit)
{
    CompileFixture f;
    f.record().codeGenFlags |= 1u << 10;   // functions run in system mode unless told
    f.compile("#line 1 \"a.c\"\n" + unit + "\n");
    std::vector<LineMessage> found;
    for (const CapturedMessage& m : f.host.messages)
        if (m.kind == MSG_ERROR || m.kind == MSG_WARNING)
            found.emplace_back(m.line, m.number);
    return found;
}

class ConstraintMessages : public testing::TestWithParam<ConstraintCase> {};

TEST_P(ConstraintMessages, NameTheLineOfTheFault)
{
    EXPECT_EQ(messages_of(GetParam().unit), GetParam().messages) << GetParam().unit;
}

const ConstraintCase kConstraintCases[] = {
    // const written on a typedef name of an array or a pointer; const u8 was caught before.
    {"typedef int A3[3];\ntypedef char *CP;\nvoid f(void)\n{\nconst A3 x = {1, 2, 3};\nconst CP p = 0;\n"
     "x[0] = 5;\np = 0;\n}",
     {{7, 329}, {8, 329}}},
    {"typedef char *CP;\ntypedef const CP KCP;\nvoid f(KCP *pp, const CP q)\n{\n*pp = 0;\nq++;\n}", {{5, 329}, {6, 329}}},
    // Members of a const structure, directly, in an array member, through a pointer and a
    // typedef name of the structure.
    {"struct S { int n; int v[2]; };\nvoid f(const struct S *ps)\n{\nconst struct S s = {1, {2, 3}};\n"
     "s.n = 1;\ns.v[0] = 2;\nps->n = 3;\n}",
     {{5, 329}, {6, 329}, {7, 329}}},
    {"typedef struct S { int n; } TS;\nconst TS g;\nvoid f(const TS *ps)\n{\ng.n++;\nps->n += 2;\n}",
     {{5, 329}, {6, 329}}},
    {"struct S { int n; };\nvoid f(struct S *ps, const int *pn)\n{\nps->n = 3;\npn = &ps->n;\n}", {}},
    // A const int * returned, passed or stored as an int *: as the initializer draws 8.
    {"void take(int *q);\nint *give(const int *p)\n{\nreturn p;\n}\nvoid pass(const int *p)\n{\ntake(p);\n}\n"
     "void keep(void)\n{\nconst int *p = 0;\nint *q = p;\ntake(q);\n}",
     {{4, 8}, {8, 8}, {13, 8}}},
    {"typedef unsigned char u8;\nvoid take(u8 *q);\nvoid pass(const u8 *p, u8 *w)\n{\n"
     "take(p);\ntake(w);\n}",
     {{5, 8}}},
    // Of two pointer arms, ?: leads to what both lead to qualified as either is: a store through
    // it draws 329 whichever arm is const, and its conversion to int * draws 8, as cp's does; a
    // pointer arm meets an integer only as the null pointer constant, as in p = 5 (359).
    {"void take(int *q);\nvoid f(int k, int *p, const int *cp)\n{\nint *q = k ? p : cp;\n"
     "*(k ? p : cp) = 1;\ntake(k ? p : cp);\nq = k ? p : 5;\nq = k ? 5 : p;\nq = k ? p : 0;\n"
     "*(k ? cp : p) = 1;\n}",
     {{4, 8}, {5, 329}, {6, 8}, {7, 359}, {8, 359}, {10, 329}}},
    // A structure with a const member, at any depth, is stored into as a whole neither directly
    // nor through a pointer: as its member alone draws 329. Its initial value is no store.
    {"struct T { const int c; int d; };\nstruct W { struct T t[2]; };\nstruct T s1, s2;\nstruct W w1, w2;\n"
     "void f(struct T *a, struct T *b)\n{\n*a = *b;\ns1 = s2;\nw1 = w2;\ns1.c = 2;\n{ struct T s3 = s1; }\n}",
     {{7, 329}, {8, 329}, {9, 329}, {10, 329}}},
    // The qualifiers an argument may not drop, nor may an assignment, an initial value or a
    // return: a const array, the address of a const or volatile structure, a const void *.
    {"struct U { int m; };\nvoid f2(void) { const int a[3] = { 1 }; int *q; q = a; }\n"
     "void f3(void) { const int a[3] = { 1 }; int *q = a; }\nint *f4(void) { static const int a[3] = { 1 }; return a; }\n"
     "void f5(void) { const struct U u = { 1 }; struct U *q; q = &u; }\n"
     "void f6(void) { volatile struct U v; struct U *q = &v; }\nvoid f7(const void *bar) { const char **foo = bar; }",
     {{2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}}},
    // Returns convert as assignments do: a pointer for an int (17), an int for a pointer (359);
    // a function's address for a pointer to another function type or to an object draws 8.
    {"int func(int x);\nvoid recv(int (*funcptr)(double x));\nvoid vf(int, ...);\nvoid f(void);\n"
     "void *v5;\nchar *c5;\nint f1(int *a) { return a; }\nint *f2(int i) { return i; }\n"
     "void call(void) { recv(func); }\nvoid g1(void) { int (*x)(); x = vf; }\nvoid g2(void) { v5 = f; }\n"
     "void g3(void) { c5 = &f; }",
     {{7, 17}, {8, 359}, {9, 8}, {10, 8}, {11, 8}, {12, 8}}},
    // Pointers ordered must lead to objects, both complete or both not, of one type; a function
    // pointer equals a void pointer only as the null pointer constant. As int * < long * draws 10.
    {"int f1(int (*p)[], int (*q)[3]) { return p < q; }\nint f2(int *z) { return z >= (void *)0; }\n"
     "int f3(void (*p)(void), void (*q)(void)) { return p < q; }\n"
     "int f4(void (*p)(void), void *v) { return p == v; }\nint f5(int *p, long *q) { return p < q; }\n"
     "int f6(void (*p)(void)) { return p == (void *)0 && p != 0; }",
     {{1, 10}, {2, 10}, {3, 10}, {4, 10}, {5, 10}}},
    // The member of a structure value is no object: as (c ? s : t).m draws 355.
    {"struct S { int m; };\nstruct S s, t;\nstruct S get(void);\nvoid f(int a, int c)\n{\n(a, s).m = 3;\n"
     "(s = t).m = 3;\nget().m = 3;\n(c ? s : t).m = 3;\n}",
     {{6, 355}, {7, 355}, {8, 355}, {9, 355}}},
    // A static initial value read from an object: as int j = i; draws 205 at file level, 212
    // in a function.
    {"int v[2] = {5, 7};\nint y = v[1];\nstruct s { char c[2]; int a; };\nstruct s x = {{1, 2}, 9};\n"
     "int z = ((struct s *)&x)->a;\nint *q = &v[1];\nint f(void)\n{\nstatic int w = v[0];\nreturn w;\n}",
     {{2, 205}, {5, 205}, {9, 212}}},
    // Specifier sets C does not list: as long long and unsigned float draw 221.
    {"long float lf;\nshort double sd;\nlong char lc;\nchar short sc;\nlong double ld;\nshort int si;", 
     {{1, 221}, {2, 221}, {3, 221}, {4, 221}}},
    // A pointer compared with an integer other than the null pointer constant, or ordered
    // against one: as its assignment p = 1 draws 359.
    {"void a(void) {}\nint *p;\nint f1(void) { return a != 1; }\nint f2(void) { return p != 1; }\n"
     "int f3(void) { return p >= 0; }\nint f4(int i) { return i < p; }\nint f5(void) { return p == 0 || 0 != p; }",
     {{3, 359}, {4, 359}, {5, 359}, {6, 359}}},
    // A switch on a value that is no integer: as a switch on a structure draws 351, on the
    // switch's line.
    {"struct s { int m; } st;\nint f(float t, int *p)\n{\nswitch (t) {\ncase 1: return 1;\n}\n"
     "switch (p) {\ncase 1: return 1;\n}\nswitch (st) {\ncase 1: return 1;\n}\nreturn 0;\n}",
     {{4, 351}, {7, 351}, {10, 351}}},
    // void beside other parameters, "..." too: as (int a, void) draws 284.
    {"int d(void, ...);\nint e(int a, void);", {{1, 284}, {2, 284}}},
};

INSTANTIATE_TEST_SUITE_P(Units, ConstraintMessages, testing::ValuesIn(kConstraintCases));

}  // namespace
