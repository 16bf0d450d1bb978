// Taking the host's definition and include lists apart.
#include "definitions.h"

#include <gtest/gtest.h>

namespace {

std::string joined(const DefinitionList& list)
{
    std::string out;
    for (const MacroDefinition& m : list.macros)
        out += "[" + m.name + (m.has_value ? "=" + m.value : "") + "]";
    for (const std::string& r : list.rejected)
        out += "!" + r + "!";
    return out;
}

TEST(BrantleDefinitions, SplitsEntriesInOrder)
{
    const struct {
        const char* list;
        const char* expected;
    } cases[] = {
        {"__GRENLOW__=301;__XA__=1;", "[__GRENLOW__=301][__XA__=1]"},
        {"A=1;B=2;\r\n", "[A=1][B=2]"},           // the closing line end is cut
        {"A=1;;  ;B", "[A=1][B]"},                // empty entries skipped; no "=" defines B
        {" SIZE =4;", "[SIZE=4]"},                // blanks around the name do not count
        {"EMPTY=;", "[EMPTY=]"},
        {"STR=\"a b\";", "[STR=\"a b\"]"},
        {"F(a, b)=a+b;G()=1;V(x,...)=x", "[F(a, b)=a+b][G()=1][V(x,...)=x]"},
        // accepted entries are listed first, then the rejected ones
        {"1abc=2;=3;a b=1;defined=1;F(=1;OK=1", "[OK=1]!1abc=2!!=3!!a b=1!!defined=1!!F(=1!"},
        {"", ""},
        // a line end separates definitions as ";" does: a definitions box holds one a line
        {"ONE=1\r\nTWO=2\r\nDEBUG", "[ONE=1][TWO=2][DEBUG]"},
        {"ONE=1;\r\nTWO=2;\r\n", "[ONE=1][TWO=2]"},
        {"A=1\nB=2\rC=3\n\n;\r\n", "[A=1][B=2][C=3]"},
        {"\t SIZE = 4 \t\r\n  F(x)=x+1\t\n", "[SIZE= 4][F(x)=x+1]"},   // blanks and tabs trimmed
        {"__XA__=1;USER\r\n", "[__XA__=1][USER]"},   // the IDE's list: predefined, then the user's
        {"A=1\r\n2B=2\r\n", "[A=1]!2B=2!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(joined(split_definitions(c.list)), c.expected);
    }
}

TEST(BrantleDefinitions, MacroNames)
{
    for (const char* name : {"A", "_x1", "F(a)", "F()", "F(a,b)", "F( a , ... )", "__LINE2__"})
        EXPECT_TRUE(is_macro_name(name)) << name;
    for (const char* name : {"", "1a", "a-b", "defined", "F(", "F(1)", "F(...,a)", "F (a)"})
        EXPECT_FALSE(is_macro_name(name)) << name;
}

}  // namespace
