// Recursive descent over the assembler's precedence levels, loosest first: bit selection
// "."; OR and XOR; AND; NOT; the comparisons; "+" and "-" (binary and prefix, so -a*b is
// -(a*b)); "*", "/", MOD, SHR, SHL; the prefix operators HIGH, LOW, SEG, OFFSET, SIZE, HIGHW
// and LOWW, which bind tightest. Arithmetic wraps at 2^32; a zero divisor gives 0.
#include "expression.h"

#include <limits>

namespace optimizer {

namespace {

// More open parentheses and prefix operators than this are the parser's stack running out
// (each takes two or three of its 500 entries); the bound also keeps the recursion small.
constexpr int kMaxDepth = 200;

// Thrown by `Nesting` and caught in `read_expression`, so it leaves every recursive reader at
// once. The readers' own failure is an empty optional, which means a syntax error; keeping the two
// apart lets the caller report them differently.
struct TooDeep {};

// Each precedence level is a method that reads its operands through the next tighter one, and an
// empty result is passed straight up. Tokens taken before a failure are not given back, so after
// an empty result the cursor stands somewhere inside the expression.
class ExpressionReader {
public:
    ExpressionReader(TokenCursor& cursor, const SymbolTable& symbols)
        : cursor_(cursor), symbols_(symbols)
    {
    }

    std::optional<ExprValue> bit_selection();

private:
    using Operand = std::optional<ExprValue> (ExpressionReader::*)();

    std::optional<ExprValue> binary(int level, Operand operand);
    std::optional<ExprValue> or_level();
    std::optional<ExprValue> and_level();
    std::optional<ExprValue> not_level();
    std::optional<ExprValue> comparison();
    std::optional<ExprValue> additive();
    std::optional<ExprValue> signed_term();
    std::optional<ExprValue> multiplicative();
    std::optional<ExprValue> prefix();
    std::optional<ExprValue> primary();
    ExprValue name(const std::string& text);

    // Holds one level of depth for as long as it lives, so every return path of a reader gives the
    // level back.
    struct Nesting {
        explicit Nesting(int& depth) : depth_(depth)
        {
            // The 200th open level passes and the 201st throws. A constructor that throws gets no
            // destructor call, so the count then stays one too high; this does no harm because the
            // reader is dropped together with the exception.
            if (++depth_ > kMaxDepth)
                throw TooDeep{};
        }
        ~Nesting() { --depth_; }
        int& depth_;
    };

