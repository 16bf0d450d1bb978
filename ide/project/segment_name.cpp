// Segment names: the character rules.
#include "segment_name.h"

namespace {

bool is_letter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool starts_name(char c)
{
    return is_letter(c) || c == '_' || c == '?';
}

bool continues_name(char c)
{
    return starts_name(c) || (c >= '0' && c <= '9');
}

}  // namespace

bool IsValidSegmentName(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    // Empty or all-blank text ends here. The length test comes first, so text[at] is never read
    // past the end.
    if (at == text.size() || !starts_name(text[at]))
        return false;
    // Only leading blanks are skipped, so " ?CODE" passes while "?CODE " fails on its last
    // character.
    for (++at; at < text.size(); ++at)
        if (!continues_name(text[at]))
            return false;
    return true;
}
