// The messages of statements and expression trees: misplaced jumps and labels, case values,
// return values, assignments used as conditions, undeclared names and implicit functions.
#include <gtest/gtest.h>

#include "c_program.h"

namespace {

struct MessageCase {
    const char* body;
    std::vector<int> numbers;
};

void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.body; }

class StatementMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(StatementMessages, AreReported)
{
    CProgram p = compile_and_run(GetParam().body, false);
    EXPECT_EQ(p.messages, GetParam().numbers) << GetParam().body;
}

const MessageCase kMessages[] = {
    {"void f(void) { break; }", {371}},
    {"void f(void) { continue; }", {372}},
    {"void f(int a) { switch (a) { case 1: continue; } }", {372}},
    {"void f(int a) { switch (a) { case a: break; } }", {373}},
    {"void f(int a) { case 1: a = 2; }", {374}},
    {"void f(int a) { switch (a) { case 1: case 1: break; } }", {375}},
    {"void f(int a) { default: a = 2; }", {376}},
    {"void f(int a) { switch (a) { default: default: break; } }", {377}},
    {"int f(void) { return; }", {5}},
    {"void f(void) { return 1; }", {7}},
    {"int f(int a) { if (a) return; return 1; }", {5, 12}},
    {"int f(int a) { if (a) return 1; return; }", {12, 5}},
    {"struct s { int m; } v; int f(void) { return v; }", {319}},
    // A cast constant already has the return type's value: nothing is lost converting it.
    {"unsigned int f(void) { return (unsigned int)-1; }", {}},
    {"typedef unsigned int u16; u16 f(int n) { if (n) return ((u16)-1); return (u16)n; }", {}},
    {"int f(void) { return (unsigned char)-1; }", {}},
    {"int f(void) { return 70000L; }", {13}},
    {"int f(void) { return (long)(unsigned int)-1 + 1; }", {13}},
    {"bit f(void) { return 1; }", {243, 390}},
    {"int f(int a) { if (a = 2) return 1; return 0; }", {14}},
    {"int f(int a, int b) { while (b && (a = 2)) b = 0; return 0; }", {14}},
    {"int f(int a) { if (!(a = 2)) return 1; return 0; }", {}},
    {"int f(void) { return g(1) + g(2); }", {6, 6}},
    {"int f(void) { return y; }", {312}},
    {"int f(int y) { return (sfr int)y; }", {525, 550}},
    // A block's typedef name ends with its block, and is declared once in it.
    {"int f(void) { { typedef int T; T a = 1; a++; } { T x; x = 2; } return 0; }", {101, 103, 312, 312}},
    {"int f(void) { typedef int T; typedef char T; return 0; }", {369}},
    {"int c _at_ y;", {312}},
    {"int b; int c _at_ (b * 2);", {556}},
    {"int b; int c _at_ (b + b);", {556}},
};

INSTANTIATE_TEST_SUITE_P(Statements, StatementMessages, testing::ValuesIn(kMessages));

// The call of an undeclared function declares it once: both calls reach the same function.
TEST(StatementMessages, ImplicitFunctionNamesTheCaller)
{
    CProgram p = compile_and_run("int f(void) { return g(1); }", false);
    ASSERT_FALSE(p.messages.empty());
    EXPECT_EQ(p.messages[0], 6);
    EXPECT_NE(p.assembly.find("_g"), std::string::npos) << p.assembly;
}

// A function called before any declaration of it is an external of the module, whatever
// declares it afterwards, unless the unit defines it.
TEST(StatementMessages, ImplicitFunctionDeclaredLaterStaysExternal)
{
    const struct { const char* source; bool external; } kCases[] = {
        {"int f(void) { return g(1); }", true},
        {"int f(void) { return g(1); } int g(int);", true},
        {"int f(void) { return g(1); } extern int g();", true},
        {"int f(void) { return g(1); } void h(void) { extern int g(int); }", true},
        {"int f(void) { return g(1); } int g(int); int g(int x) { return x; }", false},
        {"int f(void) { return g(1); } int g(int x) { return x; }", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.source);
        CProgram p = compile_and_run(c.source, false);
        EXPECT_EQ(p.messages, std::vector<int>{6});   // the call without prototype
        std::size_t extrn = p.assembly.find("EXTRN\tCODE\t(_g)");
        EXPECT_EQ(extrn != std::string::npos, c.external) << p.assembly;
        EXPECT_EQ(extrn, p.assembly.rfind("EXTRN\tCODE\t(_g)")) << p.assembly;   // once at most
    }
}

// A placement at a variable plus a constant names the variable and the offset.
TEST(StatementMessages, PlacementAtVariablePlusOffset)
{
    CProgram p = compile_and_run("int b; int c _at_ (b + 2); int f(void) { return c; }", false);
    EXPECT_EQ(p.messages, std::vector<int>{});
    EXPECT_NE(p.assembly.find("_c\tDATA\t_b + 0000002h\n"), std::string::npos) << p.assembly;
}

}  // namespace
