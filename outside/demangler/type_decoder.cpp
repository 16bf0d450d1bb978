// Types of encoded names, read by recursive descent and spelled in C++ declarator syntax.
#include "type_decoder.h"

#include <cctype>

namespace {

// Turns type codes into C++ text by recursive descent over one shared cursor. decode_type gathers
// the qualifiers and hands the next code to the reader for that form, which calls decode_type
// again for an inner type; the text therefore grows from the innermost type outwards, as a left
// and a right half. decode_arguments uses the same readers for lists and records the position of
// each argument for later repeat codes. A failure travels up as nullopt and does not move the
// cursor back.
constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxNumber = 100000;

bool is_digit(char c)
{
    // The cast matters for bytes above 0x7F: where char is signed they are negative, and
    // std::isdigit is undefined for such values.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool is_identifier_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

struct BasicType {
    char code;
    std::string_view spelling;
    bool integral;  // may take "unsigned" or "signed"
};

constexpr BasicType kBasicTypes[] = {
    {'v', "void", false},   {'c', "char", true},         {'s', "short", true},
    {'i', "int", true},     {'l', "long", true},         {'x', "long long", true},
    {'f', "float", false},  {'d', "double", false},      {'r', "long double", false},
    {'b', "bool", false},   {'w', "wchar_t", false},
};

const BasicType* basic_type(char code)
{
    for (const BasicType& row : kBasicTypes) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// A simple counted name: digits, then that many identifier characters.
std::optional<std::string> decode_counted_name(MangledText& in)
{
    std::optional<std::size_t> length = in.number();
    if (!length || *length == 0)
        return std::nullopt;
    std::optional<std::string_view> chars = in.take_chars(*length);
    // A length of zero was refused above, so front() has a character to read.
    if (!chars || is_digit(chars->front()))
        return std::nullopt;
    for (char c : *chars) {
        if (!is_identifier_char(c))
            return std::nullopt;
    }
    return std::string(*chars);
}

// "Q2_" or "Q2" for up to nine parts, "Q_12_" for more.
std::optional<std::size_t> decode_qualifier_count(MangledText& in)
{
    if (in.take('_')) {
        std::optional<std::size_t> count = in.number();
        if (!count || !in.take('_'))
            return std::nullopt;
        return count;
    }
    if (!is_digit(in.peek()))
        return std::nullopt;
    std::size_t count = static_cast<std::size_t>(in.peek() - '0');
    in.take(in.peek());
    // Optional, and free of ambiguity because each part begins with a digit: "Q23Out2In" gives
    // count 2 and leaves "3Out2In".
    in.take('_');
    return count;
}

// A blank parts a type name from a declarator's parenthesis, but not two parentheses of
// nested declarators: "void (*)(int)", "void (*(*)(int))(char)".
std::string open_declarator(const std::string& left)
{
    // With left "void (*" the new parenthesis joins directly, giving "void (*(". A left of "char*"
    // also ends in "*" but holds no parenthesis, so it becomes "char* (".
    bool nested = !left.empty() && (left.back() == '(' ||
                                    (left.back() == '*' && left.find('(') != std::string::npos));
    return left + (nested ? "(" : " (");
}

TypeText indirect(const TypeText& inner, const std::string& symbol, bool to_member)
{
    TypeText t;
    // Arrays and functions bind tighter than "*", so the symbol needs parentheses. For "PFi_v" the
    // halves "void" and "(int)" become "void (*" and ")(int)". The result is Indirect, so a
    // further "P" takes the other branch and only lengthens the left half to "void (**".
    if (inner.shape == TypeText::Shape::Array || inner.shape == TypeText::Shape::Function) {
        t.left = open_declarator(inner.left) + symbol;
        t.right = ")" + inner.right;
    } else {
        t.left = inner.left + (to_member ? " " : "") + symbol;
        t.right = inner.right;
    }
    t.shape = TypeText::Shape::Indirect;
    return t;
}

// A qualifier follows a pointer ("char* const") and precedes anything else ("const char").
void qualify(TypeText& t, bool is_const, bool is_volatile)
{
    if (!is_const && !is_volatile)
        return;
    std::string words = is_const && is_volatile ? "const volatile" : is_const ? "const" : "volatile";
    if (t.shape == TypeText::Shape::Indirect)
        t.left += " " + words;
    else
        t.left = words + " " + t.left;
}

std::optional<TypeText> decode_basic_or_class(MangledText& in, const char* sign)
{
    TypeText t;
    if (starts_class_name(in)) {
        std::optional<QualifiedName> name = decode_class_name(in);
        if (!name || sign)
            return std::nullopt;
        t.left = name->text;
        return t;
    }
    const BasicType* basic = basic_type(in.peek());
    // At the end of the text peek() gives '\0', which matches no row, so a type cut short such as
    // "P" fails here.
    if (!basic || (sign && !basic->integral))
        return std::nullopt;
    in.take(basic->code);
    t.left = sign ? std::string(sign) + " " + std::string(basic->spelling)
                  : std::string(basic->spelling);
    return t;
}

std::optional<TypeText> decode_pointer_like(MangledText& in, const ArgumentPositions& positions)
{
    char code = in.peek();
    in.take(code);
    std::optional<QualifiedName> owner;
    if (code == 'M') {
        // The class comes before the member's type: "M3FooFv_v" reads Foo, then the function
        // "void" and "()", and yields "void (Foo::*)()".
        owner = decode_class_name(in);
        if (!owner)
            return std::nullopt;
    }
    std::optional<TypeText> inner = decode_type(in, positions);
    if (!inner)
        return std::nullopt;
    if (code == 'M')
        return indirect(*inner, owner->text + "::*", true);
    return indirect(*inner, code == 'P' ? "*" : "&", false);
}

std::optional<TypeText> decode_array(MangledText& in, const ArgumentPositions& positions)
{
    in.take('A');
    std::optional<std::size_t> count = in.number();
    if (!count || !in.take('_'))
        return std::nullopt;
    std::optional<TypeText> element = decode_type(in, positions);
    if (!element)
        return std::nullopt;
    TypeText t;
    t.left = element->left;
    // The new bound goes in front of the element's right half, which keeps the outer dimension
    // first: "A2_A3_c" puts "[2]" before "[3]". For "A4_PFv_i" it lands inside the parentheses,
    // between "int (*" and ")()".
    t.right = "[" + std::to_string(*count) + "]" + element->right;
    t.shape = TypeText::Shape::Array;
    return t;
}

// F<arguments>_<result>; the arguments count their positions afresh.
std::optional<TypeText> decode_function(MangledText& in, const ArgumentPositions& positions)
{
    in.take('F');
    std::optional<std::string> arguments = decode_arguments(in, {}, '_');
    if (!arguments)
        return std::nullopt;
    // Unlike the arguments, the result type still sees the positions of the enclosing list.
    std::optional<TypeText> result = decode_type(in, positions);
    if (!result)
        return std::nullopt;
    TypeText t;
    t.left = result->left;
    // What the result type has on its right follows the argument list. In "PFi_PFc_v" the result's
    // right half is ")(char)", so this one is "(int))(char)" and the outer pointer is later
    // inserted before it.
    t.right = "(" + *arguments + ")" + result->right;
    t.shape = TypeText::Shape::Function;
    return t;
}

// T<n>: the type of the argument at position n.
std::optional<TypeText> decode_back_reference(MangledText& in, const ArgumentPositions& positions)
{
    in.take('T');
    std::optional<std::size_t> index = in.repeat_number();
    // Positions count from 1. Zero must be refused before the subtraction below, which would wrap
    // around in an unsigned type.
    if (!index || *index == 0 || *index > positions.size())
        return std::nullopt;
    return positions[*index - 1];
}

std::optional<TypeText> decode_unqualified(MangledText& in, const char* sign,
                                           const ArgumentPositions& positions)
{
    char code = in.peek();
    // A sign must stand directly before a basic type, so "U3Foo" and "UPc" stop here. Whether that
    // basic type accepts one is decided later, by its integral flag.
    if (sign && !basic_type(code))
        return std::nullopt;
    switch (code) {
    case 'P':
    case 'R':
    case 'M':
        return decode_pointer_like(in, positions);
    case 'A':
        return decode_array(in, positions);
    case 'F':
        return decode_function(in, positions);
    case 'T':
        return decode_back_reference(in, positions);
    default:
        return decode_basic_or_class(in, sign);
    }
}

// Adds the arguments one repeat code stands for; false when it names no earlier argument.
bool append_repeats(MangledText& in, ArgumentPositions& positions, std::string& list, bool& first)
{
    std::size_t copies = 1;
    // N<count><position> adds several copies and T<position> adds one. "N23" is two copies of
    // position 3, while "N12_3" is twelve.
    if (in.take('N')) {
        std::optional<std::size_t> count = in.repeat_number();
        if (!count || *count == 0)
            return false;
        copies = *count;
    } else {
        in.take('T');
    }
    std::optional<std::size_t> index = in.repeat_number();
    if (!index || *index == 0 || *index > positions.size())
        return false;
    // Held by value because push_back below may reallocate the vector, which would leave a
    // reference into it dangling.
    TypeText type = positions[*index - 1];
    for (std::size_t i = 0; i < copies; ++i) {
        list += (first ? "" : ", ") + type.spelled();
        first = false;
        positions.push_back(type);
        // Tested after each copy, since a count may be as high as 100000; the loop stops soon
        // after the list passes the limit.
        if (list.size() > kMaxDecodedLength)
            return false;
    }
    return true;
}

}  // namespace

bool MangledText::take(char c)
{
    if (at_end() || text_[pos_] != c)
        return false;
    ++pos_;
    return true;
}

bool MangledText::take(std::string_view word)
{
    // substr stops at the end of the text, so a word longer than what remains compares unequal and
    // nothing is consumed.
    if (rest().substr(0, word.size()) != word)
        return false;
    pos_ += word.size();
    return true;
}

std::optional<std::string_view> MangledText::take_chars(std::size_t count)
{
    // Compared with the remaining length instead of adding count to pos_, which could overflow;
    // pos_ stays within the text, so the subtraction cannot wrap.
    if (count > text_.size() - pos_)
        return std::nullopt;
    std::string_view chars = text_.substr(pos_, count);
    pos_ += count;
    return chars;
}

std::optional<std::size_t> MangledText::number()
{
    if (!is_digit(peek()))
        return std::nullopt;
    std::size_t value = 0;
    while (is_digit(peek())) {
        value = value * 10 + static_cast<std::size_t>(peek() - '0');
        // Tested after each digit, so the largest value formed is 100000 * 10 + 9 and the
        // arithmetic cannot overflow.
        if (value > kMaxNumber)
            return std::nullopt;
        ++pos_;
    }
    return value;
}

std::optional<std::size_t> MangledText::repeat_number()
{
    if (!is_digit(peek()))
        return std::nullopt;
    std::size_t digits = 1;
    while (is_digit(peek(digits)))
        ++digits;
    // The "_" counts as part of the number only after two or more digits. In "FiT1_v" it is left
    // alone after the single digit, because there it closes the argument list.
    if (digits > 1 && peek(digits) == '_') {
        std::optional<std::size_t> value = number();
        take('_');
        return value;
    }
    // A single digit; the digits behind it belong to what follows.
    std::size_t value = static_cast<std::size_t>(peek() - '0');
    ++pos_;
    return value;
}

bool MangledText::enter()
{
    // Counts the level even when it refuses it, so each call needs a matching leave().
    return ++depth_ <= kMaxDepth;
}

bool starts_class_name(const MangledText& in)
{
    return is_digit(in.peek()) || in.peek() == 'Q';
}

std::optional<QualifiedName> decode_class_name(MangledText& in)
{
    QualifiedName name;
    std::size_t parts = 1;
    if (in.take('Q')) {
        std::optional<std::size_t> count = decode_qualifier_count(in);
        if (!count || *count == 0)
            return std::nullopt;
        parts = *count;
    }
    for (std::size_t i = 0; i < parts; ++i) {
        std::optional<std::string> part = decode_counted_name(in);
        if (!part)
            return std::nullopt;
        name.text += (i == 0 ? "" : "::") + *part;
        name.last = *part;
        // Checked per part, since both the number of parts and the length of each may run up to
        // 100000.
        if (name.text.size() > kMaxDecodedLength)
            return std::nullopt;
    }
    return name;
}

std::optional<TypeText> decode_type(MangledText& in, const ArgumentPositions& positions)
{
    // Set up before enter() is called, so that leave() also runs when the limit is hit and depth_
    // returns to the caller's value on every path.
    struct DepthGuard {
        MangledText& in;
        ~DepthGuard() { in.leave(); }
    } guard{in};
    if (!in.enter())
        return std::nullopt;
    bool is_const = false;
    bool is_volatile = false;
    const char* sign = nullptr;
    // Qualifiers may come in any order, and a repeated "C" or "V" changes nothing.
    for (;;) {
        if (in.take('C'))
            is_const = true;
        else if (in.take('V'))
            is_volatile = true;
        else if (in.take('U'))
            sign = "unsigned";
        else if (in.take('S'))
            sign = "signed";
        else
            break;
    }
    std::optional<TypeText> t = decode_unqualified(in, sign, positions);
    // Applied at every nesting level, so an overlong inner type fails before outer ones build on
    // it.
    if (!t || t->left.size() + t->right.size() > kMaxDecodedLength)
        return std::nullopt;
    qualify(*t, is_const, is_volatile);
    return t;
}

std::optional<std::string> decode_arguments(MangledText& in, ArgumentPositions positions,
                                            char closer)
{
    auto at_close = [&] { return closer == '\0' ? in.at_end() : in.peek() == closer; };
    std::string list;
    if (in.peek() == 'v') {
        // "v" alone is the empty list; elsewhere it would be a void argument, which C++ has not.
        in.take('v');
        // Success is an empty string, distinct from nullopt: "Fv_v" gets "()" while "Fvi_v" fails.
        // The closer is consumed here only if the list has one.
        return at_close() && (closer == '\0' || in.take(closer)) ? std::optional(list)
                                                                  : std::nullopt;
    }
    bool first = true;
    while (!at_close()) {
        if (in.at_end())
            return std::nullopt;
        // Handled apart from decode_type, because one repeat code can add several arguments while
        // decode_type returns a single type.
        if (in.peek() == 'T' || in.peek() == 'N') {
            if (!append_repeats(in, positions, list, first))
                return std::nullopt;
            continue;
        }
        // The ellipsis is not added to positions, so no repeat code can name it.
        if (in.take('e')) {  // "...", always the last
            list += first ? "..." : ", ...";
            first = false;
            if (!at_close())
                return std::nullopt;
            break;
        }
        std::optional<TypeText> type = decode_type(in, positions);
        if (!type)
            return std::nullopt;
        list += (first ? "" : ", ") + type->spelled();
        first = false;
        // The type is moved from here, so its spelling has to be added to the list first.
        positions.push_back(std::move(*type));
        if (list.size() > kMaxDecodedLength)
            return std::nullopt;
    }
    if (first)
        return std::nullopt;  // a list is never empty: "v" stands for no arguments
    if (closer != '\0')
        in.take(closer);
    return list;
}
