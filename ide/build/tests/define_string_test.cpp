// The preprocessor's macro list: predefined, model and user macros in that order; only a
// carriage return and line feed that end the whole list are cut; any length passes whole.
#include "define_string.h"

#include <gtest/gtest.h>

#include "targets.h"

namespace {

TEST(DefineString, JoinsTheThreePartsAndCutsOnlyTheFinalLineEnd)
{
    const struct {
        const char* user;
        const char* expected;
    } cases[] = {
        {"", "P;__CODESMALL__=1;__DATATINY__=1;"},
        {"A=1;\r\nB=2;\r\n", "P;__CODESMALL__=1;__DATATINY__=1;A=1;\r\nB=2;"},
        {"A=1;\r\n\r\n", "P;__CODESMALL__=1;__DATATINY__=1;A=1;\r\n"},
        {"A=1;\n", "P;__CODESMALL__=1;__DATATINY__=1;A=1;\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        EXPECT_EQ(define_string("P;", CODE_SMALL, DATA_TINY, c.user), c.expected);
    }
}

TEST(DefineString, ModelsWithoutACodeAddNoMacro)
{
    EXPECT_EQ(define_string("P;", 0, 0, "X;"), "P;X;");
}

// The list once lived in a buffer of 260 characters, which long definitions overran.
TEST(DefineString, LongDefinitionsPassWhole)
{
    std::string user(100'000, 'x');
    std::string defines = define_string("", 0, 0, user);
    EXPECT_EQ(defines, user);
}

}  // namespace
