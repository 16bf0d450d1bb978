// A well-formed UTF-8 sequence: a lead byte giving the length, then continuation bytes of
// 10xxxxxx each, the second one within the range that excludes overlong forms, surrogates
// and codes above 10FFFFh.
#include "source/utf8_characters.h"

namespace {

struct LeadByte {
    int first, last;           // the lead bytes of this row
    std::size_t length;        // the bytes of the sequence
    int second_low, second_high;   // the range of the byte after the lead
};

constexpr LeadByte kLeadBytes[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

bool is_continuation(int byte) { return byte >= 0x80 && byte <= 0xBF; }

}  // namespace

Utf8Character utf8_character(const std::array<int, 4>& bytes)
{
    const Utf8Character single{bytes[0], 1};
    for (const LeadByte& lead : kLeadBytes) {
        if (bytes[0] < lead.first || bytes[0] > lead.last)
            continue;
        if (bytes[1] < lead.second_low || bytes[1] > lead.second_high)
            return single;
        long code = bytes[0] & (0x7F >> lead.length);
        for (std::size_t i = 1; i < lead.length; ++i) {
            if (!is_continuation(bytes[i]))
                return single;
            code = (code << 6) | (bytes[i] & 0x3F);
        }
        return {code, lead.length};
    }
    return single;
}
