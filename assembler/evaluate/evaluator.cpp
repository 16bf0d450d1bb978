// Expression evaluation: leaves, unary and binary operators, folding and the expression end.
#include "evaluate/evaluator.h"

#include "messages.h"
#include "object_format.h"
#include "evaluate/operand_kinds.h"
#include "run.h"
#include "scan/scanner.h"
#include "spaces.h"
#include "symbols.h"
#include "scan/tokens.h"

namespace {

// Signed overflow is undefined in C++, so the evaluator computes in uint32_t, where results wrap
// modulo 2^32, and converts back here.
int32_t wrap(uint32_t v)
{
    return static_cast<int32_t>(v);
}

// The record of a leaf, made on top of the operand stack: everything reset, the expected kind
// of the position kept. Counts the leaves of the expression.
AsmOperand& push_fresh_leaf(Evaluator& e)
{
    // The top operand lives in `e.current` while `top_in_current` is set, and the operands below
    // it are in `e.stack`. The returned reference is to `e.current`, so the next push overwrites
    // what it refers to.
    ++e.leaf_count;
    int expected = e.current.expectedKind;
    // When the flag is clear, `current` holds no stack operand, and saving it would add a stray
    // entry. The expected kind is read first because the reset below wipes it.
    if (e.top_in_current)
        e.stack.push_back(e.current);
    e.top_in_current = true;
    AsmOperand& leaf = e.current;
    leaf = kFreshOperand;
    leaf.expectedKind = expected;
    leaf.stepOp[0] = FIXOP_ADD;
    return leaf;
}

// Gives the step code that stands for an operator on a relocatable operand, or -1 if there is
// none. T_DOT maps to an addition because the bit number is added to an address already scaled to
// bits.
int fixop_of(int op_token)
{
    switch (op_token) {
    case T_OP_OR: return FIXOP_OR;
    case T_OP_XOR: return FIXOP_XOR;
    case T_OP_AND: return FIXOP_AND;
    case T_OP_NOT: return FIXOP_NOT;
    case T_OP_EQ: return FIXOP_EQ;
    case T_OP_NE: return FIXOP_NE;
    case T_OP_LT: return FIXOP_LT;
    case T_OP_LE: return FIXOP_LE;
    case T_OP_GT: return FIXOP_GT;
    case T_OP_GE: return FIXOP_GE;
    case T_PLUS: return FIXOP_ADD;
    case T_MINUS: return FIXOP_SUB;
    case T_STAR: return FIXOP_MUL;
    case T_SLASH: return FIXOP_DIV;
    case T_OP_MOD: return FIXOP_MOD;
    case T_OP_SHR: return FIXOP_SHR;
    case T_OP_SHL: return FIXOP_SHL;
    case T_OP_HIGH: return FIXOP_HIGH;
    case T_OP_LOW: return FIXOP_LOW;
    case T_OP_SEG: return FIXOP_SEG;
    case T_OP_OFFSET: return FIXOP_OFFSET;
    case T_OP_SIZE: return FIXOP_SIZE;
    case T_OP_BYTE_TO_BIT: return FIXOP_BYTE_TO_BIT;
    case T_OP_HIGHW: return FIXOP_HIGHW;
    case T_OP_LOWW: return FIXOP_LOWW;
    case T_DOT: return FIXOP_ADD;
    default: return -1;
    }
}

// Appends a step; a 21st step is refused and makes the operand not simple.
void append_step(AsmOperand& op, int code, int32_t operand)
{
    if (op.stepCount >= kMaxSteps) {
        op.simple = 0;
        return;
    }
    op.stepOp[op.stepCount] = code;
    op.stepOperand[op.stepCount] = operand;
    ++op.stepCount;
    // Keeps a zero entry behind the last step. With kMaxSteps steps this writes at index
    // kMaxSteps, so the arrays need one more entry than the step limit.
    op.stepOp[op.stepCount] = 0;
    op.stepOperand[op.stepCount] = 0;
}

// The first test relies on the comparison tokens being numbered without a gap from T_OP_EQ to
// T_OP_GE. A token inserted between them would be treated as a comparison.
bool is_comparison_or_arithmetic(int op)
{
    return (op >= T_OP_EQ && op <= T_OP_GE) || op == T_STAR || op == T_SLASH || op == T_OP_MOD ||
           op == T_OP_SHR || op == T_OP_SHL;
}

// The value of `left op right` on absolute values; false for an unknown operator.
bool absolute_result(int op, int32_t l, int32_t r, int32_t& out)
{
    // Comparisons, division, remainder and the right shift work on the signed values, the rest on
    // the unsigned copies so that they wrap. Comparisons give 1 or 0.
    uint32_t ul = static_cast<uint32_t>(l), ur = static_cast<uint32_t>(r);
    switch (op) {
    case T_OP_OR: out = wrap(ul | ur); return true;
    case T_OP_XOR: out = wrap(ul ^ ur); return true;
    case T_OP_AND: out = wrap(ul & ur); return true;
    case T_OP_EQ: out = l == r; return true;
    case T_OP_NE: out = l != r; return true;
    case T_OP_LT: out = l < r; return true;
    case T_OP_LE: out = l <= r; return true;
    case T_OP_GT: out = l > r; return true;
    case T_OP_GE: out = l >= r; return true;
    case T_PLUS: out = wrap(ul + ur); return true;
    case T_MINUS: out = wrap(ul - ur); return true;
    case T_STAR: out = wrap(ul * ur); return true;
    case T_SLASH: out = divide_wrapping(l, r); return true;
    case T_OP_MOD: out = remainder_wrapping(l, r); return true;
    // The shift count is taken modulo 32, so a shift by 33 moves one bit. The right shift keeps
    // the sign: -8 shifted by 1 gives -4.
    case T_OP_SHR: out = l >> (r & 31); return true;
    case T_OP_SHL: out = wrap(ul << (ur & 31)); return true;
    default: return false;
    }
}

// Merges the flags of both operands: defined, known before and simple need both sides, while
// relocatable, register and bit-scaled need one. The step list starts empty, so the first
// append_step fills slot 0.
AsmOperand start_result(const AsmOperand& left, const AsmOperand& right)
{
    AsmOperand result = kFreshOperand;
    result.defined = left.defined && right.defined;
    result.knownBefore = left.knownBefore && right.knownBefore;
    result.relocatable = left.relocatable || right.relocatable;
    result.simple = left.simple && right.simple;
    result.registerSymbol = left.registerSymbol || right.registerSymbol;
    result.bitScaled = left.bitScaled || right.bitScaled;
    result.byteRegister = left.byteRegister;
    result.expectedKind = left.expectedKind;
    result.space = left.space;
    result.stepCount = 0;
    result.stepOp[0] = 0;
    return result;
}

// The result continues the steps of its relocatable operand.
void take_relocation_base(AsmOperand& result, const AsmOperand& from)
{
    // Copies the step count along with the steps, so that the next append_step adds behind them.
    // If both operands are relocatable, asm_expr_binary calls this twice and the right one
    // remains.
    result.name = from.name;
    result.reference = from.reference;
    result.segmentRelative = from.segmentRelative;
    result.codeRegion = from.codeRegion;
    result.stepOp = from.stepOp;
    result.stepOperand = from.stepOperand;
    result.stepCount = from.stepCount;
}

// Two addresses of the same space give a plain number, as in a difference of two data labels. A
// number added to or subtracted from an address keeps the space of the address, but any other
// operator gives a number. Two different address spaces are reported.
int combined_space(AsmRun& run, int left, int right, int op)
{
    if (left == right)
        return MEM_NUMBER;
    bool additive = op == T_PLUS || op == T_MINUS;
    if (left == MEM_NUMBER)
        return additive ? right : MEM_NUMBER;
    if (right == MEM_NUMBER)
        return additive ? left : MEM_NUMBER;
    report_asm_message(run, msg::kOperationTypeAmbiguous, "");
    return left;  // unset by the rules; the left operand's space is kept
}

// Drops the relocation and all steps, so that the computed value can be appended as the only step.
void make_absolute(AsmOperand& result)
{
    result.relocatable = 0;
    result.segmentRelative = 0;
    result.reference = 0;
    result.stepCount = 0;
    result.codeRegion = 0;
    result.name = {};
    result.simple = 1;
}

// The bit address of byte `b` (the left operand) for the bit selection, if it has one.
std::optional<int32_t> bit_base(const AsmOperand& byte, bool number_bit, bool overlap_spaces)
{
    int32_t b = byte.value();
    uint32_t ub = static_cast<uint32_t>(b);
    bool data_space = byte.space == MEM_DATA || byte.space == MEM_NUMBER ||
                      (byte.space == MEM_CODE && overlap_spaces);
    // Bytes 0x20 to 0x3F of a 64K segment are bit-addressable. The segment bits stay in place and
    // only the offset is scaled: 0x010025 gives 0x010128.
    if (data_space && (ub & 0xFFFF) >= 0x20 && (ub & 0xFFFF) <= 0x3F && number_bit)
        return wrap((ub & 0xFF0000) + (ub & 0xFFFF) * 8);
    // SFR bytes 0x400 to 0x43F map to bit addresses from 0x200 on: 0x400 gives 0x40 * 8 = 0x200
    // and 0x43F gives 0x3F8.
    if ((byte.space == MEM_SFR || byte.space == MEM_NUMBER) && b >= 0x400 && b <= 0x43F && number_bit)
        return wrap((ub - 0x3C0) * 8);
    // Register bits are counted from register 0 in units of the register's own size: number 3
    // starts at bit 48 as a word register and at bit 24 as a byte register.
    if (byte.space == MEM_REGISTER)
        return wrap(ub * (byte.byteRegister ? 8 : 16));
    return std::nullopt;
}

// How many bits the left operand of a bit selection has: a word register 16, a byte 8.
int bits_of(const AsmOperand& left)
{
    return left.space == MEM_REGISTER && !left.byteRegister ? 16 : 8;
}

AsmOperand bit_selection(AsmRun& run, AsmOperand result, const AsmOperand& left, const AsmOperand& right)
{
    result.space = MEM_BIT;
    // With both sides absolute the bit address is final and becomes the single step of the result:
    // byte 0x25, bit 3 gives 0x128 + 3 = 0x12B.
    if (!left.relocatable && !right.relocatable) {
        auto base = bit_base(left, right.space == MEM_NUMBER, run.options.overlap_spaces);
        if (!base) {
            report_asm_message(run, msg::kWrongOperands, "");
            return result;
        }
        result.bitScaled = 0;
        int32_t bit = bit_number_within(run, right.value(), bits_of(left));
        append_step(result, 0, wrap(static_cast<uint32_t>(*base) + static_cast<uint32_t>(bit)));
        return result;
    }
    // Here only the bit number is relocatable. The result already carries its steps, so the bit
    // address of the byte is added as one more step.
    if (!left.relocatable) {
        auto base = bit_base(left, true, run.options.overlap_spaces);
        if (!base) {
            report_asm_message(run, msg::kWrongOperands, "");
            return result;
        }
        result.bitScaled = 0;
        append_step(result, FIXOP_ADD, *base);
        return result;
    }
    // The steps taken from the left operand already end with the byte-to-bit scaling that
    // asm_expr_binary requested, so the bit number must be added after them. Only bits 0 to 7 fit
    // here.
    if ((left.bitScaled || left.space == MEM_NUMBER) && right.space == MEM_NUMBER && !right.relocatable) {
        append_step(result, FIXOP_ADD, bit_number_within(run, right.value(), 8));
        return result;
    }
    report_asm_message(run, msg::kWrongOperands, "");
    return result;
}

}  // namespace

