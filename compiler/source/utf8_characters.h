// The characters of wide literals: a source is read as UTF-8, so a character of L'...' or
// L"..." may take several bytes of the text, and its code is the wide character's value.
#pragma once

#include <array>
#include <cstddef>

// A character as the text writes it: its code and the number of bytes that hold it (1 to 4).
struct Utf8Character {
    long code;
    std::size_t length;
};

// The largest code a wide character (an int) holds.
inline constexpr long kWideCharacterMax = 0xFFFF;

// The character whose bytes begin with `bytes` (each 0 to 255, or -1 past the text's end). A
// byte that begins no well-formed UTF-8 sequence is a character by itself, whose code is the
// byte's value, so a source written in a single-byte code page reads as it did before.
Utf8Character utf8_character(const std::array<int, 4>& bytes);
