// Sources with the slips of a hurried hand (a token left out, doubled or misplaced): each gets
// the message of the C error it is, at its line, never an internal one, and the compile ends
// cleanly. Each case is a mutated program that once went wrong.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "row_test_name.h"

namespace {

struct MutatedSource {
    const char* what;
    std::string_view text;   // after a "#line 1" of a.c
    int number;              // the first message
    long line;               // and its line
};

void PrintTo(const MutatedSource& c, std::ostream* out) { *out << c.what; }

const MutatedSource kSources[] = {
    // A cast to a distance alone names no type.
    {"cast to a distance", "int c = (near)0;\n", 370, 1},
    // A constant called as a function, after a label used as a switch body.
    {"constant called", "int f(int i, int j) {\n  switch (i) a: switch (j) 0xF();\n  return 0;\n}\n", 314, 2},
    // A declaration without its semicolon before a function: the declarations left open are
    // freed once on the fatal path.
    {"missing semicolon before a definition", "int n(int);\nint o\nint main(void) { return 0; }\n", 102, 3},
    // A bit takes no increment or decrement, as it takes no += or -=.
    {"decrement of a bit", "bit flag;\nvoid f(void) {\n  --flag = 0;\n}\n", 365, 3},
    {"increment of a bit", "bit flag;\nvoid f(void) {\n  flag++;\n}\n", 365, 3},
    // A structure left open takes itself as a member: refused, and never walked without end.
    {"structure holding itself", "struct pair { int a;\nstruct pair g;\nint f(void) { struct pair lp = {1}; return lp.a; }\n",
     98, 2},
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
    for (const CapturedMessage& m : f.host.messages)
        EXPECT_LT(m.number, 600) << m.number << m.text;
}

INSTANTIATE_TEST_SUITE_P(Front, MutatedSources, testing::ValuesIn(kSources), RowTestName());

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
