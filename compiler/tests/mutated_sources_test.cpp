// Sources with the slips of a hurried hand (a token left out, doubled or misplaced) or with
// operands that C refuses: each gets the message of the C error it is, at its line, never an
// internal one, and the compile ends cleanly. Each case is a mutated program that once went
// wrong.
#include <gtest/gtest.h>

#include <string>

#include "compile_fixture.h"
#include "row_test_name.h"

namespace {

struct MutatedSource {
    const char* what;
    std::string text;           // after a "#line 1" of a.c
    int number;                 // the first message
    long line;                  // its line
    std::string_view message;   // and its text
};

// Declarations the cases below use: functions without a value, with and without prototype,
// structures complete and incomplete, and the elements and members that hold them.
constexpr const char* kOperands =
    "void g(void); int h(); int v(int n, ...);\n"
    "struct s { int a; } st, sa[3], *ps; struct t { struct s in; } *pt;\n"
    "struct u; extern struct u xu;\n"
    "int i;\n";

void PrintTo(const MutatedSource& c, std::ostream* out) { *out << c.what; }

const MutatedSource kSources[] = {
    // A cast to a distance alone names no type.
    {"cast to a distance", "int c = (near)0;\n", 370, 1, " empty casting expression"},
    // A constant called as a function, after a label used as a switch body.
    {"constant called", "int f(int i, int j) {\n  switch (i) a: switch (j) 0xF();\n  return 0;\n}\n", 314, 2,
     " call of nonfunction"},
    // A declaration without its semicolon before a function: the declarations left open are
    // freed once on the fatal path.
    {"missing semicolon before a definition", "int n(int);\nint o\nint main(void) { return 0; }\n", 102, 3,
     " declaration syntax error"},
    // A bit takes no increment or decrement, as it takes no += or -=.
    {"decrement of a bit", "bit flag;\nvoid f(void) {\n  --flag = 0;\n}\n", 365, 3, " illegal BIT assignment"},
    {"increment of a bit", "bit flag;\nvoid f(void) {\n  flag++;\n}\n", 365, 3, " illegal BIT assignment"},
    // A structure left open takes itself as a member: refused, and never walked without end.
    {"structure holding itself", "struct pair { int a;\nstruct pair g;\nint f(void) { struct pair lp = {1}; return lp.a; }\n",
     98, 2, " undefined struct/union pair"},
    {"structure holding an array of itself", "struct pair { int a;\nstruct pair g[2];\n};\nstruct pair p = {1};\n", 98, 2,
     " undefined struct/union pair"},
    {"union holding a matrix of itself", "union pair { int a;\nunion pair g[2][3];\n};\nunion pair p = {1};\n", 98, 2,
     " undefined struct/union pair"},
    // A void value converts to nothing but void.
    {"void call cast to int", std::string(kOperands) + "int f(void) {\n  return (int)g();\n}\n", 367, 6,
     " incompatible casting conversion"},
    {"void call cast to long in a sum", std::string(kOperands) + "long f(void) {\n  return (long)g() + 1;\n}\n", 367, 6,
     " incompatible casting conversion"},
    // The left void result is kept while the right call is made: it holds nothing to save.
    {"bitwise and of void calls", std::string(kOperands) + "int f(void) {\n  return g() & g();\n}\n", 352, 6,
     " non-integer type of bitwise operand/s"},
    // A structure element closed into a condition by a thousand parentheses, the rest a syntax
    // error: the element, not yet loaded, is refused as a structure is.
    {"structure element as a condition",
     std::string(kOperands) + "int f(void) {\n  if (sa[i]" + std::string(1000, ')') + ".a < 5) return 1;\n  return 0;\n}\n",
     358, 6, " illegal structure operation"},
    {"negated structure element", std::string(kOperands) + "int f(void) {\n  return !ps[1];\n}\n", 358, 6,
     " illegal structure operation"},
    {"structure member in a logical and", std::string(kOperands) + "int f(void) {\n  return i && pt->in;\n}\n", 358, 6,
     " illegal structure operation"},
    // A switch compares its value with each case: a structure or a void value has none.
    {"switch on a structure element", std::string(kOperands) + "int f(void) {\n  switch (sa[i]) { case 1: return 1; }\n  return 0;\n}\n",
     351, 6, " illegal type for relational operands"},
    {"switch on a void call", std::string(kOperands) + "int f(void) {\n  switch (g()) { default: return 1; }\n}\n", 351, 6,
     " illegal type for relational operands"},
    // A cast gives a value, not an object, even where the conversion makes no code.
    {"address of a cast variable", std::string(kOperands) + "int *f(void) {\n  return &(int)i;\n}\n", 334, 6,
     " memory location required"},
    {"address of a cast member", std::string(kOperands) + "unsigned *f(void) {\n  return &(unsigned)st.a;\n}\n", 334, 6,
     " memory location required"},
    // A void call gives no value to initialize with; it leaves nothing in the result registers
    // to be moved out of them either.
    {"void call initializing a scalar", std::string(kOperands) + "int f(void) {\n  int k = g();\n  return k;\n}\n", 354,
     6, " not allowed type for assignment"},
    {"void call initializing an element", std::string(kOperands) + "int f(void) {\n  int a[2] = {1, g()};\n  return a[0];\n}\n",
     361, 6, " illegal right value type of assignment"},
    // A string literal is an array that no step changes, postfix or prefix.
    {"string literal stepped after", "void f(void) {\n  int i;\n  for (i = 0; i < 3; \"ab\"--) ;\n}\n", 327, 3,
     " increment/decrement operators require L-value"},
    {"string literal stepped before", "void f(void) {\n  ++\"ab\";\n}\n", 327, 2,
     " increment/decrement operators require L-value"},
    // An argument no parameter type converts goes as it is, and needs a size to go.
    {"incomplete structure to a function without prototype", std::string(kOperands) + "void f(void) {\n  h(xu);\n}\n",
     271, 6, " zero size of parameter"},
    {"incomplete structure in the variable part", std::string(kOperands) + "void f(void) {\n  v(1, xu);\n}\n", 271, 6,
     " zero size of parameter"},
    {"void argument to a function without prototype", std::string(kOperands) + "void f(void) {\n  h(1, g());\n}\n", 271,
     6, " zero size of parameter"},
    // A prototype may name the incomplete type; the argument has no size to go in all the same.
    {"incomplete structure to a parameter of its type", std::string(kOperands) + "void w(struct u); void f(void) {\n  w(xu);\n}\n",
     271, 6, " zero size of parameter"},
};

class MutatedSources : public testing::TestWithParam<MutatedSource> {};

TEST_P(MutatedSources, GetTheirCErrorAtTheirLine)
{
    const MutatedSource& c = GetParam();
    CompileFixture f;
    int result = f.compile("#line 1 \"a.c\"\n" + std::string(c.text));
    EXPECT_GE(result, 2);
    ASSERT_FALSE(f.host.messages.empty());
    EXPECT_EQ(f.host.messages[0].number, c.number) << f.host.messages[0].text;
    EXPECT_EQ(f.host.messages[0].line, c.line);
    EXPECT_EQ(f.host.messages[0].text, c.message);
    for (const CapturedMessage& m : f.host.messages)
        EXPECT_LT(m.number, 600) << m.number << m.text;
}

INSTANTIATE_TEST_SUITE_P(Front, MutatedSources, testing::ValuesIn(kSources), RowTestName());

// A declaration of a block that a syntax error cut short (its ';' left out before the block's
// '}') leaves nothing to the next declaration: its tag goes with the block, and the next
// declaration's specifiers are its own.
TEST(MutatedSourcesRecovery, ADeclarationCutShortInABlockLeavesNothingBehind)
{
    for (const char* tag : {"enum { B = 7 }", "struct s { int a; }", "union u { int a; long b; }"}) {
        SCOPED_TRACE(tag);
        CompileFixture f;
        EXPECT_GE(f.compile(std::string("#line 1 \"a.c\"\nvoid f(void) { ") + tag +
                            " }\nint main(void) { return 0; }\nlong g;\n"),
                  2);
        EXPECT_EQ(f.host.numbers(), (std::vector<int>{101, 115, 102}));
        for (const CapturedMessage& m : f.host.messages)
            EXPECT_EQ(m.line, 1) << m.number << m.text;
    }
}

// The operands next to those refused above, used as C allows: pointers and arrays reached
// through an element are conditions and switch values of their own, a complete structure goes
// to a function without prototype, and the cast of an address is a value like any other.
TEST(MutatedSourcesValid, NeighboursOfTheRefusedOperandsCompile)
{
    CompileFixture f;
    EXPECT_EQ(f.compile(std::string("#line 1 \"a.c\"\n") + kOperands +
                        "struct s *pp[3]; int (*pa)[3];\n"
                        "struct chain { int a; struct chain *next[2]; struct chain (*rows)[4]; } ch = {1};\n"
                        "int f(void) {\n"
                        "  if (pp[i] && pa[i] && ps[1].a) h(sa[i], *ps);\n"
                        "  switch (ps->a) { case 1: return !pp[i]; }\n"
                        "  (void)g();\n"
                        "  return *(int *)&i;\n"
                        "}\n"),
              0);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
}

// Arithmetic on a string constant works on the string's address: the unit's list of strings
// keeps the string, whose text is still written when the expression's value is discarded.
TEST(MutatedSourcesValid, StringArithmeticKeepsTheString)
{
    CompileFixture f;
    EXPECT_EQ(f.compile("#line 1 \"a.c\"\nvoid f(void) { \"a\" - 50; }\nchar g(void) { return *(\"ab\" + 1); }\n"), 0);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
    std::string text = f.dir.read_text("a.asm");
    EXPECT_NE(text.find("?CS_1"), std::string::npos) << text;
    EXPECT_NE(text.find("?CS_2"), std::string::npos) << text;
}

}  // namespace
