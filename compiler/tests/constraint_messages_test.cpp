// Units compiled whole: each breaks a constraint of C, and the message (an error or a warning)
// names the line of the fault, with the number the same fault written another way draws:
// stores into const objects (through typedef names, as members of const structures), pointers
// that drop the const of what they point to, stores into members of values, static initial
// values read from objects, specifier sets C does not list, pointers compared with integers,
// switches on non-integers, case constants equal once converted to the switch's type, void
// beside other parameters, and divisions by a zero constant in constant expressions.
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
    // Two case constants equal once converted to the promoted type of the switch: as two
    // cases of 1 draw 375. A char switch is promoted to int, where 1 and 257 differ.
    {"int f(unsigned u, int i, long l, char c)\n{\nswitch (u) {\ncase -1:\ncase 65535U:\nreturn 1;\n}\n"
     "switch (i) {\ncase 0:\ncase 65536L:\nreturn 2;\n}\nswitch (l) {\ncase -1:\ncase 0xFFFFFFFFUL:\nreturn 3;\n}\n"
     "switch (c) {\ncase 1:\ncase 257:\nreturn 4;\n}\nswitch (u) {\ncase 1:\ncase 1L:\nreturn 5;\n}\nreturn 0;\n}",
     {{5, 375}, {10, 375}, {15, 375}, {25, 375}}},
    // void beside other parameters, "..." too: as (int a, void) draws 284.
    {"int d(void, ...);\nint e(int a, void);", {{1, 284}, {2, 284}}},
};

INSTANTIATE_TEST_SUITE_P(Units, ConstraintMessages, testing::ValuesIn(kConstraintCases));

struct KindedMessage {
    long line;
    int number;
    bool error;   // an error, else a warning

    bool operator==(const KindedMessage&) const = default;
};

void PrintTo(const KindedMessage& m, std::ostream* out)
{
    *out << "{" << m.line << ", " << m.number << (m.error ? ", error}" : ", warning}");
}

// A division or remainder by a zero constant is an error (62) where C needs the value while
// compiling: a static object's initializer, an array size, a case label, an enumeration value,
// a bit-field width. Anywhere else it may never be evaluated, and it is a warning (62): in a
// function's statements and automatic initializers, in a compound assignment, under sizeof
// (also inside a constant expression) and in the operand a constant conditional does not
// choose. The right operand of a decided && or || is not looked at.
TEST(ZeroDivisors, AreErrorsOnlyInConstantExpressions)
{
    const struct { const char* unit; std::vector<KindedMessage> messages; } kCases[] = {
        {"int c = 1 % 0;\nint e = 1 / 0;\nint f(void)\n{\nstatic int s = 4 % 0;\nreturn s;\n}",
         {{1, 62, true}, {2, 62, true}, {5, 62, true}}},
        {"int d[2 % 0 + 1];", {{1, 62, true}, {1, 552, true}}},
        {"int f(int x)\n{\nswitch (x) {\ncase 0 % 0:\nreturn 1;\ncase 1 / 0:\nreturn 2;\n}\nreturn 3;\n}",
         {{4, 62, true}, {6, 62, true}}},
        {"enum { A = 1 % 0, B = 2 / 0 };", {{1, 62, true}, {1, 62, true}}},
        {"struct s { int a : 4 % 0; };", {{1, 62, true}, {1, 276, true}}},
        {"char a[sizeof(1 / 0)];\nstatic int t = 1 ? 2 : 1 / 0;\nstatic int u = 0 && 1 % 0;\n"
         "enum { E = 0 ? 1 % 0 : 3 };",
         {{1, 62, false}, {2, 62, false}, {4, 62, false}}},
        {"int f(int i, long l, double d)\n{\nint k = i / 0;\nif (i > 9) {\ni %= 0;\nl /= 0L;\n}\n"
         "return k + (int)(d / 0.0) + (int)(l % 0) + 1 % 0;\n}",
         {{3, 62, false}, {5, 62, false}, {6, 62, false}, {8, 62, false}, {8, 62, false}, {8, 62, false}}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.unit);
        CompileFixture f;
        f.compile(std::string("#line 1 \"a.c\"\n") + c.unit + "\n");
        std::vector<KindedMessage> found;
        for (const CapturedMessage& m : f.host.messages)
            if (m.kind == MSG_ERROR || m.kind == MSG_WARNING)
                found.push_back({m.line, m.number, m.kind == MSG_ERROR});
        EXPECT_EQ(found, c.messages);
    }
}

}  // namespace
