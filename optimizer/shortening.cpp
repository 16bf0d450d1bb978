// "mov.b r0,#3" becomes "movS.b r0,#3": the line grows by one character and keeps the rest
// of its spelling.
#include "shortening.h"

namespace optimizer {

namespace {

bool is_mov_at(const std::string& text, std::size_t at)
{
    static const char kLetters[] = {'M', 'O', 'V'};
    for (std::size_t i = 0; i < 3; ++i) {
        char c = text[at + i];
        if (c != kLetters[i] && c != kLetters[i] + ('a' - 'A'))
            return false;
    }
    return true;
}

}  // namespace

std::string shortened_text(const std::string& text)
{
    for (std::size_t at = 0; at + 3 < text.size(); ++at) {
        bool starts_word = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t' ||
                           text[at - 1] == ':';
        char after = text[at + 3];
        bool ends_word = after == ' ' || after == '\t' || after == '.';
        if (starts_word && ends_word && is_mov_at(text, at)) {
            std::string result = text;
            result.insert(at + 3, 1, 'S');
            return result;
        }
    }
    return text;
}

}  // namespace optimizer