int32_t bit_number_within(AsmRun& run, int32_t number, int bits)
{
    if (number >= 0 && number < bits)
        return number;
    report_asm_message(run, msg::kBitAddressOutOfRange, "");
    // The mask works as a modulo only because `bits` is a power of two, 8 or 16 here. Bit 9 of a
    // byte is reported and becomes bit 1.
    return number & (bits - 1);
}

int32_t divide_wrapping(int32_t left, int32_t right)
{
    if (right == 0)
        return 0;
    // INT32_MIN / -1 overflows and can trap, so the quotient is formed by an unsigned negation,
    // which gives INT32_MIN again. A zero divisor gives 0 without a message; reporting it is left
    // to the caller.
    if (right == -1)
        return wrap(0u - static_cast<uint32_t>(left));
    return left / right;
}

int32_t remainder_wrapping(int32_t left, int32_t right)
{
    // INT32_MIN % -1 is undefined just like the division, and a remainder by -1 is 0 for every
    // value.
    if (right == 0 || right == -1)
        return 0;
    return left % right;
}

void operand_push(Evaluator& e, const AsmOperand& operand)
{
    // Saves the old top before `current` is overwritten.
    if (e.top_in_current)
        e.stack.push_back(e.current);
    e.current = operand;
    e.top_in_current = true;
}

