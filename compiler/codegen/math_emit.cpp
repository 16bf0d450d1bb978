// The arithmetic and logic emitter: result = left (operation) right. The operands are checked
// and normalised, a constant right operand is read for the values that change nothing and for
// the short add, and the instruction forms are chosen by where the result lives.
#include "codegen/const_fold.h"
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/math_step.h"
#include "codegen/operand_text.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// The range takes in the integer types and float by their numbering, with bit and double tested
// apart. Pointers pass only because pointer_as_integer has already retyped them.
bool is_math_type(OperandType t) { return t == ot::kBit || (t >= ot::kSignedChar && t <= ot::kFloat) || t == ot::kDouble; }
bool is_named_memory_kind(AddrKind k) { return k >= ak::kData && k <= ak::kCode; }

// Pointers take part in arithmetic as the unsigned integers of their width.
void pointer_as_integer(OperandDesc& d)
{
    if (d.typeCode == ot::kNearPointer)
        d.typeCode = ot::kUnsignedInt;
    else if (d.typeCode == ot::kFarPointer)
        d.typeCode = ot::kUnsignedLong;
}

// Returning false lets each check report its error and fail in one statement.
bool math_fails(CompileRun& run, const std::string& text)
{
    emitter_error(run, kMathEmitter, text);
    return false;
}

bool same_operand_name(const OperandDesc& a, const OperandDesc& b)
{
    // The texts are compared, not the pointers, since two records may hold separate copies of one
    // name. An operand without a name matches nothing.
    return a.name && b.name && std::string(a.name) == b.name;
}

bool types_pass(CompileRun& run, const OperandDesc& l, const OperandDesc& r, const OperandDesc& res)
{
    if (!is_math_type(r.typeCode))
        return math_fails(run, gen_text("unsupported right type - %d", r.typeCode));
    if (!is_math_type(l.typeCode))
        return math_fails(run, gen_text("unsupported left type - %d", l.typeCode));
    if (!is_math_type(res.typeCode))
        return math_fails(run, gen_text("unsupported result type - %d", res.typeCode));
    return true;
}

bool math_checks_pass(CompileRun& run, GenOp op, const OperandDesc& l, const OperandDesc& r, const OperandDesc& res)
{
    // A missing right operand is marked by its kind, not by a null pointer. The left then stands
    // in for it in the type check, and the size and type comparisons skip it.
    bool unary = r.addrKind == ak::kNoOperand;
    if (!unary && !types_pass(run, l, r, res))
        return false;
    if (unary && !types_pass(run, l, l, res))
        return false;
    bool shift = is_shift_op(op);
    // A shift count may have its own size and type, so for shifts only the left operand and the
    // result must agree.
    if (l.size != res.size || (!shift && !unary && l.size != r.size))
        return math_fails(run, gen_text("size difference - %ld,%ld,%ld", long{l.size}, long{r.size}, long{res.size}));
    if (l.typeCode != res.typeCode || (!shift && !unary && l.typeCode != r.typeCode))
        return math_fails(run, gen_text("type difference - %d,%d,%d", l.typeCode, r.typeCode, res.typeCode));
    // Later bit code relies on this: once AND is ruled out, the operation can only be OR.
    if (res.typeCode == ot::kBit && op != gen_op::kAnd && op != gen_op::kOr)
        return math_fails(run, gen_text("unsupported operation for bit type - %d", op));
    // For a named object x this refuses x = y op x but lets x = x op x through. The names alone
    // decide; displacements are not compared.
    if (!shift && is_named_memory_kind(r.addrKind) && r.addrKind == res.addrKind && same_operand_name(r, res) &&
        !same_operand_name(l, res))
        return math_fails(run, gen_text("right mem must differ from result mem - %s,%s,%s", l.name ? l.name : "",
                                  res.name, r.name));
    // A frame operand's place is the sum of its two offsets, so displacement 4 with frame offset 2
    // is the same place as 6 with 0. The sums mean something only between operands of the same
    // kind, hence the kind test.
    bool right_is_result = is_frame_kind(r.addrKind) && r.addrKind == res.addrKind &&
                           r.displacement + r.frameOffset == res.displacement + res.frameOffset;
    bool left_elsewhere = l.addrKind != res.addrKind ||
                          l.displacement + l.frameOffset != res.displacement + res.frameOffset;
    if (!shift && right_is_result && left_elsewhere)
        return math_fails(run, gen_text("right stack must differ from result stack - %ld,%ld,%ld", long{l.frameOffset},
                                  long{r.frameOffset}, long{res.frameOffset}));
    bool sized = res.size == 1 || res.size == 2 || res.size == 4 || res.size == 8;
    if (!sized)
        return math_fails(run, gen_text("unsupported result size - %ld", long{res.size}));
    if (!(l.size == 1 || l.size == 2 || l.size == 4 || l.size == 8))
        return math_fails(run, gen_text("unsupported operand size - %ld", long{l.size}));
    return true;
}

