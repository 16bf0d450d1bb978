// The escape sequences of character constants and string literals, read from the characters
// after the backslash. An octal escape takes up to three octal digits and a hexadecimal one
// every hexadecimal digit after its x; the value must fit the character it stands for, an
// unsigned char or, in a wide constant or literal, a wide character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

struct EscapeSequence {
    std::size_t length = 0;     // the characters after the backslash it takes; 0 for none
    uint32_t value = 0;         // a value too large for its character keeps its low bits here
    bool out_of_range = false;  // the value does not fit the character
};

// The i-th character after the backslash; -1 past the end of the text.
using CharacterAhead = std::function<int(std::size_t)>;

// The escape sequence that `ahead` begins: a named one (\n, \", \? ...), an octal or a
// hexadecimal one. A length of 0 when it is none of them: another character, or an x that no
// hexadecimal digit follows.
EscapeSequence read_escape_sequence(const CharacterAhead& ahead, bool wide);