AsmOperand operand_pop(AsmRun& run)
{
    Evaluator& e = run.eval;
    // Taking the top out of `current` does not refill it from the vector. The next operand then
    // stays at the back of `stack`, which is why users of the stack test the flag first.
    if (e.top_in_current) {
        e.top_in_current = false;
        return e.current;
    }
    // An empty stack is an internal error, but the caller still gets an operand, so evaluation can
    // go on.
    if (e.stack.empty()) {
        report_asm_message(run, msg::kInternal, "");
        AsmOperand neutral;
        neutral.stepOp[0] = FIXOP_ADD;
        return neutral;
    }
    AsmOperand top = e.stack.back();
    e.stack.pop_back();
    return top;
}

void operand_stack_check_empty(AsmRun& run)
{
    // An operand left over here means that leaves and operators did not balance.
    if (run.eval.top_in_current || !run.eval.stack.empty())
        report_asm_message(run, msg::kInternal, "");
}

void operand_stack_clear(Evaluator& e)
{
    // `current` itself is left alone, because it carries the expected kind that the first leaf of
    // the next expression takes over.
    e.stack.clear();
    e.top_in_current = false;
}

AsmOperand asm_expr_unary(AsmRun& run, AsmOperand operand, int op)
{
    if (operand.registerSymbol)
        report_asm_message(run, msg::kRegisterInExpression, "");
    // The final value of a relocatable operand is not known yet, so the operator is recorded as a
    // step. An absolute operand is computed at once further down.
    if (operand.relocatable) {
        if (operand.stepCount >= kMaxSteps) {
            operand.simple = 0;
            return operand;
        }
        if (op == T_OP_SIZE) {
            // SIZE applies to a segment symbol or an external name, and only while no operator has
            // added a step to it.
            bool sized = (operand.segmentSymbol || !operand.segmentRelative) && operand.stepCount == 1;
            if (!sized) {
                report_asm_message(run, msg::kWrongOperands, "");
                return operand;
            }
            operand.space = MEM_NUMBER;
        }
        // A unary minus needs its own code, since fixop_of would return the binary subtraction.
        // T_DOT and T_PLUS do have a step code but no unary meaning, so they are refused.
        int code = op == T_MINUS ? FIXOP_NEG : fixop_of(op);
        if (code < 0 || op == T_DOT || op == T_PLUS) {
            report_asm_message(run, msg::kInternal, "");
            return operand;
        }
        if (op == T_OP_SEG)
            operand.space = MEM_NUMBER;
        append_step(operand, code, 0);
        return operand;
    }
    // With 0x123456, HIGH gives 0x34, LOW 0x56, SEG 0x12, OFFSET 0x3456 and HIGHW 0x12.
    uint32_t v = static_cast<uint32_t>(operand.value());
    switch (op) {
    case T_OP_HIGH: v = (v >> 8) & 0xFF; break;
    case T_OP_LOW: v &= 0xFF; break;
    case T_OP_SEG: v = (v >> 16) & 0xFF; operand.space = MEM_NUMBER; break;
    case T_OP_OFFSET: case T_OP_LOWW: v &= 0xFFFF; break;
    case T_OP_HIGHW: v = (v >> 16) & 0xFFFF; break;
    case T_MINUS: v = 0u - v; break;
    case T_OP_NOT: v = ~v; break;
    case T_OP_SIZE:
        report_asm_message(run, msg::kWrongOperands, "");
        return operand;
    default:
        report_asm_message(run, msg::kInternal, "");
        return operand;
    }
    operand.set_value(wrap(v));
    return operand;
}

