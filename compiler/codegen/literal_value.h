// A constant as the scanner read it and as folding gives it back: its kind of spelling, its
// basic type and its value. Integer types keep a signed 32-bit integer; unsigned long, float
// and the doubles keep a double; a string keeps its token.
#pragma once

#include <cstdint>

struct BaseTypeRec;
struct StringToken;

namespace literal_kind {
inline constexpr int kDecimal = 2;
inline constexpr int kOctal = 3;
inline constexpr int kHexadecimal = 4;
inline constexpr int kCharacter = 5;
inline constexpr int kFloating = 6;
inline constexpr int kString = 7;
}  // namespace literal_kind

struct LiteralValue {
    int kind;                 // literal_kind
    BaseTypeRec* baseType;    // a shared basic base type, or a conversion target's
    int32_t integer;          // int, unsigned int, long, char and enumeration values
    double real;              // unsigned long, float, double and long double values
    StringToken* string;      // a string constant's token
};
