// A string literal, read from its opening quote through the scanner's input: the text keeps
// its quotes, with every escape sequence replaced by the character it stands for. A wide
// literal (L"...") holds each character, read as UTF-8, as a wchar_t, an int: two bytes, the low
// one first.
#pragma once

#include <string>

struct CompileRun;

// Literals longer than this end the run.
inline constexpr std::size_t kMaxStringLiteral = 65536;

// Reads the literal whose opening quote is the next input character.
std::string read_string_literal(CompileRun& run, bool wide = false);
