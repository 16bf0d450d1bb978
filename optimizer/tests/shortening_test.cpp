/*
 * Checks shortened_text, which puts an upper-case "S" after the first MOV standing as a word of
 * its own and leaves all other characters as they were.
 */
#include "shortening.h"

#include <gtest/gtest.h>

namespace optimizer {

TEST(OptimizerShortening, InsertsTheSAfterTheFirstMovThatIsAWord)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"\tMOV\tr0,#1", "\tMOVS\tr0,#1"},
        {"mov.b r0,#3", "movS.b r0,#3"},
        {"L1:MoV r0,#3", "L1:MoVS r0,#3"},
        {"MOVE: MOV r0,#3", "MOVE: MOVS r0,#3"},
        {"\tMOV\t[r0],#1", "\tMOVS\t[r0],#1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(shortened_text(c.in), c.out);
    }
}

// Such a line used to end the run with an internal error.
TEST(OptimizerShortening, LineWithoutSuchAMovIsLeftAsItIs)
{
    // A "[" directly after MOV, or the end of the text, does not count as ending the word.
    EXPECT_EQ(shortened_text("MOV[r0],#1"), "MOV[r0],#1");
    EXPECT_EQ(shortened_text("MOV"), "MOV");
}

}  // namespace optimizer
