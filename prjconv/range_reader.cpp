// Checking and reading range texts with the segment texts' token readers.
#include "range_reader.h"

#include <cstring>

namespace {

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// One statement at `cursor`: empty, or start "-" end; then its end. Blanks may stand before
// every token.
bool read_statement(const char** cursor, std::uint32_t* start, std::uint32_t* end, bool* is_range)
{
    *is_range = CTextScanner::ReadNumber(cursor, start);
    if (*is_range && !(CTextScanner::ReadMinus(cursor) && CTextScanner::ReadNumber(cursor, end)))
        return false;
    return CTextScanner::ReadStatementEnd(cursor);
}

bool follows_range_syntax(const char* text)
{
    const char* cursor = text;
    CTextScanner::SkipBlanks(&cursor);
    while (*cursor != '\0') {
        std::uint32_t start = 0;
        std::uint32_t end = 0;
        bool is_range = false;
        if (!read_statement(&cursor, &start, &end, &is_range))
            return false;
        // A statement end that is only the end of the text leaves blanks, which this passes.
        CTextScanner::SkipBlanks(&cursor);
    }
    return true;
}

}  // namespace

BOOL CRangeReader::SetText(const char* text)
{
    if (text == nullptr || *text == '\0' || !follows_range_syntax(text))
        return FALSE;
    std::strncpy(Text, text, sizeof Text - 1);
    Text[sizeof Text - 1] = '\0';
    return TRUE;
}

BOOL CRangeReader::GetFirstRange(std::uint32_t& start, std::uint32_t& end)
{
    Position = Text;
    return GetNextRange(start, end);
}

BOOL CRangeReader::GetNextRange(std::uint32_t& start, std::uint32_t& end)
{
    if (Position == nullptr)
        return FALSE;
    SkipBlanks(&Position);
    while (*Position != '\0') {
        std::uint32_t first = 0;
        std::uint32_t last = 0;
        bool is_range = false;
        if (!read_statement(&Position, &first, &last, &is_range))
            break;
        SkipBlanks(&Position);
        if (is_range) {
            start = first;
            end = last;
            return TRUE;
        }
    }
    Position = nullptr;
    return FALSE;
}

CCodeMap map_from_range_text(const std::string& text)
{
    CCodeMap map;
    CRangeReader reader;
    if (!reader.SetText(text.c_str()))
        return map;
    std::uint32_t start = 0;
    std::uint32_t end = 0;
    for (BOOL found = reader.GetFirstRange(start, end); found;
         found = reader.GetNextRange(start, end))
        map.Add(CNote(start, end));
    return map;
}
