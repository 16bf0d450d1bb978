// Parsing segment attribute text. Statements are separated by statement ends only (a comma is
// no separator here); each is empty or a name followed by attribute keywords, AT with a number
// among them. A keyword may itself be a name: "BYTE WORD" is the segment BYTE aligned to WORD.
#include "attr_list.h"

#include <array>
#include <optional>

#include "segment_text_message.h"

namespace {

enum class AttrGroup { Alignment, InPage, ZeroPage, Position, Address };

struct AttrKeyword {
    bool (*read)(const char**);
    AttrGroup group;
    std::uint32_t code;   // the value the keyword gives its group's field
};

// Tried in this order after a name, over and over, until none matches.
const std::array<AttrKeyword, 17> kAttrKeywords = {{
    {CTextScanner::ReadKeywordBIT, AttrGroup::Alignment, CAttr::BIT},
    {CTextScanner::ReadKeywordBYTE, AttrGroup::Alignment, CAttr::BYTE},
    {CTextScanner::ReadKeywordWORD, AttrGroup::Alignment, CAttr::WORD},
    {CTextScanner::ReadKeywordPARA, AttrGroup::Alignment, CAttr::PARA},
    {CTextScanner::ReadKeywordPAGE, AttrGroup::Alignment, CAttr::PAGE},
    {CTextScanner::ReadKeywordMEMPAGE, AttrGroup::Alignment, CAttr::MEMPAGE},
    {CTextScanner::ReadKeywordSEGPAGE, AttrGroup::Alignment, CAttr::SEGPAGE},
    {CTextScanner::ReadKeywordINPARA, AttrGroup::InPage, CAttr::INPARA},
    {CTextScanner::ReadKeywordINPAGE, AttrGroup::InPage, CAttr::INPAGE},
    {CTextScanner::ReadKeywordINMEMPAGE, AttrGroup::InPage, CAttr::INMEMPAGE},
    {CTextScanner::ReadKeywordINSEGPAGE, AttrGroup::InPage, CAttr::INSEGPAGE},
    {CTextScanner::ReadKeywordPAGEZERO, AttrGroup::ZeroPage, CAttr::PAGEZERO},
    {CTextScanner::ReadKeywordSEGZERO, AttrGroup::ZeroPage, CAttr::SEGZERO},
    {CTextScanner::ReadKeywordFIRST, AttrGroup::Position, CAttr::FIRST},
    {CTextScanner::ReadKeywordLAST, AttrGroup::Position, CAttr::LAST},
    {CTextScanner::ReadKeywordSTACK, AttrGroup::Position, CAttr::STACK},
    {CTextScanner::ReadKeywordAT, AttrGroup::Address, 0},   // the address follows
}};

void apply_keyword(const AttrKeyword& keyword, CAttr& entry)
{
    switch (keyword.group) {
    case AttrGroup::Alignment:
        entry.Alignment = std::int32_t(keyword.code);
        entry.Presence |= CAttr::kAlignmentGiven;
        break;
    case AttrGroup::InPage:
        entry.InPage = std::int32_t(keyword.code);
        entry.Presence |= CAttr::kInPageGiven;
        break;
    case AttrGroup::ZeroPage:
        entry.ZeroPageKind = keyword.code & 1u;
        entry.Presence |= CAttr::kZeroPageGiven;
        break;
    case AttrGroup::Position:
        entry.Position = std::int32_t(keyword.code);
        entry.Presence |= CAttr::kPositionGiven;
        break;
    case AttrGroup::Address:
        entry.Presence |= CAttr::kAddressGiven;
        break;
    }
}

const AttrKeyword* read_attr_keyword(const char** cursor)
{
    for (const AttrKeyword& keyword : kAttrKeywords)
        if (keyword.read(cursor))
            return &keyword;
    return nullptr;
}

// The attributes after a name, up to the first place where no keyword stands; false when AT
// lacks its number.
bool read_attributes(const char** cursor, CAttr& entry)
{
    while (const AttrKeyword* keyword = read_attr_keyword(cursor)) {
        if (keyword->group == AttrGroup::Address &&
            !CTextScanner::ReadNumber(cursor, &entry.Address))
            return false;
        apply_keyword(*keyword, entry);
    }
    return true;
}

// One statement from a place that holds no blank, with the statement end after it. Gives
// false when the text leaves the syntax, else true and the entry when the statement named one.
bool read_statement(const char** cursor, std::optional<CAttr>& entry)
{
    const char* name_start = *cursor;
    if (CTextScanner::ReadIdentifier(cursor)) {
        entry.emplace();
        entry->Name.assign(name_start, *cursor);
        if (!read_attributes(cursor, *entry))
            return false;
    }
    if (!CTextScanner::ReadStatementEnd(cursor))
        return false;
    CTextScanner::SkipBlanks(cursor);
    return true;
}

// Appends the entries of the text to `entries` up to the first place that leaves the syntax;
// true when the whole text was read.
bool parse_attr_text(const char* text, std::vector<CAttr>& entries)
{
    const char* cursor = text;
    CTextScanner::SkipBlanks(&cursor);
    while (*cursor != '\0') {
        std::optional<CAttr> entry;
        if (!read_statement(&cursor, entry))
            return false;
        if (entry)
            entries.push_back(*entry);
    }
    return true;
}

}  // namespace

CAttrList::CAttrList(std::string text)
{
    parse_attr_text(text.c_str(), Entries);
}

bool CAttrList::IsValidText(const std::string& text) const
{
    std::vector<CAttr> ignored;
    return parse_attr_text(text.c_str(), ignored);
}

bool CAttrList::ValidateText(const std::string& text, UserPrompt& prompt) const
{
    if (IsValidText(text))
        return true;
    prompt.Show(kInvalidSegmentText, PromptIcon::None, PromptButtons::Ok);
    return false;
}
