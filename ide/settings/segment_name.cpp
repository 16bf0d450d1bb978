// Segment names: the character rules and the replacement of bad names by their defaults.
#include "segment_name.h"

namespace {

// Checks segment names and puts defaults in place of bad ones. checked_segment_names runs
// IsValidSegmentName on each slot, which builds on the character tests here; these compare plain
// ASCII ranges, so accented letters fail.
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

// Blanks are skipped only in front: " ?CODE" passes, "CODE 1" and "CODE " fail, as does "1CODE"
// for its first character.
bool IsValidSegmentName(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    // The end test comes first, so empty or all-blank text is refused without reading past its
    // end.
    if (at == text.size() || !starts_name(text[at]))
        return false;
    for (++at; at < text.size(); ++at)
        if (!continues_name(text[at]))
            return false;
    return true;
}

const SegmentNames& default_segment_names()
{
    // Must keep the storing order, because a bad name is replaced by the entry at its own slot.
    static const SegmentNames kDefaults = {"?CODE", "?DATA", "?BDATA", "?DDATA", "?XDATA",
                                           "?BIT", "?BSS", "?FARCODE", "?FARDATA", "?TEXT"};
    return kDefaults;
}

SegmentNames checked_segment_names(const SegmentNames& typed, UserPrompt& prompt)
{
    SegmentNames stored;
    for (std::size_t slot = 0; slot < typed.size(); ++slot) {
        if (IsValidSegmentName(typed[slot])) {
            // Kept exactly as typed, leading blanks included.
            stored[slot] = typed[slot];
            continue;
        }
        // Shown once per bad slot, so three bad names give three messages.
        prompt.Show(kInvalidSegmentNameMessage + typed[slot], PromptIcon::Exclamation,
                    PromptButtons::Ok);
        stored[slot] = default_segment_names()[slot];
    }
    return stored;
}
