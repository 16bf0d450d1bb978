// Parsing segment location text. The text is a sequence of items, each a name with an optional
// "(start)" or "(start.end)" or "()", or nothing at all, ended by a separator: "," or a
// statement end. The last item may end at the end of the text.
#include "seg_addr_list.h"

#include <optional>

#include "segment_text_message.h"

namespace {

bool read_separator(const char** cursor)
{
    return CTextScanner::ReadComma(cursor) || CTextScanner::ReadStatementEnd(cursor);
}

// After "(": nothing, a start, or a start, "." and an end; then ")".
bool read_range(const char** cursor, CAddr& entry)
{
    std::uint32_t start = 0;
    if (CTextScanner::ReadNumber(cursor, &start)) {
        entry.Start = start;
        if (**cursor == '.') {
            ++*cursor;
            std::uint32_t end = 0;
            if (!CTextScanner::ReadNumber(cursor, &end))
                return false;
            entry.End = end;
        }
    }
    return CTextScanner::ReadRightParen(cursor);
}

// One item from a place that holds no blank; none when the text leaves the syntax there.
std::optional<CAddr> read_item(const char** cursor)
{
    CAddr entry;
    const char* name_start = *cursor;
    if (CTextScanner::ReadIdentifier(cursor)) {
        entry.Name.assign(name_start, *cursor);
        if (**cursor == '\0')
            return entry;
        if (CTextScanner::ReadLeftParen(cursor) && !read_range(cursor, entry))
            return std::nullopt;
    }
    if (!read_separator(cursor))
        return std::nullopt;
    CTextScanner::SkipBlanks(cursor);
    return entry;
}

// Appends the items of the text to `entries` up to the first place that leaves the syntax;
// true when the whole text was read.
bool parse_segment_text(const char* text, std::vector<CAddr>& entries)
{
    const char* cursor = text;
    CTextScanner::SkipBlanks(&cursor);
    while (*cursor != '\0') {
        std::optional<CAddr> entry = read_item(&cursor);
        if (!entry)
            return false;
        entries.push_back(*entry);
    }
    return true;
}

}  // namespace

CSegAddrList::CSegAddrList(std::string text)
{
    parse_segment_text(text.c_str(), Entries);
}

bool CSegAddrList::IsValidText(const std::string& text) const
{
    std::vector<CAddr> ignored;
    return parse_segment_text(text.c_str(), ignored);
}

bool CSegAddrList::ValidateText(const std::string& text, UserPrompt& prompt) const
{
    if (IsValidText(text))
        return true;
    prompt.Show(kInvalidSegmentText, PromptIcon::Exclamation, PromptButtons::Ok);
    return false;
}