// A one-word constant as its own type extends it to 32 bits.
long extended_value(const OperandDesc& c)
{
    // The same bits give different values by type: byte 0xFF is -1 as a signed char and 255 as an
    // unsigned one, and word 0xFFFF is -1 as int and 65535 as unsigned int.
    switch (c.typeCode) {
    case ot::kSignedChar: return static_cast<int8_t>(const_byte(c));
    case ot::kUnsignedChar: return const_byte(c);
    case ot::kInt: return static_cast<int16_t>(const_word(c) & 0xFFFF);
    case ot::kUnsignedInt: return static_cast<long>(const_word(c) & 0xFFFF);
    case ot::kBit: return const_word(c) != 0 ? 1 : 0;
    default: return static_cast<int32_t>(const_word(c));
    }
}

// A one-word or bit constant: the value that leaves the result as it is, and the short add.
void one_word_constant(MathStep& s, OperandType type)
{
    // The mask must suit the way extended_value extended the constant. For int, -1 & 0xFFFF gives
    // 0xFFFF and matches; for signed char both sides stay -1.
    long all_ones = type == ot::kSignedChar ? -1 : type == ot::kUnsignedChar ? 0xFF : 0xFFFF;
    long v = s.value;
    long as_word = type == ot::kSignedChar || type == ot::kInt ? v : v & all_ones;
    switch (s.op) {
    case gen_op::kAdd: case gen_op::kSub: case gen_op::kOr: case gen_op::kXor:
    case gen_op::kShiftRight: case gen_op::kShiftLeft:
        s.low_noop = v == 0;
        break;
    case gen_op::kMul: case gen_op::kDiv: s.low_noop = v == 1; break;
    case gen_op::kAnd: s.low_noop = (as_word & all_ones) == all_ones; break;
    default: break;
    }
    // This replaces the flag set by the switch, whose all-ones test is for whole words: for a bit,
    // AND with 1 and OR with 0 change nothing.
    if (type == ot::kBit)
        s.low_noop = (s.op == gen_op::kAnd && v == 1) || (s.op == gen_op::kOr && v == 0);
    bool signed_type = type == ot::kSignedChar || type == ot::kInt;
    if (!signed_type || s.low_noop)
        return;
    // The short add takes -8 to 7. A subtraction is turned into an addition of the negated value,
    // so its range is mirrored to -7 to 8: subtracting 8 becomes adding -8.
    if (s.op == gen_op::kAdd && v >= -8 && v <= 7) {
        s.letter = 'S';
    } else if (s.op == gen_op::kSub && v >= -7 && v <= 8) {
        // The operation changes along with the value, so this must happen before the mnemonics are
        // built from it.
        s.op = gen_op::kAdd;
        s.value = -v;
        s.letter = 'S';
    }
}

void two_word_noops(MathStep& s)
{
    uint32_t low = math_const_word(*s.r, 0);
    uint32_t high = math_const_word(*s.r, 1);
    switch (s.op) {
    case gen_op::kAdd: case gen_op::kSub:
        s.low_noop = low == 0;
        // The high word can be skipped only if the low word is too, because a low-word add or
        // subtract may carry or borrow into it. Adding 1 needs both words though its high word is
        // 0; adding 0x10000 needs only the high one.
        s.high_noop = s.low_noop && high == 0;
        break;
    // AND, OR and XOR carry nothing between words, so each half is judged alone: AND with
    // 0xFFFF0000 leaves the high word as it is and works only on the low one.
    case gen_op::kAnd: s.low_noop = low == 0xFFFF; s.high_noop = high == 0xFFFF; break;
    case gen_op::kOr: case gen_op::kXor: s.low_noop = low == 0; s.high_noop = high == 0; break;
    case gen_op::kShiftRight: case gen_op::kShiftLeft:
        s.low_noop = low == 0;
        s.high_noop = true;   // one instruction shifts both words
        break;
    default: break;
    }
}

void read_constant_right(MathStep& s)
{
    // With a constant result the operation is folded by const_math_op, so no instruction has to be
    // shortened or dropped.
    if (s.r->addrKind != ak::kConstant || s.res->addrKind == ak::kConstant)
        return;
    s.value = extended_value(*s.r);
    OperandType type = s.res->typeCode;
    // Float and double results take neither branch, so their no-op flags stay false and the
    // operation is carried out in full.
    if (is_long_code(type))
        two_word_noops(s);
    else if (type == ot::kBit || (type >= ot::kSignedChar && type <= ot::kUnsignedInt))
        one_word_constant(s, type);
}

