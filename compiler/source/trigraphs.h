// Translation phase 1 of C for a source read without the preprocessor: the nine trigraphs
// ("??=" for "#" and so on) are replaced before anything else looks at the text. A source the
// preprocessor wrote has had them replaced there already.
#pragma once

#include <string>

// Replaces each trigraph of `line` by its character, left to right; a "??" that begins none
// stays as it is ("???=" is "?#").
void replace_trigraphs(std::string& line);
