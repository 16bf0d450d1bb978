// Whole units through the parser: a corpus that parses cleanly, and the syntax-error, stack
// and limit paths as the host sees them.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "parse/grammar_actions.h"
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
    {"qualified pointers and structures",
     "struct s { int a; char *const p; struct s far *next; } v;\n"
     "enum e { A, B = 2, C };\nchar code * xdata q[4];\n"},
    {"expressions and statements",
     "int f(int *p, int n) { int i, s; for (s = i = 0; i < n; ++i) s += p[i] ? -1 : ~p[i];\n"
     "switch (s) { case 1: break; default: s = sizeof(int) + (int)s; }\n"
     "while (s) if (s & 1) s >>= 1; else continue; goto out; out: return s; }\n"},
};

TEST(Grammar, CorpusParsesWithResult0)
{
    for (const auto& c : kCleanUnits) {
        SCOPED_TRACE(c.name);
        CompileFixture f;
        EXPECT_EQ(f.compile(unit(c.body)), 0);
        EXPECT_EQ(f.host.numbers(), std::vector<int>{});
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
    std::string deep = "int x = " + std::string(400, '(') + "1" + std::string(400, ')') + ";\n";
    EXPECT_EQ(f.compile(unit(deep)), 3);
    ASSERT_FALSE(f.host.messages.empty());
    EXPECT_EQ(f.host.messages.back().number, 504);
    EXPECT_EQ(f.host.messages.back().text, " fatal -  Parser stack overflow");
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
