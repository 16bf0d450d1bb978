/*
 * Checks how attribute text becomes entries, what the user is told about bad text, and that
 * assignment copies entries whole. Small builders make the expected entries, setting each value
 * together with its presence bit. A table then pairs each text with its validity and the entries
 * the constructor keeps, and one test runs through all of its rows.
 */
#include "attr_list.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "recording_prompt.h"

// GoogleTest finds this function by argument-dependent lookup, so it stands outside the unnamed
// namespace, beside CAttr. Without it a failed comparison would print the entry's raw bytes.
// std::hex stays in force after the address, so the presence bits are printed in hex too.
void PrintTo(const CAttr& entry, std::ostream* out)
{
    *out << '"' << entry.Name << "\" align " << entry.Alignment << " in-page " << entry.InPage
         << " position " << entry.Position << " zero-page " << entry.ZeroPageKind << " at "
         << std::hex << entry.Address << " presence " << entry.Presence;
}

namespace {

// The other builders start from this one, so a group they do not set keeps what a new CAttr holds.
CAttr named(std::string name)
{
    CAttr attr;
    attr.Name = std::move(name);
    return attr;
}

CAttr aligned(std::string name, std::int32_t alignment)
{
    // The value and its bit are set together, because the expected entry has to match a parsed one
    // in both.
    CAttr attr = named(std::move(name));
    attr.Alignment = alignment;
    attr.Presence = CAttr::kAlignmentGiven;
    return attr;
}

CAttr positioned(std::string name, std::int32_t position)
{
    CAttr attr = named(std::move(name));
    attr.Position = position;
    attr.Presence = CAttr::kPositionGiven;
    return attr;
}

// Three groups are given, so three bits are set: "stack", "inpage" and "at 100h" each account for
// one.
CAttr stack_in_page_at(std::string name, std::uint32_t address)
{
    CAttr attr = named(std::move(name));
    attr.Position = CAttr::STACK;
    attr.InPage = CAttr::INPAGE;
    attr.Address = address;
    attr.Presence = CAttr::kPositionGiven | CAttr::kInPageGiven | CAttr::kAddressGiven;
    return attr;
}

// SEGZERO belongs to the zero-page group and sets no alignment, unlike SEGPAGE, which the table
// expects as an alignment.
CAttr seg_zero_last(std::string name)
{
    CAttr attr = named(std::move(name));
    attr.ZeroPageKind = CAttr::SEGZERO;
    attr.Position = CAttr::LAST;
    attr.Presence = CAttr::kZeroPageGiven | CAttr::kPositionGiven;
    return attr;
}

const struct {
    std::string text;
    bool valid;
    // For invalid text these are the entries before the bad place. "A WORD\r\nB PAGEZERO X" keeps
    // A, while B is lost as a whole because its statement fails at X.
    std::vector<CAttr> entries;   // what the text constructor keeps
} kAttrTextCases[] = {
    // A later keyword of a group replaces the earlier value; only given groups have their bit.
    {"X BYTE WORD", true, {aligned("X", CAttr::WORD)}},
    {"X AT", false, {}},
    {"X, BYTE", false, {}},                                   // a comma separates nothing here
    {"A STACK\n\nB SEGPAGE", true, {positioned("A", CAttr::STACK), aligned("B", CAttr::SEGPAGE)}},
    {"BYTE WORD", true, {aligned("BYTE", CAttr::WORD)}},      // a keyword serves as a name
    {"?STACK stack inpage at 100h", true, {stack_in_page_at("?STACK", 0x100)}},
    {"S SEGZERO LAST;T PAGE", true, {seg_zero_last("S"), aligned("T", CAttr::PAGE)}},
    {"S bit", true, {aligned("S", CAttr::BIT)}},
    {"A WORD\r\nB PAGEZERO X", false, {aligned("A", CAttr::WORD)}},
    {"A PAGES", false, {}},
    {"\n\n;  \n", true, {}},
    {"", true, {}},
    {"A\tMEMPAGE   ", true, {aligned("A", CAttr::MEMPAGE)}},
};

TEST(AttrList, TextGivesTheStatedEntriesPresenceBitsAndValidity)
{
    for (const auto& c : kAttrTextCases) {
        // All cases share one test, so the trace is what tells which text failed.
        SCOPED_TRACE(c.text);
        CAttrList list(c.text);
        EXPECT_EQ(list.GetEntries(), c.entries);
        EXPECT_EQ(list.IsValidText(c.text), c.valid);
    }
}

TEST(AttrList, ValidateTextWarnsOnceWithNoIcon)
{
    CAttrList list;
    RecordingPrompt prompt;
    EXPECT_TRUE(list.ValidateText("A WORD", prompt));
    EXPECT_TRUE(prompt.shown.empty());

    // The text breaks at the comma, yet the user gets a single message for the whole of it.
    EXPECT_FALSE(list.ValidateText("A WORD, B; C D", prompt));
    // This has to be an ASSERT: the next lines index shown[0], which does not exist if nothing was
    // shown.
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Invalid input data!Please, try again.");
    // The segment location list shows the same text with the exclamation icon, so the two lists
    // differ here.
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::None);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);
}

TEST(AttrList, CopiesKeepEveryFieldAndBit)
{
    CAttrList source("A SEGZERO LAST AT 0FFh\nB INSEGPAGE");
    // The target starts with an entry of its own, so the count of 2 below also proves that
    // assignment replaces and does not append, which would give 3.
    CAttrList target("Z BIT");
    target = source;
    EXPECT_EQ(target.GetEntries(), source.GetEntries());
    ASSERT_EQ(target.GetCount(), 2u);
    // These two fields are read directly, so the check does not rest on the entries' comparison
    // alone. 0FFh in the text has to arrive as 0xFF.
    EXPECT_EQ(target.GetEntries()[0].ZeroPageKind, CAttr::SEGZERO);
    EXPECT_EQ(target.GetEntries()[0].Address, 0xFFu);
}

}  // namespace
