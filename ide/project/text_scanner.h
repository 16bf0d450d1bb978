// Token readers over a NUL-terminated single-byte text, for the segment location and attribute
// texts the user types on the linker pages. The scanner knows no grammar: each reader tries
// one kind of token at a cursor, and the caller decides what to try next and what a failure
// means.
//
// Every reader takes the cursor (a pointer to the position in the text), passes over blanks
// and, when it recognises its token, moves the cursor past it and answers true. On failure the
// cursor stays where it was, unless a reader says otherwise. A null cursor, or a cursor that
// holds a null pointer, gives false. Blanks are the space and the tab only; letters are the
// ASCII letters only. No reader writes into the text, and none reads past its terminator.
#pragma once

#include <cstdint>
#include <string_view>

class CTextScanner {
public:
    // The readers keep the order in which the lists and the converter know them. No class built
    // on the scanner replaces one, so they are plain functions rather than virtual ones.

    // A letter, "_" or "?" followed by letters, digits, "_" and "?". When only blanks are left
    // before the end of the text this is an empty identifier: true, the cursor unchanged.
    static bool ReadIdentifier(const char** cursor);
    static bool ReadEqual(const char** cursor);
    // A word of letters, digits and $ % & * ( ) - = + _ " \ ?; a double quote opens a part in
    // which everything up to the next double quote is taken, and a backslash takes the
    // character after it.
    static bool ReadWord(const char** cursor);
    // ";" or a line feed, or a carriage return with the line feed that directly follows it.
    // The end of the text is a statement end too: when only blanks are left the answer is true
    // and the cursor stays where it was.
    static bool ReadStatementEnd(const char** cursor);
    static bool SkipBlanks(const char** cursor);
    // A number: "0x" and hexadecimal digits, or the longest of the leading-zero octal, decimal
    // and suffixed (h, d, o, b) forms. `value` may be null; too large a number gives
    // 0xFFFFFFFF. After "0x" with no digit the answer is false, yet the cursor has passed the
    // prefix.
    static bool ReadNumber(const char** cursor, std::uint32_t* value);
    static bool ReadMinus(const char** cursor);
    static bool ReadLeftParen(const char** cursor);
    static bool ReadRightParen(const char** cursor);
    static bool ReadComma(const char** cursor);

    // Keywords, in any mix of case, when no letter follows them: a digit, "_", a blank, a
    // punctuation character or the end of the text may.
    static bool ReadKeywordAT(const char** cursor);
    static bool ReadKeywordBIT(const char** cursor);
    static bool ReadKeywordBYTE(const char** cursor);
    static bool ReadKeywordWORD(const char** cursor);
    static bool ReadKeywordPARA(const char** cursor);
    static bool ReadKeywordPAGE(const char** cursor);
    static bool ReadKeywordMEMPAGE(const char** cursor);
    static bool ReadKeywordSEGPAGE(const char** cursor);
    static bool ReadKeywordINPARA(const char** cursor);
    static bool ReadKeywordINPAGE(const char** cursor);
    static bool ReadKeywordINMEMPAGE(const char** cursor);
    static bool ReadKeywordINSEGPAGE(const char** cursor);
    static bool ReadKeywordPAGEZERO(const char** cursor);
    static bool ReadKeywordSEGZERO(const char** cursor);
    static bool ReadKeywordFIRST(const char** cursor);
    static bool ReadKeywordLAST(const char** cursor);
    static bool ReadKeywordSTACK(const char** cursor);

private:
    static bool ReadCharacter(const char** cursor, char wanted);
    static bool ReadKeyword(const char** cursor, std::string_view keyword);
};
