// Keeping apart two tokens that macro replacement put side by side. Macro replacement works on
// tokens: "#define NEG(x) (-x)" with NEG(-a) gives the tokens ( - - a ), two minus signs. The
// text written for them must read back as the same tokens, so where two of them would read as
// one ("-" and "-" as "--", "/" and "*" as the start of a comment, "." and "5" as a number,
// "L" and a string as a wide string) a space goes between them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The length of the token that starts at `at` in `line` as the compiler reads it, longest
// first: a name, a number (with the letters, digits, points and signed exponents that may
// follow), a character constant or a string literal (with L in front, to its closing quote or
// the end of the line), an operator or punctuator of C (digraphs too), or the opening of a
// comment. Anything else is one character long.
std::size_t token_length(std::string_view line, std::size_t at);

// `text` with a space put in at each offset of `boundaries` (ascending) that falls inside what
// would be read as one token; a boundary between two tokens needs none. Inside a literal only
// the boundary after its L counts: the rest of a literal is its own.
std::string separate_tokens(std::string_view text, const std::vector<std::size_t>& boundaries);