AsmOperand asm_expr_binary(AsmRun& run, AsmOperand left, AsmOperand right, int op)
{
    AsmOperand result = start_result(left, right);
    // The byte address has to be scaled to bits before the bit number is added, so this step comes
    // first in the list.
    if (op == T_DOT && left.relocatable)
        left = asm_expr_unary(run, left, T_OP_BYTE_TO_BIT);
    bool difference_in_data = false;
    // Subtracting an absolute value becomes adding its negation, so 10 - 3 is computed as 10 +
    // (-3). The flag remembers that a data directive wrote a difference, since `op` no longer
    // shows it.
    if (op == T_MINUS && !right.relocatable) {
        right.set_value(wrap(0u - static_cast<uint32_t>(right.value())));
        op = T_PLUS;
        difference_in_data = run.eval.data_directive;
    } else if (op == T_MINUS && !left.relocatable) {
        // For 100 - label, the label's steps get a negation and then an addition of 100. With both
        // sides relocatable neither branch applies, and `op` stays T_MINUS for the difference test
        // below.
        right = asm_expr_unary(run, right, T_MINUS);
        op = T_PLUS;
        difference_in_data = run.eval.data_directive;
    }
    int32_t other = 0;
    // `other` ends up as the value of the absolute side when exactly one operand is relocatable.
    // It becomes the operand of the appended step.
    if (left.relocatable) {
        take_relocation_base(result, left);
        other = right.value();
    }
    if (right.relocatable) {
        take_relocation_base(result, right);
        other = left.value();
    }
    if (op != T_DOT && (left.registerSymbol || right.registerSymbol))
        report_asm_message(run, msg::kRegisterInExpression, "");
    if (left.defined && right.defined)
        result.space = combined_space(run, left.space, right.space, op);
    bool both = left.relocatable && right.relocatable;
    bool either = left.relocatable || right.relocatable;
    if (either && is_comparison_or_arithmetic(op))
        report_asm_message(run, msg::kRelocatableOperationInvalid, "");
    if (op == T_DOT)
        return bit_selection(run, result, left, right);
    // A sum of two relocatable operands does not fit one list of steps on one base. The same holds
    // for an operand whose list is already full.
    if (op == T_PLUS && (both || (left.relocatable && left.stepCount >= kMaxSteps) ||
                         (right.relocatable && right.stepCount >= kMaxSteps)))
        result.simple = 0;
    bool difference = op == T_MINUS || (op == T_PLUS && difference_in_data);
    if (difference && (both || (run.first_pass && (!left.defined || !right.defined)))) {
        // Two plain labels of the same segment and the same nonzero code region keep their
        // distance, so labels at 0x120 and 0x110 give the absolute value 0x10. Pass 1 accepts any
        // such difference as absolute, also with an undefined operand. Later the other cases are
        // marked not simple.
        bool same_region = left.segmentRelative && right.segmentRelative && left.reference == right.reference &&
                           left.stepCount == 1 && right.stepCount == 1 && left.codeRegion != 0 &&
                           left.codeRegion == right.codeRegion;
        if (same_region || run.first_pass)
            make_absolute(result);
        else
            result.simple = 0;
    }
    int32_t l = left.value(), r = right.value();
    // Tested before absolute_result, which would return 0 without a message. An absolute result
    // gets the value 0 so that it still has one step.
    if ((op == T_SLASH || op == T_OP_MOD) && !right.relocatable && r == 0) {
        report_asm_message(run, msg::kDivisionByZero, "");
        if (!either)
            append_step(result, 0, 0);
        return result;
    }
    int32_t value = 0;
    if (!absolute_result(op, l, r, value)) {
        report_asm_message(run, msg::kInternal, "");
        return result;
    }
    // An absolute result is a single step with code 0 and the finished value. With one relocatable
    // side the operator is appended to that side's steps instead, so a label at 0x100 plus 4 keeps
    // 0x100 and gains an addition of 4.
    if (!either || both)
        append_step(result, 0, value);
    else
        append_step(result, fixop_of(op), op == T_OP_NE ? (l != r) : other);
    return result;
}

