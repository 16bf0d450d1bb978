/*
 * Runs the parser of segment lists, such as "SEG(1000h.1FFFh),B", through a table and checks two
 * results for each text: the entries the constructor keeps and the verdict of IsValidText. They
 * are separate because a bad text still leaves the entries read before the error. Two further
 * tests cover the warning ValidateText shows through a recording prompt, and copying between
 * lists.
 */
#include "seg_addr_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "recording_prompt.h"

// Stays outside the unnamed namespace so that gtest finds it by argument-dependent lookup. A
// failed comparison then prints "SEG" 1000.1fff in hex.
void PrintTo(const CAddr& entry, std::ostream* out)
{
    *out << '"' << entry.Name << "\" " << std::hex << entry.Start << '.' << entry.End;
}

namespace {

// An address or end that is not given is stored as 0. Two commas in a row give a nameless entry,
// yet a comma at the end adds none.
const struct {
    std::string text;
    bool valid;
    std::vector<CAddr> entries;   // what the text constructor keeps
} kSegmentTextCases[] = {
    {"CODE1(100h),,CODE2", true, {{"CODE1", 0x100, 0}, {"", 0, 0}, {"CODE2", 0, 0}}},
    {"?CODE(1000h),MYSEG(2000h.2FFFh),OTHER", true,
     {{"?CODE", 0x1000, 0}, {"MYSEG", 0x2000, 0x2FFF}, {"OTHER", 0, 0}}},
    {"SEG(1000h.1FFFh)", true, {{"SEG", 0x1000, 0x1FFF}}},
    {"SEG()", true, {{"SEG", 0, 0}}},
    {"SEG(0x10 . 20)", false, {}},      // "." must follow the start directly
    {"SEG(1000h.)", false, {}},
    {"A(1),SEG(1000h.),B", false, {{"A", 1, 0}}},
    {"A B", false, {}},                 // A is dropped: no separator follows it
    {"A,", true, {{"A", 0, 0}}},
    {"A(5)  \t", true, {{"A", 5, 0}}},
    {"  A ;\r\n B\n", true, {{"A", 0, 0}, {"", 0, 0}, {"B", 0, 0}}},   // ";" then a line end
    {"", true, {}},
    {"   ", true, {}},
    {"A(1", false, {}},
    {"A(1)B", false, {}},
    {"(1)", false, {}},
    {"seg_1(4294967296)", true, {{"seg_1", 0xFFFFFFFF, 0}}},
};

TEST(SegAddrList, TextGivesTheStatedEntriesAndValidity)
{
    for (const auto& c : kSegmentTextCases) {
        SCOPED_TRACE(c.text);
        CSegAddrList list(c.text);
        EXPECT_EQ(list.GetEntries(), c.entries);
        EXPECT_EQ(list.IsValidText(c.text), c.valid);
    }
}

// The rejected text has two faulty pieces, "A B" and "C D", but must give a single message.
TEST(SegAddrList, ValidateTextWarnsOnceWithTheExclamationIcon)
{
    CSegAddrList list;
    RecordingPrompt prompt;
    EXPECT_TRUE(list.ValidateText("A(1),B", prompt));
    EXPECT_TRUE(prompt.shown.empty());

    EXPECT_FALSE(list.ValidateText("A B,C D", prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Invalid input data!Please, try again.");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
}

// The target starts longer than the source, so leftover entries would show. Emptying it afterwards
// proves that the two lists share no storage.
TEST(SegAddrList, CopiesReplaceTheEntriesInOrder)
{
    CSegAddrList source("A(1.2),B(3)");
    CSegAddrList target("X,Y,Z");
    target = source;
    EXPECT_EQ(target.GetEntries(), source.GetEntries());
    target.RemoveAll();
    EXPECT_EQ(target.GetCount(), 0u);
    EXPECT_EQ(source.GetCount(), 2u);
}

}  // namespace
