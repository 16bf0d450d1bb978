// Folding of arithmetic and logic on constants. Integers are computed in unsigned 32-bit
// arithmetic, where overflow wraps instead of being undefined, and each result is cut back to
// its type's width; signed division and shifts work on the sign-extended values. A result
// that C gives no value (a signed one outside its type, a shift by too many places) is folded
// to the wrapped bits all the same, and noted on the run for the expression that asked for it.
#include <cstdint>

#include "codegen/const_fold.h"
#include "codegen/gen_error.h"
#include "run.h"

namespace {

namespace ot = operand_type;

bool is_word_type(OperandType t) { return t >= ot::kInt && t <= ot::kUnsignedLong; }

// The checks in their order; false after reporting the first that fails.
bool math_operands_agree(CompileRun& run, GenOp op, const OperandDesc& l, const OperandDesc& r,
                         const OperandDesc& res)
{
    bool shift = is_shift_op(op);
    if (l.size != res.size || (!shift && l.size != r.size)) {
        gen_error(run, gen_text(" (cont_math_op) size difference - %ld,%ld,%ld\n", long{l.size},
                                long{r.size}, long{res.size}));
        return false;
    }
    const struct { const OperandDesc& d; const char* side; } kSides[] = {{r, "right"}, {l, "left"}, {res, "result"}};
    for (const auto& s : kSides) {
        if (!is_arith_type(s.d.typeCode)) {
            gen_error(run, gen_text(" (const_math_op) unsupported %s type - %d\n", s.side, s.d.typeCode));
            return false;
        }
    }
    if (l.typeCode != res.typeCode || (!shift && r.typeCode != res.typeCode)) {
        gen_error(run, gen_text(" (const_math_op) type difference - %d,%d,%d\n", l.typeCode, r.typeCode,
                                res.typeCode));
        return false;
    }
    if (res.size != 1 && res.size != 2 && res.size != 4 && res.size != 8) {
        gen_error(run, gen_text(" (const_math_op) unsupported size - %ld\n", long{res.size}));
        return false;
    }
    return true;
}

// A shift's count: the right operand's byte for char types, else its word; modulo 32.
unsigned shift_count(const OperandDesc& r)
{
    uint32_t count = is_char_code(r.typeCode) ? const_byte(r) : const_word(r);
    return count % 32;
}

// The integer operation on values already cut to their width; `is_signed` chooses the
// signed forms of division, remainder and right shift. False for an operation integers lack.
bool integer_result(GenOp op, uint32_t l, uint32_t r, unsigned count, bool is_signed, uint32_t& out)
{
    auto sl = static_cast<int64_t>(static_cast<int32_t>(l));
    auto sr = static_cast<int64_t>(static_cast<int32_t>(r));
    switch (op) {
    case gen_op::kAdd: out = l + r; return true;
    case gen_op::kSub: out = l - r; return true;
    case gen_op::kMul: out = l * r; return true;
    case gen_op::kDiv:
    case gen_op::kMod:
        if (r == 0) {
            out = l;   // a division by zero leaves the left operand
        } else if (is_signed) {
            // In 64 bits the most negative value divided by -1 is defined; the result wraps
            // back to it, and its remainder is 0.
            out = static_cast<uint32_t>(op == gen_op::kDiv ? sl / sr : sl % sr);
        } else {
            out = op == gen_op::kDiv ? l / r : l % r;
        }
        return true;
    case gen_op::kShiftRight:
        out = is_signed ? static_cast<uint32_t>(static_cast<int32_t>(l) >> count) : l >> count;
        return true;
    case gen_op::kShiftLeft: out = l << count; return true;
    case gen_op::kAnd: out = l & r; return true;
    case gen_op::kOr: out = l | r; return true;
    case gen_op::kXor: out = l ^ r; return true;
    case gen_op::kNeg: out = 0u - l; return true;
    case gen_op::kCpl: out = ~l; return true;
    default: return false;
    }
}

// A char operand's byte widened as its type says.
uint32_t widened_byte(OperandType type, uint8_t byte)
{
    return type == ot::kSignedChar ? static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(byte)))
                                   : byte;
}

// Whether `op` on the values `l` and `r` of a `bits`-wide integer type has no value of that
// type: a shift by a count below 0 or not below the width; for a signed type also a sum,
// difference, product, negation or quotient (of a remainder too) outside its range. An
// unsigned result wraps, as C has it, and a left shift that moves bits into the sign keeps
// the bits shifted, as C90 has it.
bool leaves_type_range(GenOp op, int64_t l, int64_t r, int bits, bool is_signed)
{
    if (is_shift_op(op))
        return r < 0 || r >= bits;
    if (!is_signed)
        return false;
    const int64_t max = (int64_t{1} << (bits - 1)) - 1;
    int64_t exact = 0;
    switch (op) {
    case gen_op::kAdd: exact = l + r; break;
    case gen_op::kSub: exact = l - r; break;
    case gen_op::kMul: exact = l * r; break;
    case gen_op::kDiv:
    case gen_op::kMod: exact = r == 0 ? 0 : l / r; break;   // a zero divisor has its own message
    case gen_op::kNeg: exact = -l; break;
    default: return false;
    }
    return exact < -max - 1 || exact > max;
}

