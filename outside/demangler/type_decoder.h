// Reading the types of an encoded name: basic types with their qualifiers, class names
// (counted and nested), pointers, references, arrays, functions, pointers to members, and the
// argument lists with their repeat codes. Every reader either consumes a whole well-formed
// piece or fails, so a plain C name that happens to hold "__" is never half decoded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Longest text the decoder builds; repeat codes cannot make it grow past this.
constexpr std::size_t kMaxDecodedLength = 4096;

// A type spelled around the place where a declarator would stand: `left` before it, `right`
// after it. "void (*)(int)" is left "void (*" and right ")(int)", so a further pointer or array
// goes into the middle, as C's declarator syntax wants it.
struct TypeText {
    enum class Shape { Plain, Indirect, Array, Function };
    std::string left;
    std::string right;
    Shape shape = Shape::Plain;

    std::string spelled() const { return left + right; }
};

// A class name as written in C++: "Out::In", whose last part is "In".
struct QualifiedName {
    std::string text;
    std::string last;
};

// A bounded cursor over an encoded name.
class MangledText {
public:
    explicit MangledText(std::string_view text) : text_(text) {}

    char peek(std::size_t ahead = 0) const  // '\0' past the end
    {
        return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
    }
    bool at_end() const { return pos_ >= text_.size(); }
    bool take(char c);
    bool take(std::string_view word);
    std::optional<std::string_view> take_chars(std::size_t count);
    std::optional<std::size_t> number();          // decimal digits
    std::optional<std::size_t> repeat_number();   // one digit, or digits closed by "_"
    std::string_view rest() const { return text_.substr(pos_); }

    // Nesting of types; a depth beyond the limit fails the decoding instead of the stack.
    bool enter();
    void leave() { --depth_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

// True when a class name starts here: a digit or "Q".
bool starts_class_name(const MangledText& in);

// "3Foo" or "Q2_3Out2In".
std::optional<QualifiedName> decode_class_name(MangledText& in);

// The types that repeat codes may name, by position from 1.
using ArgumentPositions = std::vector<TypeText>;

// One type; "T<n>" inside it stands for the type at position n of `positions`.
std::optional<TypeText> decode_type(MangledText& in, const ArgumentPositions& positions = {});

// An argument list as written between the parentheses ("int, const char*"), read up to the
// end of the text (`closer` '\0') or up to and including `closer`. `positions` starts with
// the class of a member function, if any; every argument read is added behind it.
std::optional<std::string> decode_arguments(MangledText& in, ArgumentPositions positions,
                                            char closer);