    TokenCursor& cursor_;
    const SymbolTable& symbols_;
    // One count shared by parentheses, NOT, "!", the signs and the prefix operators, so a mixture
    // of them meets the same bound.
    int depth_ = 0;
};

enum class BinaryOp { Or, Xor, And, Eq, Ne, Lt, Le, Gt, Ge, Add, Sub, Mul, Div, Mod, Shl, Shr };

// Comparisons are signed and give 1 or 0: with a = -1 and b = 1, `Lt` gives 1, although the bits
// of a are 0xFFFFFFFF.
int32_t apply(BinaryOp op, int32_t a, int32_t b)
{
    // Signed overflow is undefined in C++, unsigned arithmetic wraps: 0x7FFFFFFF + 1 becomes
    // 0x80000000, which is cast back to the lowest int32_t.
    uint32_t ua = static_cast<uint32_t>(a), ub = static_cast<uint32_t>(b);
    switch (op) {
    case BinaryOp::Or: return static_cast<int32_t>(ua | ub);
    case BinaryOp::Xor: return static_cast<int32_t>(ua ^ ub);
    case BinaryOp::And: return static_cast<int32_t>(ua & ub);
    case BinaryOp::Eq: return a == b;
    case BinaryOp::Ne: return a != b;
    case BinaryOp::Lt: return a < b;
    case BinaryOp::Le: return a <= b;
    case BinaryOp::Gt: return a > b;
    case BinaryOp::Ge: return a >= b;
    case BinaryOp::Add: return static_cast<int32_t>(ua + ub);
    case BinaryOp::Sub: return static_cast<int32_t>(ua - ub);
    case BinaryOp::Mul: return static_cast<int32_t>(ua * ub);
    case BinaryOp::Div:
        if (b == 0)
            return 0;
        // -2^31 / -1 would be 2^31, which int32_t cannot hold; the division itself would be
        // undefined and traps on some processors.
        if (a == std::numeric_limits<int32_t>::min() && b == -1)
            return a;  // the quotient wraps
        return a / b;
    case BinaryOp::Mod:
        // A remainder by -1 is 0 for every a, so answering it here also keeps the lowest value %
        // -1, which is undefined, from being computed.
        if (b == 0 || b == -1)
            return 0;
        return a % b;
    // Only the low five bits of the count are used, because a shift by 32 or more is undefined in
    // C++: a count of 33 shifts by 1.
    case BinaryOp::Shl: return static_cast<int32_t>(ua << (ub & 31));
    // Shifts the signed value, so the sign bit is copied in from the left: -8 SHR 1 is -4.
    case BinaryOp::Shr: return a >> (ub & 31);
    }
    return 0;
}

// The operator a token stands for at a level; AND, OR and XOR are operators here.
std::optional<BinaryOp> binary_op(const Token* t, int level)
{
    // A null token is the end of the tokens, which ends the expression at every level.
    if (!t)
        return std::nullopt;
    if (t->kind == TokenKind::Punct) {
        // An operator of another level gives nothing here. `binary` then stops without taking the
        // token, and the looser level that called it finds the same token waiting.
        switch (t->punct) {
        case Punct::Pipe: if (level == 0) return BinaryOp::Or; break;
        case Punct::Caret: if (level == 0) return BinaryOp::Xor; break;
        case Punct::Amp: if (level == 1) return BinaryOp::And; break;
        case Punct::Eq: if (level == 2) return BinaryOp::Eq; break;
        case Punct::Ne: if (level == 2) return BinaryOp::Ne; break;
        case Punct::Lt: if (level == 2) return BinaryOp::Lt; break;
        case Punct::Le: if (level == 2) return BinaryOp::Le; break;
        case Punct::Gt: if (level == 2) return BinaryOp::Gt; break;
        case Punct::Ge: if (level == 2) return BinaryOp::Ge; break;
        case Punct::Plus: if (level == 3) return BinaryOp::Add; break;
        case Punct::Minus: if (level == 3) return BinaryOp::Sub; break;
        case Punct::Star: if (level == 4) return BinaryOp::Mul; break;
        case Punct::Slash: if (level == 4) return BinaryOp::Div; break;
        case Punct::Percent: if (level == 4) return BinaryOp::Mod; break;
        case Punct::Shl: if (level == 4) return BinaryOp::Shl; break;
        case Punct::Shr: if (level == 4) return BinaryOp::Shr; break;
        default: break;
        }
        return std::nullopt;
    }
    if (t->kind != TokenKind::Keyword)
        return std::nullopt;
    // The word spellings have the same levels as the signs, so `a MOD b` and `a % b` end up as the
    // same operation.
    switch (t->keyword) {
    case Keyword::Or: if (level == 0) return BinaryOp::Or; break;
    case Keyword::Xor: if (level == 0) return BinaryOp::Xor; break;
    case Keyword::And: if (level == 1) return BinaryOp::And; break;
    case Keyword::Eq: if (level == 2) return BinaryOp::Eq; break;
    case Keyword::Ne: if (level == 2) return BinaryOp::Ne; break;
    case Keyword::Lt: if (level == 2) return BinaryOp::Lt; break;
    case Keyword::Le: if (level == 2) return BinaryOp::Le; break;
    case Keyword::Gt: if (level == 2) return BinaryOp::Gt; break;
    case Keyword::Ge: if (level == 2) return BinaryOp::Ge; break;
    case Keyword::Mod: if (level == 4) return BinaryOp::Mod; break;
    case Keyword::Shl: if (level == 4) return BinaryOp::Shl; break;
    case Keyword::Shr: if (level == 4) return BinaryOp::Shr; break;
    default: break;
    }
    return std::nullopt;
}

// Joins `right` into `left` in place, so that a long expression costs time in proportion
// to its length.
void combine(ExprValue& left, const ExprValue& right, int32_t value)
{
    left.value = value;
    // The sum is known only if both sides are. The flags below work the other way round: one side
    // is enough to set them, and nothing later in the expression clears them.
    left.constant = left.constant && right.constant;
    left.single_operand = false;
    left.has_identifier |= right.has_identifier;
    left.location |= right.location;
    left.unsteady_text |= right.unsteady_text;
    left.register_alias |= right.register_alias;
    // Once an operator has joined two operands the text is no longer one name alone, even if only
    // one side was a name.
    left.single_name.clear();
    left.names.insert(left.names.end(), right.names.begin(), right.names.end());
}

// Changes the value and ends the state of being a lone operand or name; whether the operand is
// constant, its names and its other flags stay as they were.
ExprValue unary(ExprValue&& operand, int32_t value)
{
    operand.value = value;
    operand.single_operand = false;
    operand.single_name.clear();
    return std::move(operand);
}

}  // namespace

// Each binary level reads operands of the next tighter level joined by its own operators,
// left to right.
std::optional<ExprValue> ExpressionReader::binary(int level, Operand operand)
{
    // For `10 - 4 - 3` the first operand is 10; the loop makes it 6, then 3. Reading the right
    // side at the tighter level, not at this one, is what gives this left-to-right grouping.
    std::optional<ExprValue> left = (this->*operand)();
    while (left) {
        std::optional<BinaryOp> op = binary_op(cursor_.peek(), level);
        if (!op)
            break;
        cursor_.next();
        std::optional<ExprValue> right = (this->*operand)();
        // The operator is already taken, so a missing right operand makes the whole expression
        // fail; `5 +` does not fall back to 5.
        if (!right)
            return std::nullopt;
        // `apply` runs before `combine` is entered, so it still sees the old left value that
        // `combine` then overwrites.
        combine(*left, *right, apply(*op, left->value, right->value));
    }
    return left;
}

std::optional<ExprValue> ExpressionReader::or_level()
{
    return binary(0, &ExpressionReader::and_level);
}

// Its operands come from `not_level`, so NOT may follow AND directly, but it may not follow a
// comparison or "+" without parentheses.
std::optional<ExprValue> ExpressionReader::and_level()
{
    return binary(1, &ExpressionReader::not_level);
}

// Chained comparisons compare the earlier result: `3 > 2 > 1` is 1 > 1, hence 0.
std::optional<ExprValue> ExpressionReader::comparison()
{
    return binary(2, &ExpressionReader::additive);
}

// A sign may follow the operator, as in `2 - -3`, which is 5.
std::optional<ExprValue> ExpressionReader::additive()
{
    return binary(3, &ExpressionReader::signed_term);
}

// Shifts belong here, so `1 + 2 SHL 3` is 1 + 16 = 17. The operands come from `prefix`, which
// knows no signs: `2 * -3` is a syntax error, `2 * (-3)` is -6.
std::optional<ExprValue> ExpressionReader::multiplicative()
{
    return binary(4, &ExpressionReader::prefix);
}

// expression "." expression: a bit address, which the optimizer never takes as a constant.
std::optional<ExprValue> ExpressionReader::bit_selection()
{
    std::optional<ExprValue> left = or_level();
    while (left && cursor_.accept(Punct::Dot)) {
        std::optional<ExprValue> right = or_level();
        if (!right)
            return std::nullopt;
        // The 0 is only a filler. `constant` has to be cleared after `combine`, which would leave
        // it set when both sides are constant.
        combine(*left, *right, 0);
        left->constant = false;
    }
    return left;
}

// NOT is the bitwise complement, as the assembler takes it; "!" gives 1 for 0, else 0.
std::optional<ExprValue> ExpressionReader::not_level()
{
    if (cursor_.accept(Keyword::Not)) {
        Nesting nesting(depth_);
        // Calls its own level, so NOT can be repeated, and takes a whole comparison as its
        // operand: `NOT 1 == 2` is the complement of 0, which is -1.
        std::optional<ExprValue> operand = not_level();
        if (!operand)
            return std::nullopt;
        int32_t complement = static_cast<int32_t>(~static_cast<uint32_t>(operand->value));
        return unary(std::move(*operand), complement);
    }
    if (cursor_.accept(Punct::Bang)) {
        Nesting nesting(depth_);
        std::optional<ExprValue> operand = not_level();
        if (!operand)
            return std::nullopt;
        int32_t logical = operand->value == 0 ? 1 : 0;
        return unary(std::move(*operand), logical);
    }
    return comparison();
}

std::optional<ExprValue> ExpressionReader::signed_term()
{
    if (cursor_.accept(Punct::Minus)) {
        Nesting nesting(depth_);
        std::optional<ExprValue> operand = signed_term();
        if (!operand)
            return std::nullopt;
        // Subtracting as unsigned lets the lowest value negate to itself instead of overflowing.
        int32_t negated = static_cast<int32_t>(0u - static_cast<uint32_t>(operand->value));
        return unary(std::move(*operand), negated);
    }
    if (cursor_.accept(Punct::Plus)) {
        Nesting nesting(depth_);
        std::optional<ExprValue> operand = signed_term();
        if (!operand)
            return std::nullopt;
        // The value stays, but `unary` still clears `single_operand` and `single_name`: `+NAME` no
        // longer counts as a name alone.
        int32_t same = operand->value;
        return unary(std::move(*operand), same);
    }
    return multiplicative();
}

std::optional<ExprValue> ExpressionReader::prefix()
{
    const Token* t = cursor_.peek();
    if (!t || t->kind != TokenKind::Keyword)
        return primary();
    Keyword k = t->keyword;
    if (k != Keyword::High && k != Keyword::Low && k != Keyword::Seg && k != Keyword::Offset &&
        k != Keyword::Size && k != Keyword::Highw && k != Keyword::Loww)
        return primary();
    cursor_.next();
    Nesting nesting(depth_);
    // Operators in a row apply from right to left, and the operand ends before any binary
    // operator: `LOW 0x1234 + 1` is 0x34 + 1 = 0x35.
    std::optional<ExprValue> operand = prefix();
    if (!operand)
        return std::nullopt;
    uint32_t v = static_cast<uint32_t>(operand->value);
    uint32_t result = 0;
    // For 0xAB123456, LOW gives 0x56, HIGH 0x34, LOWW and OFFSET 0x3456, HIGHW 0xAB12 and SEG
    // 0x12. SIZE falls to the default and keeps 0.
    switch (k) {
    case Keyword::Low: result = v & 0xFF; break;
    case Keyword::High: result = (v >> 8) & 0xFF; break;
    case Keyword::Loww: case Keyword::Offset: result = v & 0xFFFF; break;
    case Keyword::Highw: result = (v >> 16) & 0xFFFF; break;
    case Keyword::Seg: result = (v >> 16) & 0xFF; break;
    default: break;
    }
    ExprValue value = unary(std::move(*operand), static_cast<int32_t>(result));
    if (k == Keyword::Size) {
        value.constant = false;  // known only to the linker
        value.unsteady_text = true;
    }
    return value;
}

std::optional<ExprValue> ExpressionReader::primary()
{
    const Token* t = cursor_.peek();
    if (!t)
        return std::nullopt;
    switch (t->kind) {
    case TokenKind::Number: {
        ExprValue number;
        number.value = cursor_.next().value;
        return number;
    }
    case TokenKind::Identifier:
        return name(cursor_.next().text);
    case TokenKind::Location: {
        cursor_.next();
        // "$" has no known value here; it stays at 0 with `constant` off, and no name is recorded
        // for it.
        ExprValue location;
        location.constant = false;
        location.location = true;
        location.unsteady_text = true;
        return location;
    }
    case TokenKind::Punct:
        if (t->punct == Punct::LParen) {
            cursor_.next();
            Nesting nesting(depth_);
            // Starts again at the loosest level, so "." is allowed inside parentheses. The inner
            // result is returned untouched, so `(NAME)` still counts as one name alone.
            std::optional<ExprValue> inner = bit_selection();
            if (!inner || !cursor_.accept(Punct::RParen))
                return std::nullopt;
            return inner;
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

ExprValue ExpressionReader::name(const std::string& text)
{
    ExprValue result;
    // Recorded for constants too, before the lookup decides, so `names` also lists the equates
    // whose values went into the result.
    result.names.push_back(text);
    result.single_name = text;
    if (symbols_.is_constant(text, result.value))
        return result;
    // Resets whatever the failed lookup may have left in the value it was handed.
    result.value = 0;
    result.constant = false;
    result.has_identifier = true;
    result.register_alias = symbols_.is_register_alias(text);
    result.unsteady_text = symbols_.is_redefined(text);
    return result;
}

// Reading stops at the first token that cannot continue the expression, such as a comma or "]",
// and this is no error here; the caller must check what follows.
std::optional<ExprValue> read_expression(TokenCursor& cursor, const SymbolTable& symbols,
                                         bool& too_deep)
{
    ExpressionReader reader(cursor, symbols);
    try {
        return reader.bit_selection();
    } catch (const TooDeep&) {
        // The flag is set here but never cleared, so the caller must start it at false and may
        // share it between several reads.
        too_deep = true;
        return std::nullopt;
    }
}

}  // namespace optimizer