AsmOperand expr_fold_steps(AsmRun& run, AsmOperand operand)
{
    uint32_t acc = 0;
    // Steps run strictly from left to right, starting at 0. The loop also reads the zero entry
    // behind the last step, which has no effect because code 0 loads a value only in slot 0.
    for (int i = 0; i <= operand.stepCount && i <= kMaxSteps; ++i) {
        int code = operand.stepOp[i];
        int32_t x = operand.stepOperand[i];
        uint32_t ux = static_cast<uint32_t>(x);
        switch (code) {
        case 0:
            if (i == 0)
                acc = ux;
            break;
        case FIXOP_ADD: acc += ux; break;
        case FIXOP_KEEP: break;
        case FIXOP_NEG: acc = 0u - acc; break;
        case FIXOP_AND: acc &= ux; break;
        case FIXOP_OR: acc |= ux; break;
        case FIXOP_XOR: acc ^= ux; break;
        case FIXOP_NOT: acc = ~acc; break;
        case FIXOP_MUL: acc *= ux; break;
        case FIXOP_DIV:
            // A zero divisor leaves the accumulated value as it is.
            if (x != 0)
                acc = static_cast<uint32_t>(divide_wrapping(wrap(acc), x));
            break;
        case FIXOP_MOD:
            if (x != 0)
                acc = static_cast<uint32_t>(remainder_wrapping(wrap(acc), x));
            break;
        case FIXOP_SHL: acc <<= (ux & 31); break;
        case FIXOP_SHR: acc = static_cast<uint32_t>(wrap(acc) >> (ux & 31)); break;
        // Steps such as FIXOP_HIGH and FIXOP_SEG have no case here, so they are reported and add
        // nothing to the value.
        default:
            report_asm_message(run, msg::kNotSimpleRelocatable, "");
            break;
        }
    }
    // The whole list collapses into one addition with the folded value, for example 0x100 and 4
    // into 0x104. The relocation fields of the operand stay unchanged.
    operand.stepOp.fill(0);
    operand.stepOperand.fill(0);
    operand.stepOp[0] = FIXOP_ADD;
    operand.stepOperand[0] = wrap(acc);
    operand.stepCount = 1;
    return operand;
}

