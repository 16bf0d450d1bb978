// Line ends of the macro definitions.
#include "defines_text.h"

// Converts line ends in both directions, treating a CR as part of a line end only when an LF
// follows it; a lone CR passes through as ordinary text.
std::string defines_for_edit(std::string_view stored)
{
    std::string edited;
    edited.reserve(stored.size());
    for (std::size_t at = 0; at < stored.size(); ++at)
        if (!(stored[at] == '\r' && at + 1 < stored.size() && stored[at + 1] == '\n'))
            edited += stored[at];
    return edited;
}

std::string defines_for_set(std::string_view edited)
{
    std::string stored;
    // Leaves room for one added CR per eight characters; with shorter lines the string simply
    // grows.
    stored.reserve(edited.size() + edited.size() / 8);
    for (std::size_t at = 0; at < edited.size(); ++at) {
        if (edited[at] == '\r' && at + 1 < edited.size() && edited[at + 1] == '\n')
            continue;   // its LF follows and brings the CR back
        if (edited[at] == '\n')
            stored += '\r';
        stored += edited[at];
    }
    return stored;
}
