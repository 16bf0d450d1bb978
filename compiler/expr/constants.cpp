// Integer, character and floating constants. The spelling decides the radix and the
// suffixes; the value and the radix decide the type. Integers are read into 64 bits, so a
// constant above FFFFFFFFh is refused instead of wrapping around.
#include <array>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "codegen/gen_error.h"
#include "codegen/operand_builders.h"
#include "diagnostics/declaration_messages.h"
#include "expr/expression_messages.h"
#include "expr/expressions.h"
#include "run.h"
#include "source/digits.h"
#include "source/escape_sequences.h"
#include "source/utf8_characters.h"

namespace {

constexpr long kPlaceBadSpelling = 201;
constexpr uint64_t kMaxConstant = 0xFFFFFFFFull;
constexpr uint64_t kMaxInt = 32767;
constexpr uint64_t kMaxUnsignedInt = 65535;
constexpr uint64_t kMaxLong = 2147483647;

void internal_error(CompileRun& run)
{
    report_diagnostic(run, msg::kExpressionInternal, DiagnosticKind::kInternal,
                      MessageArgs::place(kPlaceBadSpelling));
}

// The digits read in `radix` up to the first that does not belong to it; false when there
// is none or the value passes FFFFFFFFh.
bool read_unsigned(std::string_view digits, int radix, uint64_t& value)
{
    value = 0;
    std::size_t used = 0;
    for (char c : digits) {
        int digit = hex_digit_value(c);
        if (digit < 0 || digit >= radix)
            break;
        value = value * static_cast<uint64_t>(radix) + static_cast<uint64_t>(digit);
        if (value > kMaxConstant)
            return false;
        ++used;
    }
    return used > 0;
}

bool suffix_in_last_two(std::string_view text, char lower)
{
    auto is = [&](std::size_t back) {
        return text.size() >= back && (text[text.size() - back] | 0x20) == lower;
    };
    return is(1) || is(2);
}

struct IntegerType {
    int modifier;
    int sign;
    bool warn_long;
};

IntegerType integer_type(uint64_t v, bool is_long, bool is_unsigned, bool decimal)
{
    const int plain = size_modifier::kPlain, lng = size_modifier::kLong;
    const int s = signedness::kSigned, u = signedness::kUnsigned;
    if (is_long && is_unsigned)
        return {lng, u, false};
    if (is_long)
        return {lng, v <= kMaxLong ? s : u, false};
    if (is_unsigned)
        return v <= kMaxUnsignedInt ? IntegerType{plain, u, false} : IntegerType{lng, u, false};
    if (v <= kMaxInt)
        return {plain, s, false};
    if (!decimal && v <= kMaxUnsignedInt)
        return {plain, u, false};
    return {lng, v <= kMaxLong ? s : u, true};
}

LiteralValue* new_literal(CompileRun& run, int kind, BaseTypeRec* base)
{
    auto* lit = static_cast<LiteralValue*>(tracked_calloc(run, 1, sizeof(LiteralValue)));
    lit->kind = kind;
    lit->baseType = base;
    return lit;
}

// The value of the escape sequence `rest` (the text after the backslash), which must be the
// whole of it; false for an escape that means nothing. A value too large for its character was
// reported by the scanner and keeps its low bits.
bool escape_value(std::string_view rest, bool wide, long& value)
{
    auto ahead = [rest](std::size_t i) { return i < rest.size() ? static_cast<unsigned char>(rest[i]) : -1; };
    EscapeSequence escape = read_escape_sequence(ahead, wide);
    if (escape.length == 0 || escape.length != rest.size())
        return false;
    value = static_cast<long>(escape.value & (wide ? 0xFFFFu : 0xFFu));
    return true;
}

}  // namespace

BaseTypeRec* shared_basic_type(CompileRun& run, int base, int modifier, int sign)
{
    return run.declare.shared.find(0, base, modifier, sign);
}

ExprNode* finish_constant(CompileRun& run, LiteralValue* literal)
{
    OperandDesc* operand = constant_operand(run, literal, true, 0);
    if (!operand) {
        tracked_free(run, literal);
        return nullptr;
    }
    if (operand->typeCode == operand_type::kDouble && operand->size == 8)
        operand->frameOffset = static_cast<int32_t>(run.declare.frame_offset + 8);
    auto* node = static_cast<ExprNode*>(tracked_calloc(run, 1, sizeof(ExprNode)));
    node->kind = expr_kind::kConstant;
    node->payload = literal;
    node->operand = operand;
    return node;
}

