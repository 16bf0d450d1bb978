// Colouring of C and Embedded C++ source lines. A line is coloured from the state the previous
// line left behind, and gives the state for the next one; the colour blocks it returns each run
// from their start to the next block's start or to the end of the line.
#pragma once

#include <cstdint>
#include <vector>

#include <QString>
#include <QStringView>

// State bits carried from line to line; the first line of a file starts with 0.
inline constexpr std::uint32_t kColorLineComment = 0x01;
inline constexpr std::uint32_t kColorPreprocessor = 0x02;
inline constexpr std::uint32_t kColorBlockComment = 0x04;
inline constexpr std::uint32_t kColorString = 0x08;
inline constexpr std::uint32_t kColorCharacter = 0x10;

// Items of the editor's colour scheme the colouring uses.
inline constexpr int kColourNormalText = 2;
inline constexpr int kColourKeyword = 6;
inline constexpr int kColourComment = 7;
inline constexpr int kColourNumber = 8;
inline constexpr int kColourString = 10;
inline constexpr int kColourPreprocessor = 11;

struct ColorBlock {
    int start = 0;    // character index within the line
    int colour = 0;   // colour scheme item
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

struct ColorizedLine {
    std::uint32_t state = 0;          // the state the next line starts with
    std::vector<ColorBlock> blocks;   // in increasing order of start
};

// Whether the editor colours the file: ".cpp", ".hpp", ".c" and ".h", in any case.
bool IsCSourceFile(const QString& path);

// Colours one line of the file at `path`, starting in `state`. Without `want_blocks` only the
// state is worked out (words are then not classified), and it is the same state either way.
// A file that is not a C source keeps its state and gets no blocks.
ColorizedLine ColorizeLine(const QString& path, std::uint32_t state, const QString& line,
                           bool want_blocks);

// Whether the word is one of the keywords, compared exactly.
bool IsColorKeyword(QStringView word);
// Whether the word is a number: "0x" and hexadecimal digits, or a decimal digit followed by
// digits, signs, points and exponent letters.
bool IsColorNumber(QStringView word);
