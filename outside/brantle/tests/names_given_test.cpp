// Names the preprocessor cannot take: a source or an include folder whose name holds a line
// end, and an include folder longer than a path may be.
#include "names_given.h"

#include <gtest/gtest.h>

namespace {

TEST(NamesGiven, ASourceWithALineEndIsRefused)
{
    // A lone carriage return counts as a line end just as a newline does, and so does one in the
    // folder part of the name.
    for (const char* name : {"a\nb.c", "a\rb.c", "dir\n/x.asm"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(source_name_refusal(name),
                  "The name of the source holds a line end, which the #line lines of the "
                  "preprocessed text cannot carry");
    }
    for (const char* name : {"a.c", "semi;colon/x.c", "back\\slash.c", "tab\tx.c"})
        EXPECT_FALSE(source_name_refusal(name)) << name;
}

TEST(NamesGiven, UnsearchableFoldersAreTakenOutWithTheirReasons)
{
    // The slash and kLongestPath - 1 letters make exactly kLongestPath characters, 4095 by the
    // message expected below, so this folder is kept; one more letter makes 4096 and is refused.
    const std::string longest = "/" + std::string(kLongestPath - 1, 'd');
    const std::string too_long = longest + "d";
    std::vector<std::string> folders = {"inc", "a\nb", longest, too_long, "c\rd", "last"};
    // The call edits the list in place: the folders kept stay in their order, and each one removed
    // gives one refusal, also in order.
    std::vector<std::string> refusals = take_unsearchable_folders(folders);
    EXPECT_EQ(folders, (std::vector<std::string>{"inc", longest, "last"}));
    const std::string line_end =
        " is not searched: its name holds a line end, which the #line lines of the "
        "preprocessed text cannot carry";
    // Refusals show a line end as a backslash and a letter, and cut the overlong name after 60
    // characters, the slash and 59 letters.
    EXPECT_EQ(refusals, (std::vector<std::string>{
                            "The include folder a\\nb" + line_end,
                            "The include folder /" + std::string(59, 'd') +
                                "... is not searched: its name has 4096 characters, 4095 at most",
                            "The include folder c\\rd" + line_end,
                        }));
}

}  // namespace
