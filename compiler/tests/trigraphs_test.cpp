// Translation phase 1 of a source read without the preprocessor.
#include "source/trigraphs.h"

#include <gtest/gtest.h>

namespace {

// (C++ has no trigraphs; "?\?" keeps the test's own text from being read as one.)
TEST(Trigraphs, EachIsReplacedAndAnyOtherQuestionMarkStays)
{
    const struct {
        const char* line;
        const char* replaced;
    } kCases[] = {
        {"?\?= ?\?( ?\?) ?\?/ ?\?' ?\?< ?\?! ?\?> ?\?-", "# [ ] \\ ^ { | } ~"},
        {"\"x?\?/ny\"\n", "\"x\\ny\"\n"},
        {"?\?\?=", "?#"},               // the first "??" begins no trigraph, the second does
        {"?\?? ?\?x a?\?b ?\?", "?\?? ?\?x a?\?b ?\?"},
        {"?\?/\n", "\\\n"},              // a line joined to the next
        {"no question mark", "no question mark"},
        {"?\?=?\?=", "##"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.line);
        std::string line = c.line;
        replace_trigraphs(line);
        EXPECT_EQ(line, c.replaced);
    }
}

}  // namespace
