// Whole units through the parser: a corpus that parses cleanly, and the syntax-error, stack
// and limit paths as the host sees them.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "declare/declaration_actions.h"
#include "expr/tree_node.h"
#include "parse/grammar_actions.h"
#include "parse/parse_state.h"
#include "parse/parser.h"

namespace {

std::string unit(std::string_view body)
{
    return "#line 1 \"a.c\"\n" + std::string(body);
}

const struct {
    const char* name;
    std::string_view body;
} kCleanUnits[] = {
    {"prototype and K&R definitions",
     "int add(int a, int b);\nint add(a, b) int a; int b; { return a + b; }\n"
     "long twice(long x) { return x * 2; }\n"},
    {"typedef names against identifiers in nested scopes",
     "typedef int T;\nT g;\nvoid f(void) { T x; { int T; T = 3; } { T y; y = x; } }\n"},
    {"XA function attributes",
     "void isr(void) interrupt 3 using 1 priority 5 { }\nvoid g(void) __saveregs { }\n"
     "void h(void) interrupt 4 __priority 2 using 1 __saveregbank { }\n"},
    {"AT placements", "data char port _at_ 0x20;\nbit flag _at_ 0x20.3;\n"},
    {"asm block", "void f(void) { asm { mov r0,#1 } }\nint after;\n"},
    {"do-while and a label before the closing brace",
     "void f(void) { int i; i = 0; do { i++; } while (i < 10); goto done; done: }\n"},
    // A label belongs to the statement after it, which may be a branch or a loop's body.
    {"labeled branches, bodies and block ends",
     "typedef int T, U;\nvoid f(int c) { if (c) T: { c--; } else u: c++; while (c) w: do v: c--; while (c);\n"
     "switch (c) s: { case 1: k: default: ; } { T n; n = c; e: } { typedef T V; U: }\n"
     "goto T; goto e; goto U; goto u; goto w; goto v; goto s; goto k; }\n"},
    {"qualified pointers and structures",
     "struct s { int a; char *const p; struct s far *next; } v;\n"
     "enum e { A, B = 2, C };\nchar code * xdata q[4];\n"},
    // Once parsed as type names: b.len and p->len were syntax errors, and so were goto len
    // and the label len: before a statement.
    {"members, labels and tags spelled like typedef names",
     "typedef int len;\ntypedef int top;\nstruct len { len len; len : 3; len bits : 4; };\n"
     "int f(struct len *p) { struct len b; b.len = p->len; len: if (b.len--) goto len;\n"
     "{ len n; top: n = 1; } { typedef int t; t: goto t; } if (b.len) goto top; return b.len; }\n"
     // A block's first declarations stay declarations, the name after the type name theirs.
     "int g(void) { len (*fp)(len n); len (x); len len; x = 1; len = 2; fp = 0; return x + len; }\n"},
    {"typedef among the other specifiers, at file level and in blocks",
     "int typedef T; unsigned typedef char U8; const typedef short CS; T typedef far *TP;\n"
     "struct s { T a; } typedef S; typedef int (*F)(register int a);\n"
     "int typedef (*G)(register int b); F p; G q; S v; TP w; CS c = 1;\n"
     "U8 f(U8 x) { char typedef T; T t; { T typedef U; U u; T: u = t = x; } goto T; return t; }\n"},
    {"expressions and statements",
     "int f(int *p, int n) { int i, s; for (s = i = 0; i < n; ++i) s += p[i] ? -1 : ~p[i];\n"
     "switch (s) { case 1: break; default: s = sizeof(int) + (int)s; }\n"
     "while (s) if (s & 1) s >>= 1; else continue; goto out; out: return s; }\n"},
};

void expect_clean_compile(std::string_view body)
{
    CompileFixture f;
    EXPECT_EQ(f.compile(unit(body)), 0);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
}

TEST(Grammar, CorpusParsesWithResult0)
{
    for (const auto& c : kCleanUnits) {
        SCOPED_TRACE(c.name);
        expect_clean_compile(c.body);
    }
}

TEST(Grammar, MissingSemicolonIsSyntaxErrorThenSemicolonMissing)
{
    CompileFixture f;
    EXPECT_EQ(f.compile(unit("void f(void) { int a\n  a = 1; }\n")), 2);
    std::vector<int> numbers = f.host.numbers();
    ASSERT_GE(numbers.size(), 2u);
    EXPECT_EQ(numbers[0], 101);
    EXPECT_EQ(numbers[1], 115);
    EXPECT_EQ(f.host.messages[0].text, " syntax error near \"a\"");
}

TEST(Grammar, NestingBeyondTheParserStackIs504)
{
    CompileFixture f;
    std::string deep = "int x = " + std::string(kParserStackDepth, '(') + "1" + std::string(kParserStackDepth, ')') + ";\n";
    EXPECT_EQ(f.compile(unit(deep)), 3);
    ASSERT_FALSE(f.host.messages.empty());
    EXPECT_EQ(f.host.messages.back().number, 504);
    EXPECT_EQ(f.host.messages.back().text, " fatal -  Parser stack overflow");
}

std::string repeated(std::string_view part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

// The parser's stacks grow far beyond their first arrays: long else-if chains and deep
// nesting of statements and parentheses compile, and nothing deep runs the compiler out of
// its own stack.
TEST(Grammar, LongChainsAndDeepNestingCompile)
{
    std::string chain = "int f(int x) {\n";
    for (int i = 0; i < 2000; ++i)
        chain += "  if (x == " + std::to_string(i) + ") return " + std::to_string(i * 3) + ";\n  else";
    chain += " return -1;\n}\n";
    const struct {
        const char* what;
        std::string body;
    } kDeep[] = {
        {"else-if chain", chain},
        {"nested ifs", "int f(int x) { " + repeated("if (x) ", 2000) + "x = 1; return x; }"},
        {"nested blocks", "int f(int x) { " + repeated("{ int a; a = x; ", 2000) + repeated("}", 2000) + " return x; }"},
        {"nested loops", "int f(int x) { " + repeated("while (x) ", 2000) + "x--; " + repeated("do ", 2000) +
                             "x--; " + repeated("while (x); ", 2000) + "return x; }"},
        {"parentheses", "int x = " + repeated("(", 5000) + "1" + repeated(")", 5000) + ";"},
        {"right-nested sum", "int f(int y) { return " + repeated("y + (", 1400) + "y" + repeated(")", 1400) + "; }"},
        {"conditional chain", "int f(int y) { return " + repeated("y == 1 ? 2 : ", 1400) + "0; }"},
        {"nested calls", "int g(int a) { return a; }\nint f(int y) { return " + repeated("g(", 1400) + "y" +
                             repeated(")", 1400) + "; }"},
    };
    for (const auto& c : kDeep) {
        SCOPED_TRACE(c.what);
        expect_clean_compile(c.body);
    }
}

// A tree higher than the walks may go down is refused as it is built, with its own text.
TEST(Grammar, ExpressionBeyondTheTreeLimitIs504)
{
    CompileFixture f;
    std::string deep = "int f(int y) { return " + repeated("- ", kMaxTreeHeight) + "y; }\n";
    EXPECT_EQ(f.compile(unit(deep)), 3);
    ASSERT_FALSE(f.host.messages.empty());
    EXPECT_EQ(f.host.messages.back().number, 504);
    EXPECT_EQ(f.host.messages.back().text, " fatal -  Expression too complex");
}

// The do statement takes its own semicolon: nested do statements, and one as the body of an
// if with an else, are C.
TEST(Grammar, DoStatementEndsWithItsSemicolon)
{
    expect_clean_compile("int f(int y) { if (y) do y--; while (y > 3); else y = 2;\n"
                         "do do y--; while (y > 1); while (y); return y; }\n");
}

TEST(Grammar, ErrorLimitEndsTheRunAtTheNextClosingBrace)
{
    CompileFixture f;
    std::string body = "void f(void) {\n";
    for (int i = 0; i < 26; ++i)
        body += "x = ;\n";
    body += "}\nint after = ;\n";
    EXPECT_EQ(f.compile(unit(body)), 3);
    EXPECT_GT(f.errors, 25u);
}

int g_progress_answer = 0;
int answer_progress(char*, long, int, int, int, int, int)
{
    return g_progress_answer;
}

TEST(Grammar, ProgressAnswerStopsTheRunWithUserBreakAtTheNextBrace)
{
    CompileFixture f;
    f.record().update = answer_progress;
    g_progress_answer = 1;
    std::string body;
    for (int i = 0; i < 60; ++i)
        body += "int v" + std::to_string(i) + ";\n";
    body += "void f(void) { }\nint tail;\n";
    int result = f.compile(unit(body));
    g_progress_answer = 0;
    EXPECT_EQ(result, 3);
    ASSERT_FALSE(f.host.messages.empty());
    EXPECT_EQ(f.host.messages.back().number, 528);
    EXPECT_GE(f.host.messages.back().line, 55);
}

// A pointer written with qualifiers after its '*' is one derivation node that carries them,
// not a second node.
TEST(Grammar, QualifiedPointerIsOneNode)
{
    CompileFixture f;
    CompileRun& run = f.open(unit(""));
    reset_parse_state(run);
    pointer_star(run);
    pointer_qualifier(run, 1);
    pointer_memory_space(run, 4);
    DerivNode* head = run.declare.decl_context->pointerHead;
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->next, nullptr);
    EXPECT_EQ(head->arg, 1);
    EXPECT_EQ(head->memSpace, 4);
}

}  // namespace