void expression_start(AsmRun& run)
{
    // Has to run before the first leaf. Leftovers from an aborted expression would otherwise upset
    // the leaf count and the balance check in expression_end.
    operand_stack_clear(run.eval);
    run.eval.leaf_count = 0;
    run.eval.has_operator = false;
    run.eval.leaf_name.clear();
    run.eval.undefined_name.clear();
    // The current operand keeps the kind its position expects; the rest of it is the top of
    // the stack from the first leaf on, and nothing reads it before.
    run.scanner.expression_mode = true;
}

void push_number_leaf(AsmRun& run, uint32_t value)
{
    AsmOperand& leaf = push_fresh_leaf(run.eval);
    leaf.stepOperand[0] = wrap(value);
}

void push_dollar_leaf(AsmRun& run)
{
    AsmOperand& leaf = push_fresh_leaf(run.eval);
    // The location is stored before the segment check, so without a current segment the leaf
    // remains an absolute operand with that value.
    leaf.stepOperand[0] = wrap(run.location);
    // The code region matters for differences such as $ - label, which asm_expr_binary makes
    // absolute only when both regions are equal and nonzero.
    if (run.grammar.statement_kind == SYM_DATA_LABEL)
        leaf.codeRegion = run.grammar.code_region;
    if (!run.current_segment || run.current_space == MEM_NONE) {
        report_asm_message(run, msg::kWrongOperands, "");
        return;
    }
    leaf.space = run.current_space;
    leaf.relocatable = 1;
    leaf.segmentRelative = 1;
    leaf.reference = run.current_segment->segment_id;
    leaf.name = "$";
}

