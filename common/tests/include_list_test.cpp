// The include path: folders written into it and read back out, quoted where a name holds the
// separator, and lists written by hand read as they always were.
#include "include_list.h"

#include <gtest/gtest.h>

namespace {

using Folders = std::vector<std::string>;

TEST(IncludeList, PlainListsReadAsTheyStand)
{
    const struct {
        const char* list;
        Folders folders;
    } kCases[] = {
        {"inc;/opt/xa/inc;;../common\r\n", {"inc", "/opt/xa/inc", "../common"}},
        {"", {}},
        {";", {}},
        {"a\"b;c\"", {"a\"b", "c\""}},  // a quote that does not begin an entry is a character
        {"\"open;x", {"\"open", "x"}},  // no closing quote: a plain entry
        {"\"a\"b;c", {"\"a\"b", "c"}},  // a quote closes only right before ";" or the end
        {"\"\";x", {"x"}},              // a quoted empty entry is an empty one
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(split_include_list(c.list), c.folders);
    }
}

// Every name comes back out whole, whatever its place in the list and whatever it holds.
TEST(IncludeList, EveryFolderWrittenReadsBackWhole)
{
    const Folders kNames = {"semi;colon", "plain", "\"quoted\"", "a\"\";b", ";", "x\"",
                            "\"", "end;"};
    std::string list;
    for (const std::string& name : kNames)
        append_include_folder(list, name);
    EXPECT_EQ(split_include_list(list), kNames) << list;
    EXPECT_EQ(include_list_entry("plain"), "plain");
    EXPECT_EQ(include_list_entry("semi;colon"), "\"semi;colon\"");
    EXPECT_EQ(include_list_entry("a\"b;"), "\"a\"\"b;\"");
}

// Entries given as a list are appended as they stand, with no separator doubled.
TEST(IncludeList, EntriesAreJoinedWithOneSeparator)
{
    std::string list;
    append_include_entries(list, "a;");
    append_include_entries(list, "b;c");
    append_include_folder(list, "d;e");
    EXPECT_EQ(list, "a;b;c;\"d;e\"");
    EXPECT_EQ(split_include_list(list), (Folders{"a", "b", "c", "d;e"}));
}

}  // namespace
