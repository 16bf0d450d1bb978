// The token readers of the text scanner, all but the number reader.
#include "text_scanner.h"

#include "scanner_chars.h"

using namespace scanner_chars;

namespace {

bool IsValidCursor(const char** cursor)
{
    return cursor != nullptr && *cursor != nullptr;
}

const char* PastBlanks(const char* p)
{
    while (IsBlank(*p))
        ++p;
    return p;
}

bool IsIdentifierStart(char c) { return IsLetter(c) || c == '_' || c == '?'; }
bool IsIdentifierPart(char c) { return IsIdentifierStart(c) || IsDigit(c); }

bool IsWordCharacter(char c)
{
    if (IsLetter(c) || IsDigit(c))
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
const char* PastEscape(const char* backslash)
{
    return backslash[1] == '\0' ? backslash + 1 : backslash + 2;
}

// Passes a quoted part that starts at `quote`: everything up to and including the next double
// quote, or up to the end of the text when none follows.
const char* PastQuotedPart(const char* quote)
{
    const char* p = quote + 1;
    while (*p != '\0' && *p != '"')
        p = *p == '\\' ? PastEscape(p) : p + 1;
    return *p == '"' ? p + 1 : p;
}

}  // namespace

bool CTextScanner::SkipBlanks(const char** cursor)
{
    if (!IsValidCursor(cursor))
        return false;
    *cursor = PastBlanks(*cursor);
    return true;
}

bool CTextScanner::ReadIdentifier(const char** cursor)
{
    if (!IsValidCursor(cursor))
        return false;
    const char* p = PastBlanks(*cursor);
    if (*p == '\0')
        return true;  // an empty identifier; the blanks stay for the caller
    if (!IsIdentifierStart(*p))
        return false;
    ++p;
    while (IsIdentifierPart(*p))
        ++p;
    *cursor = p;
    return true;
}

bool CTextScanner::ReadWord(const char** cursor)
{
    if (!IsValidCursor(cursor))
        return false;
    const char* start = PastBlanks(*cursor);
    const char* p = start;
    while (IsWordCharacter(*p)) {
        if (*p == '"')
            p = PastQuotedPart(p);
        else if (*p == '\\')
            p = PastEscape(p);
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
    if (!IsValidCursor(cursor))
        return false;
    const char* p = PastBlanks(*cursor);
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
    if (!IsValidCursor(cursor))
        return false;
    const char* p = PastBlanks(*cursor);
    if (*p != wanted)
        return false;
    *cursor = p + 1;
    return true;
}

bool CTextScanner::ReadKeyword(const char** cursor, std::string_view keyword)
{
    if (!IsValidCursor(cursor))
        return false;
    const char* p = PastBlanks(*cursor);
    for (char k : keyword) {
        // The keyword is in upper case; a terminator never equals one of its letters, so the
        // loop stops there at the latest.
        if (ToLower(*p) != ToLower(k))
            return false;
        ++p;
    }
    if (IsLetter(*p))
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
