// The characters of wide literals read as UTF-8: each length of sequence, and the byte
// sequences that are no UTF-8, whose first byte is then a character by itself.
#include <gtest/gtest.h>

#include "source/utf8_characters.h"

namespace {

TEST(Utf8Characters, CodeAndLengthOfEachSequence)
{
    const struct {
        const char* what;
        std::array<int, 4> bytes;
        long code;
        std::size_t length;
    } kCases[] = {
        {"an ASCII character", {'A', 0xC3, 0x84, -1}, 'A', 1},
        {"two bytes", {0xC3, 0x84, 'x', -1}, 0xC4, 2},
        {"the least of two bytes", {0xC2, 0x80, -1, -1}, 0x80, 2},
        {"three bytes", {0xE2, 0x82, 0xAC, 'x'}, 0x20AC, 3},
        {"the greatest of three bytes", {0xEF, 0xBF, 0xBF, -1}, 0xFFFF, 3},
        {"four bytes", {0xF0, 0x9F, 0x98, 0x80}, 0x1F600, 4},
        {"the greatest code", {0xF4, 0x8F, 0xBF, 0xBF}, 0x10FFFF, 4},
        // No UTF-8: the first byte stands for itself.
        {"a byte of a single-byte code page", {0xC4, '\'', -1, -1}, 0xC4, 1},
        {"a continuation byte first", {0x84, 0x84, -1, -1}, 0x84, 1},
        {"an overlong two-byte form", {0xC1, 0x81, -1, -1}, 0xC1, 1},
        {"an overlong three-byte form", {0xE0, 0x9F, 0xBF, -1}, 0xE0, 1},
        {"a surrogate", {0xED, 0xA0, 0x80, -1}, 0xED, 1},
        {"beyond the greatest code", {0xF4, 0x90, 0x80, 0x80}, 0xF4, 1},
        {"a sequence cut short", {0xE2, 0x82, '\'', -1}, 0xE2, 1},
        {"a sequence at the text's end", {0xC3, -1, -1, -1}, 0xC3, 1},
        {"a byte that begins nothing", {0xFF, 0x80, 0x80, 0x80}, 0xFF, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        Utf8Character character = utf8_character(c.bytes);
        EXPECT_EQ(character.code, c.code);
        EXPECT_EQ(character.length, c.length);
    }
}

}  // namespace