// An int or long fold whose result C does not give (leaves_type_range); the operands are read
// as the result's type reads them, a shift's count as its own type does.
bool folded_without_value(CompileRun& run, GenOp op, const OperandDesc& l, const OperandDesc& r, OperandType result)
{
    if (!is_word_type(result))
        return false;
    bool is_signed = result == ot::kInt || result == ot::kLong;
    auto value = [result, is_signed](const OperandDesc& d) {
        uint32_t word = narrowed_word(result, const_word(d));
        return is_signed ? int64_t{static_cast<int32_t>(word)} : int64_t{word};
    };
    int64_t right = is_shift_op(op) ? static_cast<int64_t>(operand_const_value(run, r)) : value(r);
    int bits = result == ot::kInt || result == ot::kUnsignedInt ? 16 : 32;
    return leaves_type_range(op, value(l), right, bits, is_signed);
}

void fold_chars(GenOp op, const OperandDesc& l, const OperandDesc& r, OperandDesc& res)
{
    OperandType t = res.typeCode;
    uint32_t out = 0;
    if (integer_result(op, widened_byte(t, const_byte(l)), widened_byte(r.typeCode, const_byte(r)),
                       shift_count(r), t == ot::kSignedChar, out))
        set_const_byte(res, static_cast<uint8_t>(out));
}

void fold_words(GenOp op, const OperandDesc& l, const OperandDesc& r, OperandDesc& res)
{
    OperandType t = res.typeCode;
    uint32_t out = 0;
    // A shift's right operand may be of another type; it only gives the count.
    uint32_t right = is_shift_op(op) ? 0 : narrowed_word(t, const_word(r));
    if (integer_result(op, narrowed_word(t, const_word(l)), right, shift_count(r),
                       t == ot::kInt || t == ot::kLong, out))
        set_const_word(res, narrowed_word(t, out));
}

template <typename Real>
bool real_result(GenOp op, Real l, Real r, Real& out)
{
    switch (op) {
    case gen_op::kAdd: out = l + r; return true;
    case gen_op::kSub: out = l - r; return true;
    case gen_op::kMul: out = l * r; return true;
    case gen_op::kDiv: out = l / r; return true;
    case gen_op::kNeg: out = -l; return true;
    default: return false;
    }
}

void fold_float(GenOp op, const OperandDesc& l, const OperandDesc& r, OperandDesc& res)
{
    float out = 0;
    if (op == gen_op::kDiv && const_float(r) == 0.0f)
        set_const_word(res, 0xFFFFFFFFu);
    else if (real_result(op, const_float(l), const_float(r), out))
        set_const_float(res, out);
}

void fold_double(GenOp op, const OperandDesc& l, const OperandDesc& r, OperandDesc& res)
{
    double out = 0;
    if (op == gen_op::kDiv && const_double(r) == 0.0)
        set_const_word(res, 0xFFFFFFFFu);   // the high word keeps its value
    else if (real_result(op, const_double(l), const_double(r), out))
        set_const_double(res, out);
}

void fold_bits(GenOp op, const OperandDesc& l, const OperandDesc& r, OperandDesc& res)
{
    switch (op) {
    case gen_op::kAnd: set_const_word(res, const_word(l) & const_word(r)); break;
    case gen_op::kOr: set_const_word(res, const_word(l) | const_word(r)); break;
    case gen_op::kCpl: set_const_word(res, const_word(l) == 0 ? 1 : 0); break;
    default: break;
    }
}

}  // namespace

void const_math_op(CompileRun& run, GenOp op, const OperandDesc& left, const OperandDesc& right,
                   OperandDesc& result)
{
    if (!math_operands_agree(run, op, left, right, result))
        return;
    OperandType t = result.typeCode;
    if (folded_without_value(run, op, left, right, t))
        run.codegen.fold_out_of_range = true;
    if (is_char_code(t))
        fold_chars(op, left, right, result);
    else if (is_word_type(t))
        fold_words(op, left, right, result);
    else if (t == ot::kFloat)
        fold_float(op, left, right, result);
    else if (t == ot::kDouble)
        fold_double(op, left, right, result);
    else if (t == ot::kBit)
        fold_bits(op, left, right, result);
}
