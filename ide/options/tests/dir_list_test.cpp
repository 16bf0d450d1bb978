// The list texts of the Directories page and the Editor page's sizes, without a window.
#include <gtest/gtest.h>

#include "dir_list.h"
#include "size_text.h"

namespace {

using Rows = std::vector<std::string>;

struct SplitCase {
    const char* text;
    Rows rows;
};

// Later equal pieces go; pieces are never cut out of longer ones; rows compare exactly.
TEST(DirList, SplitsInOrderDroppingRepeatedFolders)
{
    const SplitCase cases[] = {
        {"", {}},
        {"/a", {"/a"}},
        {"/a;/a;/b", {"/a", "/b"}},
        {"inc;../inc;lib", {"inc", "../inc", "lib"}},
        {"/a;/A", {"/a", "/A"}},
        {"a;;b", {"a", "", "b"}},
        {"a;", {"a"}},
        {"lib;x;lib", {"lib", "x"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(split_dir_list(c.text), c.rows) << c.text;
}

TEST(DirList, AddingKeepsTheRowsThereAndJoinsBack)
{
    Rows rows{"/p"};
    add_dir_rows(rows, "/p;src;/p/src");
    EXPECT_EQ(rows, (Rows{"/p", "src", "/p/src"}));
    EXPECT_EQ(join_dir_list(rows), "/p;src;/p/src");
    EXPECT_EQ(join_dir_list({}), "");
    EXPECT_EQ(join_dir_list(split_dir_list("inc;../inc;lib")), "inc;../inc;lib");
}

TEST(SizeText, TakesNumbersFromOneTo64Only)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"4", 4},  {" 8 ", 8},           {"64", 64},          {"1", 1},
        {"0", {}}, {"65", {}},           {"abc", {}},         {"", {}},
        {"4x", {}}, {"-1", {}},          {"99999999999", {}}, {"  ", {}},
    };
    for (const auto& [text, size] : cases)
        EXPECT_EQ(parse_size_text(text), size) << '"' << text << '"';
}

}  // namespace
