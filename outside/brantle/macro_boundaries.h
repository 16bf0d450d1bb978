// Where mcpp's output puts the edges of macro arguments side by side with other text.
//
// mcpp wraps the whole expansion of a macro in spaces where it meets the text around it, but
// it writes each argument into the replacement list without anything around it: with
// "#define NEG(x) (-x)", NEG(-a) comes out as "(--a)", which the compiler reads as a
// decrement. The library cannot be told otherwise. Run with "-K", mcpp marks the start and the
// end of every macro call and of every argument it writes with a comment; the same source run
// that way holds the same characters outside those comments. Reading both outputs side by
// side gives the places where the plain output joins two characters that the marked one keeps
// apart. (An empty argument leaves no mark: "#define F(x) -x-" with F() stays "--".)
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class MacroBoundaries {
public:
    // `plain` is mcpp's output of the source without marks; it must outlive the reader.
    explicit MacroBoundaries(std::string_view plain);

    // The next piece of mcpp's marked output of the same source, in order, cut anywhere.
    void read(std::string_view piece);

    // The offsets in `plain` of each character that follows the one before it with nothing
    // between them where the marked output has a mark or a blank between the two; ascending.
    // Nothing when the two outputs do not hold the same characters (mcpp's marked run can go
    // wrong on its own: it writes an argument once more in front of some stringized ones).
    std::optional<std::vector<std::size_t>> finish();

private:
    void read_line(std::string_view line);
    void read_character(char c);
    // The offset in `plain` of its next character that is no blank and stands on no line
    // marker, or npos at its end.
    std::size_t next_plain_character();

    std::string_view plain_;
    std::size_t plain_at_ = 0;       // where the next search in `plain` starts
    bool plain_line_start_ = true;   // `plain_at_` is the start of a line
    std::size_t last_matched_ = std::string_view::npos;
    std::string line_;               // the marked output's line being gathered
    bool in_mark_ = false;           // inside a mark's comment
    char quote_ = 0;                 // the quote of the literal being read, or 0
    bool escaped_ = false;           // the last character in a literal was a backslash
    bool apart_ = true;              // a mark or a blank came since the last character
    bool differ_ = false;            // the outputs hold other characters
    std::vector<std::size_t> offsets_;
};