namespace {

// The leaf of the name `name`, whose symbol (found and marked referenced) is `symbol`.
void push_named_leaf(AsmRun& run, std::string_view name, AsmSymbol* symbol)
{
    // expression_end turns this into `plain_name` when the name is the whole expression.
    run.eval.leaf_name.assign(name);
    AsmOperand& leaf = push_fresh_leaf(run.eval);
    // An unknown name is entered as a placeholder and evaluation continues with an undefined leaf.
    // Only the first such name is kept, for the message in expression_end.
    if (!symbol || symbol->kind == SYM_PLACEHOLDER) {
        SymbolDefinition placeholder;
        placeholder.request = SYM_PLACEHOLDER;
        placeholder.name = name;
        define_symbol(run, placeholder);
        if (run.eval.undefined_name.empty())
            run.eval.undefined_name.assign(name);
        leaf.defined = 0;
        leaf.stepOp[0] = 0;
        return;
    }
    // In pass 1 a symbol that is found was defined further up. In the second pass only its own
    // flag tells whether the definition has been reached yet.
    leaf.knownBefore = run.first_pass || symbol->defined_in_pass2 ? 1 : 0;
    leaf.space = symbol->space;
    if (symbol->space == MEM_REGISTER) {
        leaf.registerSymbol = 1;
        leaf.byteRegister = symbol->byte_register;
    }
    bool label = symbol->kind == SYM_CODE_LABEL || symbol->kind == SYM_DATA_LABEL;
    // Region 0 never matches in the difference test, so symbols other than labels cannot pass as
    // two labels of one region.
    leaf.codeRegion = label ? symbol->code_region : 0;
    // An external name is relocatable but not segment-relative. That lets SIZE accept it and keeps
    // differences with it from counting as being within one segment.
    if (symbol->kind == SYM_EXTERNAL) {
        leaf.relocatable = 1;
        leaf.reference = symbol->segment_id;
        leaf.name = symbol->name;
        leaf.bitScaled = symbol->bit_scaled;
    } else if (symbol->segment_id != 0) {
        leaf.relocatable = 1;
        leaf.segmentRelative = 1;
        leaf.reference = symbol->segment_id;
        // A segment name stands for the start of its segment, hence offset 0.
        leaf.stepOperand[0] = symbol->kind == SYM_SEGMENT ? 0 : symbol->value;
        leaf.segmentSymbol = symbol->kind == SYM_SEGMENT;
        leaf.name = symbol->name;
        leaf.bitScaled = symbol->bit_scaled;
    } else {
        // A register alias stands for its register number.
        leaf.stepOperand[0] = symbol->space == MEM_REGISTER ? symbol->listed_value : symbol->value;
    }
}

}  // namespace

void push_symbol_leaf(AsmRun& run, std::string_view name)
{
    push_named_leaf(run, name, find_symbol(run, name));
}

void push_identifier_leaf(AsmRun& run)
{
    push_named_leaf(run, run.scanner.value, find_value_symbol(run));
}