char operation_letter(GenOp op, const OperandDesc& res)
{
    if (res.typeCode == ot::kBit)
        return 'B';
    // The XA multiplies bytes only unsigned; the low byte of the product, all a char keeps,
    // is the same for signed operands.
    if (op == gen_op::kMul && res.size == 1)
        return 'U';
    // The test depends on the operations from kMul to kShiftLeft being numbered in one run; add,
    // subtract and the logic operations get no sign letter.
    if (op >= gen_op::kMul && op <= gen_op::kShiftLeft && !is_signed_type(res.typeCode))
        return 'U';
    return ' ';
}

// An address result: a constant right moves the address; otherwise the left's constant does.
void address_result(MathStep& s)
{
    // No instruction is emitted here: the constant is folded into the result's displacement. A
    // float or double constant is cut toward zero, so 2.9 moves the address by 2.
    const OperandDesc& c = s.r->addrKind == ak::kConstant ? *s.r : *s.l;
    long amount = c.typeCode == ot::kFloat    ? static_cast<long>(const_float(c))
                  : c.typeCode == ot::kDouble ? static_cast<long>(const_double(c))
                                              : extended_value(c);
    if (s.r->addrKind == ak::kConstant && s.op == gen_op::kSub)
        amount = -amount;
    s.res->displacement += static_cast<int32_t>(amount);
}

void bit_from_carry(CompileRun& run, const MathStep& s)
{
    asm_printf(run, "\tMOV\t%s,C\n", s.u.c_str());
}

// A bit variable result. The XA combines bits only into the carry: the left operand is
// brought into the carry, combined with the right one there, and the carry written back.
void bit_result(CompileRun& run, MathStep& s)
{
    bool is_and = s.op == gen_op::kAnd;
    switch (s.r->addrKind) {
    case ak::kBitVariable: {
        // The result itself is not touched until the carry is written back, so the right bit is
        // still intact when it is combined.
        OperandDesc carry = carry_operand(*s.res);
        gen_move_to_reg(run, s.l, &carry);
        asm_printf(run, "\t%s\tC,%s\n", s.mn.c_str(), s.t.c_str());
        bit_from_carry(run, s);
        break;
    }
    case ak::kCarry:
        // The carry is the right operand: the left is combined into it where it is.
        if (s.l->addrKind == ak::kBitVariable) {
            asm_printf(run, "\t%s\tC,%s\n", s.mn.c_str(), operand_text(run, *s.l).c_str());
        } else if (s.l->addrKind == ak::kConstant) {
            bool left_set = const_word(*s.l) != 0;
            // True for AND with 0 and OR with 1, where the constant alone decides the result and
            // the carry no longer matters. For AND with 1 or OR with 0 the result is the carry,
            // which is stored below.
            if (left_set != is_and) {
                asm_printf(run, "\t%s\t%s\n", is_and ? "CLR" : "SETB", s.u.c_str());
                break;
            }
        }
        bit_from_carry(run, s);
        break;
    case ak::kConstant:
        gen_move_to_mem(run, s.l, s.res);
        // With the no-ops gone, a value of 0 can only come from AND, which clears the bit, and a 1
        // only from OR, which sets it.
        if (!s.low_noop)
            asm_printf(run, "\t%s\t%s\n", s.value == 0 ? "CLR" : "SETB", s.u.c_str());
        break;
    default:
        emitter_error(run, kMathEmitter, gen_text("unsupported right space for bit op - %d", s.r->addrKind));
        break;
    }
}

void carry_result(CompileRun& run, MathStep& s)
{
    gen_move_to_reg(run, s.l, s.res);
    switch (s.r->addrKind) {
    case ak::kBitVariable: asm_printf(run, "\t%s\tC,%s\n", s.mn.c_str(), s.t.c_str()); break;
    case ak::kCarry: break;
    case ak::kConstant:
        // As in bit_result, what remains is AND with 0 or OR with 1, so the constant's value alone
        // picks clear or set.
        if (!s.low_noop)
            asm_printf(run, "\t%s\t%s\n", s.value == 0 ? "CLR" : "SETB", "?C_CY");
        break;
    default:
        emitter_error(run, kMathEmitter, gen_text("unsupported right space for bit op - %d", s.r->addrKind));
        break;
    }
}

// The operations that XA instructions perform on a memory operand in place.
bool has_memory_form(const MathStep& s)
{
    bool word_op = s.op == gen_op::kAdd || s.op == gen_op::kSub || s.op == gen_op::kAnd || s.op == gen_op::kOr ||
                   s.op == gen_op::kXor;
    bool right_ok = s.r->addrKind == ak::kConstant || s.r->addrKind == ak::kAddressOfName ||
                    s.r->addrKind == ak::kAddressOfLocal || s.r->addrKind == ak::kAddressOfParameter ||
                    s.r->addrKind == ak::kRegister;
    // XDATA has no such instructions; an object with a fixed place is written through the
    // store path, which selects its segment.
    AddrKind k = s.res->addrKind;
    bool plain_place = (k == ak::kData && s.res->fixedPlace != 1) || k == ak::kDirectData || is_frame_kind(k);
    OperandType t = s.res->typeCode;
    // The type range limits the in-place forms to the integer types; other results go through a
    // register.
    return word_op && right_ok && plain_place && t >= ot::kSignedChar && t <= ot::kUnsignedLong;
}

