// The nine trigraphs of C.
#include "source/trigraphs.h"

#include <string_view>
#include <utility>

namespace {

// The character each trigraph stands for, by the character after its "??"; 0 for none.
char trigraph_character(char third)
{
    constexpr std::string_view kThird = "=()/'<!>-";
    constexpr std::string_view kStandsFor = "#[]\\^{|}~";
    std::size_t at = kThird.find(third);
    return at == std::string_view::npos ? '\0' : kStandsFor[at];
}

}  // namespace

void replace_trigraphs(std::string& line)
{
    std::size_t at = line.find("??");
    if (at == std::string::npos)
        return;
    std::string replaced = line.substr(0, at);
    while (at < line.size()) {
        char stands_for = at + 2 < line.size() && line[at] == '?' && line[at + 1] == '?'
                              ? trigraph_character(line[at + 2])
                              : '\0';
        if (stands_for != '\0') {
            replaced += stands_for;
            at += 3;
        } else {
            replaced += line[at++];
        }
    }
    line = std::move(replaced);
}
