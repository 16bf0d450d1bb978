// The address texts and the list texts of the linker page.
#include "linker_texts.h"

#include <cstdio>
#include <initializer_list>

namespace {

// Converts between the linker page's texts and their values: addresses are checked and read, and
// segment and attribute lists are written out. An address has to pass IsValidHexAddress before
// hex_address_value reads it, since the check also puts it in upper case, which the reader
// expects. The list writers format one entry at a time and put separators between entries, so an
// empty list gives an empty text.
constexpr std::size_t kLongestAddress = 7;   // six digits and "H"

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

char to_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string lower_hex(std::uint32_t value)
{
    // Room for eight digits, the most a 32-bit value needs, and the closing null.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%x", unsigned(value));
    return digits;
}

std::string format_location(const CAddr& entry)
{
    std::string text = entry.Name;
    if (entry.Start == 0 && entry.End == 0)
        return text;
    text += "(" + lower_hex(entry.Start) + "h";
    // An end of 0 counts as not given: start 1000h alone gives "(1000h)", while start 0 with end
    // 7fh gives "(0h.7fh)".
    if (entry.End != 0)
        text += "." + lower_hex(entry.End) + "h";
    return text + ")";
}

const char* word_of(std::int32_t code, std::initializer_list<const char*> words, int first)
{
    // Maps a code to its word, counting from first. With first 1, code 1 gives the first word, and
    // code 0 gives index -1 and so an empty text.
    const int index = code - first;
    if (index < 0 || index >= int(words.size()))
        return "";
    return words.begin()[index];
}

std::string format_attributes(const CAttr& entry)
{
    std::string text = entry.Name;
    if (entry.Presence & CAttr::kAlignmentGiven)
        text += word_of(entry.Alignment,
                        {" BIT", " BYTE", " WORD", " PARA", " PAGE", " MEMPAGE", " SEGPAGE"}, 0);
    if (entry.Presence & CAttr::kInPageGiven)
        text += word_of(entry.InPage, {" INPARA", " INPAGE", " INMEMPAGE", " INSEGPAGE"}, 1);
    if (entry.Presence & CAttr::kPositionGiven)
        text += word_of(entry.Position, {" FIRST", " LAST", " STACK"}, 1);
    if (entry.Presence & CAttr::kZeroPageGiven)
        text += entry.ZeroPageKind == CAttr::SEGZERO ? " SEGZERO" : " PAGEZERO";
    if (entry.Presence & CAttr::kAddressGiven)
        text += " AT " + lower_hex(entry.Address) + "h";
    return text;
}

}  // namespace

std::uint32_t hex_address_value(const std::string& text)
{
    std::uint32_t value = 0;
    for (char c : text) {
        if (c == 'H')
            break;
        // "1FFH" goes through 1, 31 and 511. Six digits at most reach FFFFFF, well within 32 bits.
        value = value * 16 + std::uint32_t(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    return value;
}

bool IsValidHexAddress(std::string& text)
{
    for (char& c : text)
        c = to_upper(c);
    // The test for empty comes first because back() needs at least one character.
    if (text.empty() || text.size() > kLongestAddress || text.back() != 'H')
        return false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (!is_hex_digit(text[i]))
            return false;
    return true;
}

std::string FormatSegAddrList(const CSegAddrList& list)
{
    std::string text;
    bool first = true;
    for (const CAddr& entry : list.GetEntries()) {
        if (!first)
            text += ",";
        text += format_location(entry);
        first = false;
    }
    return text;
}

std::string FormatAttrList(const CAttrList& list)
{
    std::string text;
    bool first = true;
    for (const CAttr& entry : list.GetEntries()) {
        if (!first)
            text += "\n";   // a line break ends each statement, so each stands on its own line
        text += format_attributes(entry);
        first = false;
    }
    return text;
}