// Both operators combine their operands where they stand on the stack; a stack short of
// operands takes the popping path, which reports it.
void apply_unary(AsmRun& run, int op_token)
{
    Evaluator& e = run.eval;
    e.has_operator = true;
    if (!e.top_in_current && e.stack.empty()) {
        AsmOperand operand = operand_pop(run);
        operand_push(run.eval, asm_expr_unary(run, operand, op_token));
        return;
    }
    // The operand is replaced in place, so the flag and the depth of the stack do not change.
    AsmOperand& top = e.top_in_current ? e.current : e.stack.back();
    top = asm_expr_unary(run, top, op_token);
}

void apply_binary(AsmRun& run, int op_token)
{
    Evaluator& e = run.eval;
    e.has_operator = true;
    std::size_t depth = e.stack.size() + (e.top_in_current ? 1 : 0);
    if (depth < 2) {
        // The right operand was pushed last and is popped first. Swapping these two lines would
        // turn 10 - 3 into 3 - 10.
        AsmOperand right = operand_pop(run);
        AsmOperand left = operand_pop(run);
        operand_push(run.eval, asm_expr_binary(run, left, right, op_token));
        return;
    }
    if (e.top_in_current) {
        // The operands are the stack's last entry and the top; the result becomes the top.
        e.current = asm_expr_binary(run, e.stack.back(), e.current, op_token);
        e.stack.pop_back();
        return;
    }
    // This case arises when the top has been popped out of `current`, so both operands are in the
    // vector. The result replaces the left one before the right one is removed.
    AsmOperand& left = e.stack[e.stack.size() - 2];
    left = asm_expr_binary(run, left, e.stack.back(), op_token);
    e.stack.pop_back();
}

void expression_end(AsmRun& run)
{
    Evaluator& e = run.eval;
    // A reclassification ends the same expression again without reading leaves.
    if (e.leaf_count > 0) {
        // A single leaf without an operator leaves its name in `plain_name`. A lone number leaves
        // it empty, because expression_start cleared `leaf_name`.
        if (e.leaf_count == 1 && !e.has_operator)
            e.plain_name.assign(e.leaf_name);
        else
            e.plain_name.clear();
    }
    e.leaf_count = 0;
    if (e.top_in_current)
        e.top_in_current = false;  // the top is where the result goes
    else
        e.current = operand_pop(run);
    AsmOperand& result = e.current;
    operand_stack_check_empty(run);
    int expected = result.expectedKind;
    // A register name is accepted only as a whole operand where a value, a direct address or a bit
    // is expected.
    if (result.registerSymbol && expected != KIND_VALUE && expected != KIND_DIRECT && expected != KIND_BIT)
        report_asm_message(run, msg::kRegisterInExpression, "");
    // Pass 1 stays silent, since the name may still be defined further down. After that the first
    // undefined name is reported.
    if (!result.defined) {
        result.knownBefore = 0;
        if (!run.first_pass)
            report_asm_message(run, msg::kExpressionUndefined, e.undefined_name);
    }
    // Set before classification, which receives it as an argument. A register skips
    // classify_operand and keeps 3.
    e.size_class = 3;
    if (result.registerSymbol)
        e.current_kind = KIND_REGISTER;
    else
        e.current_kind = classify_operand(run, expected, e.current, e.size_class);
    // The expected kind and the data directive flag apply to one expression only, so they must be
    // set again before the next one.
    e.current.expectedKind = 0;
    e.data_directive = false;
    run.scanner.expression_mode = false;
}

uint32_t number_token_value(AsmRun& run, int token)
{
    const std::string& digits = run.scanner.value;
    switch (token) {
    case T_BINNUM: return asm_convert_binary(run, digits);
    case T_OCTNUM: return asm_convert_octal(run, digits);
    case T_HEXNUM: return asm_convert_hex(run, digits);
    case T_DECNUM: return asm_convert_decimal(run, digits);
    case T_CHARCONST: return static_cast<uint32_t>(asm_char_value(digits));
    // A number token without a radix of its own is read in the default radix. `value` starts at 0,
    // so the result is defined even if the conversion stores nothing.
    default: {
        uint32_t value = 0;
        asm_convert_default_radix(run, digits, value);
        return value;
    }
    }
}