void memory_result(CompileRun& run, MathStep& s)
{
    if (has_memory_form(s)) {
        // The in-place forms work on the result's own storage, so the left value has to be there
        // first: a = b + 5 copies b to a, then adds 5 to a.
        gen_move_to_mem(run, s.l, s.res);
        math_memory_forms(run, s);
    } else {
        math_through_register(run, s);
    }
}

void register_result(CompileRun& run, MathStep& s)
{
    // A unary operation on a double also passes this test, because gen_math makes the absent right
    // operand a copy of the left, type included.
    bool doubles = s.l->typeCode == ot::kDouble && s.r->typeCode == ot::kDouble;
    if (doubles)
        math_double(run, s);
    else
        math_into_register(run, s);
}

void by_result_kind(CompileRun& run, MathStep& s)
{
    // Constant and address results are computed at compile time; the other kinds handled here emit
    // instructions.
    switch (s.res->addrKind) {
    case ak::kConstant: const_math_op(run, s.op, *s.l, *s.r, *s.res); break;
    case ak::kAddressOfName: case ak::kAddressOfLocal: case ak::kAddressOfParameter: address_result(s); break;
    case ak::kBitVariable: bit_result(run, s); break;
    case ak::kCarry: carry_result(run, s); break;
    case ak::kRegister: register_result(run, s); break;
    case ak::kData: case ak::kDirectData: case ak::kLocal: case ak::kParameter: case ak::kXdata:
        memory_result(run, s);
        break;
    default:
        emitter_error(run, kMathEmitter, gen_text("unsupported result space - %d", s.res->addrKind));
        break;
    }
}

void emit_checked(CompileRun& run, GenOp operation, OperandDesc* left, OperandDesc* right, OperandDesc* result)
{
    if (!math_checks_pass(run, operation, *left, *right, *result))
        return;
    MathStep s{operation, operation, left, right, result, ' ', false, false, 0, {}, {}, {}, {}, {}, {}};
    // The text is made from the right operand as given. When a subtraction becomes a short add,
    // the negated amount is in s.value only, and s.t still spells the original constant.
    s.t = right->addrKind == ak::kNoOperand ? std::string() : operand_text(run, *right);
    s.u = operand_text(run, *result);
    s.d = reg_name(result->reg);
    s.rr = reg_name(right->reg);
    // This has to come before the letter and the mnemonics, as it may change the operation and
    // choose the short form: subtracting 3 from an int goes on as an add of -3 with letter 'S',
    // which the next test keeps.
    read_constant_right(s);
    if (s.letter != 'S')
        s.letter = operation_letter(s.op, *result);
    s.mn = op_mnemonic(s.op, s.letter, result->size);
    s.mnc = op_mnemonic(s.op, 'C', result->size);
    by_result_kind(run, s);
}

}  // namespace

// Word i of the constant, low byte first: bytes 0x34, 0x12 at the start give 0x1234 as word 0, and
// word 1 starts at byte 2.
uint32_t math_const_word(const OperandDesc& d, int i)
{
    auto at = static_cast<std::size_t>(2 * i);
    return static_cast<uint32_t>(d.constValue[at]) | static_cast<uint32_t>(d.constValue[at + 1]) << 8;
}

// Normalises the operands in the caller's own records, then checks and emits. The left operand and
// the result must not be null; a null right operand means a unary operation.
void gen_math(CompileRun& run, int32_t operation, OperandDesc* left, OperandDesc* right, OperandDesc* result)
{
    OperandDesc absent{};
    if (!right) {
        absent = *left;
        absent.addrKind = ak::kNoOperand;
        absent.name = nullptr;
        right = &absent;
    }
    // Pointers are worked on as integers; the records keep their pointer types.
    OperandType kept_types[] = {left->typeCode, right->typeCode, result->typeCode};
    // Left, right and result may be the same record: the retyping does nothing the second time,
    // and the types to restore were saved before the loop.
    for (OperandDesc* d : {left, right, result}) {
        direct_kind_of_bit_data(*d);
        pointer_as_integer(*d);
    }
    emit_checked(run, operation, left, right, result);
    // Restored after a failed check as well, since emit_checked reports the error and returns
    // normally. Only the type codes are put back; a displacement moved by address_result is the
    // result and stays.
    left->typeCode = kept_types[0];
    right->typeCode = kept_types[1];
    result->typeCode = kept_types[2];
}

