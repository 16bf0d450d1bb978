// The token readers of the text scanner, all but the number reader.
#include "text_scanner.h"

#include "ascii_chars.h"

using namespace ascii;

namespace {

bool is_valid_cursor(const char** cursor)
{
    return cursor != nullptr && *cursor != nullptr;
}

const char* past_blanks(const char* p)
{
    while (is_blank(*p))
        ++p;
    return p;
}

bool is_identifier_start(char c) { return is_letter(c) || c == '_' || c == '?'; }
bool is_identifier_part(char c) { return is_identifier_start(c) || is_digit(c); }

bool is_word_character(char c)
{
    if (is_letter(c) || is_digit(c))
        return true;
    switch (c) {
    case '$': case '%': case '&': case '*': case '(': case ')': case '-':
    case '=': case '+': case '_': case '"': case '\\': case '?':
        return true;
    default:
        return false;
    }
}

// Passes a backslash and the character it escapes. A backslash that ends the text is taken
// alone: the terminator belongs to no word.
const char* past_escape(const char* backslash)
{
    return backslash[1] == '\0' ? backslash + 1 : backslash + 2;
}

// Passes a quoted part that starts at `quote`: everything up to and including the next double
// quote, or up to the end of the text when none follows.
const char* past_quoted_part(const char* quote)
{
    const char* p = quote + 1;
    while (*p != '\0' && *p != '"')
        p = *p == '\\' ? past_escape(p) : p + 1;
    return *p == '"' ? p + 1 : p;
}

}  // namespace

bool CTextScanner::SkipBlanks(const char** cursor)
{
    if (!is_valid_cursor(cursor))
        return false;
    *cursor = past_blanks(*cursor);
    return true;
}

bool CTextScanner::ReadIdentifier(const char** cursor)
{
    if (!is_valid_cursor(cursor))
        return false;
    const char* p = past_blanks(*cursor);
    if (*p == '\0')
        return true;  // an empty identifier; the blanks stay for the caller
    if (!is_identifier_start(*p))
        return false;
    ++p;
    while (is_identifier_part(*p))
        ++p;
    *cursor = p;
    return true;
}

bool CTextScanner::ReadWord(const char** cursor)
{
    if (!is_valid_cursor(cursor))
        return false;
    const char* start = past_blanks(*cursor);
    const char* p = start;
    while (is_word_character(*p)) {
        if (*p == '"')
            p = past_quoted_part(p);
        else if (*p == '\\')
            p = past_escape(p);
        else
            ++p;
    }
    if (p == start)
        return false;
    *cursor = p;
    return true;
}

bool CTextScanner::ReadStatementEnd(const char** cursor)
{
    if (!is_valid_cursor(cursor))
        return false;
    const char* p = past_blanks(*cursor);
    switch (*p) {
    case '\0':
        return true;  // the end of the text ends the last statement; the blanks stay
    case ';':
    case '\n':
        *cursor = p + 1;
        return true;
    case '\r':
        *cursor = p[1] == '\n' ? p + 2 : p + 1;
        return true;
    default:
        return false;
    }
}

bool CTextScanner::ReadCharacter(const char** cursor, char wanted)
{
    if (!is_valid_cursor(cursor))
        return false;
    const char* p = past_blanks(*cursor);
    if (*p != wanted)
        return false;
    *cursor = p + 1;
    return true;
}

bool CTextScanner::ReadKeyword(const char** cursor, std::string_view keyword)
{
    if (!is_valid_cursor(cursor))
        return false;
    const char* p = past_blanks(*cursor);
    for (char k : keyword) {
        // The keyword is in upper case; a terminator never equals one of its letters, so the
        // loop stops there at the latest.
        if (to_lower(*p) != to_lower(k))
            return false;
        ++p;
    }
    if (is_letter(*p))
        return false;
    *cursor = p;
    return true;
}

bool CTextScanner::ReadEqual(const char** cursor) { return ReadCharacter(cursor, '='); }
bool CTextScanner::ReadMinus(const char** cursor) { return ReadCharacter(cursor, '-'); }
bool CTextScanner::ReadLeftParen(const char** cursor) { return ReadCharacter(cursor, '('); }
bool CTextScanner::ReadRightParen(const char** cursor) { return ReadCharacter(cursor, ')'); }
bool CTextScanner::ReadComma(const char** cursor) { return ReadCharacter(cursor, ','); }

bool CTextScanner::ReadKeywordAT(const char** cursor) { return ReadKeyword(cursor, "AT"); }
bool CTextScanner::ReadKeywordBIT(const char** cursor) { return ReadKeyword(cursor, "BIT"); }
bool CTextScanner::ReadKeywordBYTE(const char** cursor) { return ReadKeyword(cursor, "BYTE"); }
bool CTextScanner::ReadKeywordWORD(const char** cursor) { return ReadKeyword(cursor, "WORD"); }
bool CTextScanner::ReadKeywordPARA(const char** cursor) { return ReadKeyword(cursor, "PARA"); }
bool CTextScanner::ReadKeywordPAGE(const char** cursor) { return ReadKeyword(cursor, "PAGE"); }
bool CTextScanner::ReadKeywordMEMPAGE(const char** cursor)
{
    return ReadKeyword(cursor, "MEMPAGE");
}
bool CTextScanner::ReadKeywordSEGPAGE(const char** cursor)
{
    return ReadKeyword(cursor, "SEGPAGE");
}
bool CTextScanner::ReadKeywordINPARA(const char** cursor)
{
    return ReadKeyword(cursor, "INPARA");
}
bool CTextScanner::ReadKeywordINPAGE(const char** cursor)
{
    return ReadKeyword(cursor, "INPAGE");
}
bool CTextScanner::ReadKeywordINMEMPAGE(const char** cursor)
{
    return ReadKeyword(cursor, "INMEMPAGE");
}
bool CTextScanner::ReadKeywordINSEGPAGE(const char** cursor)
{
    return ReadKeyword(cursor, "INSEGPAGE");
}
bool CTextScanner::ReadKeywordPAGEZERO(const char** cursor)
{
    return ReadKeyword(cursor, "PAGEZERO");
}
bool CTextScanner::ReadKeywordSEGZERO(const char** cursor)
{
    return ReadKeyword(cursor, "SEGZERO");
}
bool CTextScanner::ReadKeywordFIRST(const char** cursor) { return ReadKeyword(cursor, "FIRST"); }
bool CTextScanner::ReadKeywordLAST(const char** cursor) { return ReadKeyword(cursor, "LAST"); }
bool CTextScanner::ReadKeywordSTACK(const char** cursor) { return ReadKeyword(cursor, "STACK"); }
