// The parser on input that must not hang it or run it out of stack: closing brackets with
// nothing open, and nesting past the limit, which is reported once and ends the parse. The
// sanitizer tree runs these with its larger frames too.
#include <gtest/gtest.h>

#include <string>

#include "parser_state.h"
#include "translate_fixture.h"

namespace ecpp {
namespace {

using testing::translate_text;

constexpr int kSyntax = 20;
constexpr int kTooDeep = 22;

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// The message numbers of a run, in order.
std::vector<int> numbers(const ConvertRun& run)
{
    std::vector<int> all;
    for (const ConvertErrInfo& record : run.log.records())
        all.push_back(record.number);
    return all;
}

// A closing bracket at file level is a syntax error on its line, and the declarations after it
// are read as usual: a "}" once made the parser loop for ever.
TEST(Parser, ClosingBracketAtFileLevelIsASyntaxError)
{
    for (const char* closer : {"}", ")", "]", "} }"}) {
        SCOPED_TRACE(closer);
        auto run = translate_text(std::string("int a;\n") + closer +
                                  "\nint f(int x) { return x; }\nint g(;\n");
        ASSERT_GE(run->log.records().size(), 2u);
        EXPECT_EQ(run->log.records().front().number, kSyntax);
        EXPECT_EQ(run->log.records().front().line, 2);
        EXPECT_EQ(run->log.records().back().line, 4);  // the parse went on to the end
        EXPECT_EQ(run->log.result(), 2);
    }
}

// Each kind of nesting, far past the limit: one message, then nothing more; the input a
// recursive parser or tree walk would once have crashed on.
TEST(Parser, NestingPastTheLimitIsReportedOnce)
{
    const int deep = 20'000;
    const struct {
        const char* name;
        std::string source;
    } kDeep[] = {
        {"parentheses", "int f(int a) { return " + repeated("(", 100'000) + "a" +
                            repeated(")", 100'000) + "; }\n"},
        {"blocks", "void f(void) " + repeated("{", deep) + repeated("}", deep) + "\n"},
        {"else-if chain", "int f(int a) { if (a == 0) return 0;" +
                              repeated(" else if (a == 1) return 1;", deep) + " return 2; }\n"},
        {"binary chain", "int f(int a) { return a" + repeated(" + a", deep) + "; }\n"},
        {"assignment chain",
         "int f(int a) { int b; b" + repeated(" = b", deep) + " = a; return b; }\n"},
        {"conditional chain", "int f(int a) { return " + repeated("a ? 1 : ", deep) + "0; }\n"},
        {"unary chain", "int f(int a) { return " + repeated("-", deep) + "a; }\n"},
        {"calls", "int g(int a);\nint f(int a) { return " + repeated("g(", deep) + "a" +
                      repeated(")", deep) + "; }\n"},
        {"member chain", "struct S { S* next; };\nS* f(S* s) { return s" +
                             repeated("->next", deep) + "; }\n"},
        {"pointer declarator", "int " + repeated("*", deep) + "p;\n"},
        {"array declarator", "int a" + repeated("[1]", deep) + ";\n"},
        {"inner declarators", "int " + repeated("(*", deep) + "p" + repeated(")", deep) + ";\n"},
        {"linkage blocks", repeated("extern \"C\" {", deep) + repeated("}", deep) + "\n"},
    };
    for (const auto& c : kDeep) {
        SCOPED_TRACE(c.name);
        auto run = translate_text(c.source);
        EXPECT_EQ(numbers(*run), std::vector<int>{kTooDeep});
        EXPECT_EQ(run->log.result(), 2);
    }
}

// Nesting short of the limit is read: a long else-if chain, a long chain of operators and
// parentheses a little short of it translate without a message.
TEST(Parser, NestingWithinTheLimitIsRead)
{
    const int statements = Parser::kMaxNesting * 3 / 4;
    const int parentheses = Parser::kMaxNesting / Parser::kExpressionLevel * 3 / 4;
    auto run = translate_text("int f(int a) { if (a == 0) return 0;" +
                              repeated(" else if (a == 1) return ((((a))));", statements) +
                              " return " + repeated("(", parentheses) + "a" +
                              repeated(")", parentheses) + repeated(" + a", statements) + "; }\n");
    EXPECT_EQ(numbers(*run), std::vector<int>{});
    EXPECT_EQ(run->log.result(), 0);
}

}  // namespace
}  // namespace ecpp