ExprNode* integer_constant(CompileRun& run, int kind, std::string_view text)
{
    std::string digits;
    for (char c : text)
        if (hex_digit_value(c) >= 0)
            digits += c;
    int radix = kind == literal_kind::kOctal ? 8 : (kind == literal_kind::kHexadecimal ? 16 : 10);
    // A hexadecimal spelling keeps its leading 0 among the digits, which reads the same.
    uint64_t v = 0;
    if (!read_unsigned(digits, radix, v)) {
        report_diagnostic(run, msg::kConstantOutOfRange, DiagnosticKind::kError);
        return nullptr;
    }
    IntegerType t = integer_type(v, suffix_in_last_two(text, 'l'), suffix_in_last_two(text, 'u'),
                                 kind == literal_kind::kDecimal);
    if (t.warn_long)
        report_diagnostic(run, msg::kConstantIsLong, DiagnosticKind::kWarning);
    LiteralValue* lit = new_literal(run, kind, shared_basic_type(run, base_code::kInt, t.modifier, t.sign));
    if (t.modifier == size_modifier::kLong && t.sign == signedness::kUnsigned)
        lit->real = static_cast<double>(v);
    else
        lit->integer = static_cast<int32_t>(v);
    return finish_constant(run, lit);
}

// A character constant: an int under the integral promotions, else an unsigned char. One
// written L'...' is a wide character constant, of type wchar_t (int), whose character, read as
// UTF-8, has its code as value, and whose escapes may reach 0xFFFF.
ExprNode* character_constant(CompileRun& run, std::string_view text)
{
    if (run.parse.expressions.address_context) {
        report_diagnostic(run, msg::kBadAddressExpression, DiagnosticKind::kError);
        return nullptr;
    }
    bool wide = !text.empty() && text.front() == 'L';
    if (wide)
        text.remove_prefix(1);
    if (text.size() < 3 || text.front() != '\'' || text.back() != '\'') {
        internal_error(run);
        return nullptr;
    }
    std::string_view inner = text.substr(1, text.size() - 2);
    long value = 0;
    if (wide && inner[0] != '\\') {
        std::array<int, 4> bytes = {-1, -1, -1, -1};
        for (std::size_t i = 0; i < inner.size() && i < bytes.size(); ++i)
            bytes[i] = static_cast<unsigned char>(inner[i]);
        Utf8Character character = utf8_character(bytes);
        if (character.length != inner.size()) {
            internal_error(run);
            return nullptr;
        }
        if (character.code > kWideCharacterMax) {
            report_diagnostic(run, msg::kIllegalCharacter, DiagnosticKind::kError);
            return nullptr;
        }
        value = character.code;
    } else if (text.size() == 3) {
        value = static_cast<signed char>(inner[0]);
    } else if (inner[0] != '\\') {
        internal_error(run);
        return nullptr;
    } else if (!escape_value(inner.substr(1), wide, value)) {
        report_diagnostic(run, msg::kIllegalCharacter, DiagnosticKind::kError);
        return nullptr;
    }
    if (wide) {
        LiteralValue* lit = new_literal(run, literal_kind::kDecimal, wide_character_type(run));
        lit->integer = static_cast<int16_t>(value);   // the wchar_t of the code
        return finish_constant(run, lit);
    }
    if (run.codegen.ansi_promotion) {
        // An int: the value a (signed) char of the character or escape has, so that '\377'
        // is -1 and equals a char that holds it.
        LiteralValue* lit = new_literal(run, literal_kind::kDecimal,
                                        shared_basic_type(run, base_code::kInt, size_modifier::kPlain,
                                                          signedness::kSigned));
        lit->integer = static_cast<signed char>(value);
        return finish_constant(run, lit);
    }
    // Without the integral promotions a character constant is an unsigned char.
    LiteralValue* lit = new_literal(run, literal_kind::kCharacter,
                                    shared_basic_type(run, base_code::kChar, size_modifier::kPlain,
                                                      signedness::kUnsigned));
    lit->integer = static_cast<int32_t>(value);
    return finish_constant(run, lit);
}

ExprNode* floating_constant(CompileRun& run, std::string_view text)
{
    std::string spelling(text);
    int base = base_code::kDouble;
    int modifier = size_modifier::kPlain;
    char last = spelling.empty() ? '\0' : static_cast<char>(spelling.back() | 0x20);
    if (last == 'f')
        base = base_code::kFloat;
    else if (last == 'l')
        modifier = size_modifier::kLong;
    if (last == 'f' || last == 'l')
        spelling.pop_back();
    char* end = nullptr;
    double value = std::strtod(spelling.c_str(), &end);
    if (spelling.empty() || end == spelling.c_str()) {
        internal_error(run);
        return nullptr;
    }
    LiteralValue* lit = new_literal(run, literal_kind::kFloating,
                                    shared_basic_type(run, base, modifier, signedness::kSigned));
    lit->real = value;
    return finish_constant(run, lit);
}
