// Register effects by operation and operand form. A byte register operand makes the
// operation a byte operation; the ".d" suffix, and MUL, MULU, DIV and DIVU on word
// registers, write the register pair that holds the destination; on a byte register the
// word that holds it. A bit write whose address may lie in the register bits (0 to 0FFh)
// forgets the registers it may hit. A write to PSWH or PSW51 may switch the register bank,
// after which R0 to R3 are other registers.
#include "register_effects.h"

#include "flag_effects.h"

namespace optimizer {

namespace {

using K = Keyword;
using OK = OperandKind;

bool suffix_contradicts(SizeSuffix suffix, RegisterName reg)
{
    return (suffix == SizeSuffix::Word && reg.byte) || (suffix == SizeSuffix::Byte && !reg.byte);
}

bool writes_wide(Keyword op)
{
    return op == K::Mul || op == K::Mulu || op == K::Div || op == K::Divu;
}

// Forgets what an operation may write when its result is not followed value by value.
void forget_destination(RegisterContents& regs, const Instruction& ins, RegisterName reg)
{
    if (ins.suffix == SizeSuffix::Double) {
        regs.forget_pair(reg);
    } else if (writes_wide(ins.mnemonic) && reg.byte) {
        regs.forget_word(reg);
    } else if (writes_wide(ins.mnemonic)) {
        regs.forget_pair(reg);
        if (reg.number % 2 == 1 && reg.number < 15)
            regs.forget(RegisterName{reg.number + 1, false});
    } else if (suffix_contradicts(ins.suffix, reg)) {
        regs.forget_word(reg);
    } else {
        regs.forget(reg);
    }
}

// A post-incremented pointer moves on by the size of the access.
void advance(RegisterContents& regs, RegisterName reg, int step)
{
    if (reg.byte) {
        regs.forget_word(reg);
        return;
    }
    if (regs.known(reg))
        regs.set_known(reg, static_cast<int32_t>(static_cast<uint32_t>(regs.value(reg)) + step));
    else
        regs.forget(reg);
}

int access_size(SizeSuffix suffix)
{
    return suffix == SizeSuffix::Byte ? 1 : 2;
}

int access_size(RegisterName reg)
{
    return reg.byte ? 1 : 2;
}

// R0 to R3 of the bank that a bank switch leaves, with their bytes.
void forget_banked(RegisterContents& regs)
{
    for (int n = 0; n < 4; ++n)
        regs.forget(RegisterName{n, false});
}

// The bits of PSWH (401h) and PSW51 (402h) among the SFR bits, which begin at 200h with the
// bits of 400h; RS0 and RS1 are among them.
constexpr int32_t kStatusBitsFirst = 0x200 + 8 * (kStatusWordFirst + 1 - 0x400);
constexpr int32_t kStatusBitsLast = 0x200 + 8 * (kStatusWordLast - 0x400) + 7;

// Bit addresses 0 to 0FFh are the bits of R0 to R15, sixteen to a register; 100h to 3FFh lie
// in memory and the SFRs.
void bit_address_written(RegisterContents& regs, int32_t bit)
{
    if (bit >= 0 && bit < 0x100)
        regs.forget(RegisterName{bit >> 4, false});
    else if (bit >= kStatusBitsFirst && bit <= kStatusBitsLast)
        forget_banked(regs);
    else if (bit > 0x3FF || bit < 0)
        regs.clear();
}

// An address that is not a constant may be any bit at all.
void bit_written(RegisterContents& regs, const ExprValue& bit)
{
    if (bit.constant)
        bit_address_written(regs, bit.value);
    else
        regs.clear();
}

// Rn.b names bit b counted from bit 0 of Rn (of RnL or RnH for a byte register), so a bit
// number beyond the register's width lands in a register above it.
void register_bit_written(RegisterContents& regs, const Operand& op)
{
    if (!op.expr.constant) {
        regs.clear();
        return;
    }
    int32_t first = op.reg.byte ? op.reg.number * 8 : op.reg.number * 16;
    bit_address_written(regs, first + op.expr.value);
}

void constant_immediate(RegisterContents& regs, const Instruction& ins, RegisterName d, int32_t v)
{
    uint32_t r = static_cast<uint32_t>(regs.value(d));
    bool known = regs.known(d);
    v = immediate_written(ins.mnemonic, v);
    uint32_t u = static_cast<uint32_t>(v);
    auto result = [&](uint32_t value) {
        if (known)
            regs.set_known(d, static_cast<int32_t>(value));
        else
            regs.forget(d);
    };
    switch (ins.mnemonic) {
    case K::Mov: case K::Movs: regs.set_known(d, v); break;
    case K::Add: case K::Adds: result(r + u); break;
    case K::Sub: result(r - u); break;
    case K::And: result(r & u); break;
    case K::Or: result(r | u); break;
    case K::Xor: result(r ^ u); break;
    case K::Cmp: break;
    default: forget_destination(regs, ins, d); break;
    }
}

void immediate_to_register(RegisterContents& regs, const Instruction& ins,
                           const std::optional<std::string>& text)
{
    RegisterName d = ins.operands[0].reg;
    const ExprValue& imm = ins.operands[1].expr;
    if (ins.suffix == SizeSuffix::Double || suffix_contradicts(ins.suffix, d)) {
        forget_destination(regs, ins, d);
    } else if (imm.constant) {
        constant_immediate(regs, ins, d, imm.value);
    } else if (ins.mnemonic == K::Mov || ins.mnemonic == K::Movs) {
        regs.forget(d);
        if (text)
            regs.set_text(d, *text);
    } else if (ins.mnemonic != K::Cmp) {
        forget_destination(regs, ins, d);
    }
}

void exchange(RegisterContents& regs, RegisterName a, RegisterName b)
{
    bool a_known = regs.known(a), b_known = regs.known(b);
    int32_t a_value = regs.value(a), b_value = regs.value(b);
    std::string a_text = regs.text(a) ? *regs.text(a) : "";
    std::string b_text = regs.text(b) ? *regs.text(b) : "";
    auto put = [&](RegisterName reg, bool known, int32_t value, const std::string& text) {
        if (known)
            regs.set_known(reg, value);
        else if (!a_known && !b_known && !text.empty())
            regs.set_text(reg, text);
        else
            regs.forget(reg);
    };
    put(a, b_known, b_value, b_text);
    put(b, a_known, a_value, a_text);
}

void register_to_register(RegisterContents& regs, const Instruction& ins)
{
    RegisterName d = ins.operands[0].reg;
    RegisterName s = ins.operands[1].reg;
    if (ins.mnemonic == K::Xch || ins.mnemonic == K::Norm) {
        if (ins.mnemonic == K::Xch && d.byte == s.byte && ins.suffix != SizeSuffix::Double &&
            !suffix_contradicts(ins.suffix, d)) {
            exchange(regs, d, s);
        } else {
            forget_destination(regs, ins, d);
            forget_destination(regs, ins, s);
        }
        return;
    }
    if (d.byte != s.byte || ins.suffix == SizeSuffix::Double || suffix_contradicts(ins.suffix, d)) {
        forget_destination(regs, ins, d);
        return;
    }
    bool both = regs.known(d) && regs.known(s);
    uint32_t r = static_cast<uint32_t>(regs.value(d)), v = static_cast<uint32_t>(regs.value(s));
    auto result = [&](uint32_t value) {
        if (both)
            regs.set_known(d, static_cast<int32_t>(value));
        else
            regs.forget(d);
    };
    switch (ins.mnemonic) {
    case K::Mov:
        if (regs.known(s)) {
            regs.set_known(d, regs.value(s));
        } else {
            std::optional<std::string> text;
            if (regs.text(s))
                text = *regs.text(s);
            regs.forget(d);
            if (text)
                regs.set_text(d, *text);
        }
        break;
    case K::Add: result(r + v); break;
    case K::Sub: result(r - v); break;
    case K::And: result(r & v); break;
    case K::Or: result(r | v); break;
    case K::Xor: result(r ^ v); break;
    case K::Cmp: break;
    default: forget_destination(regs, ins, d); break;
    }
}

void two_operand(RegisterContents& regs, const Instruction& ins,
                 const std::optional<std::string>& text)
{
    const Operand& d = ins.operands[0];
    const Operand& s = ins.operands[1];
    if (d.kind == OK::Register && s.kind == OK::Immediate) {
        immediate_to_register(regs, ins, text);
    } else if (d.kind == OK::Register && s.kind == OK::Register) {
        register_to_register(regs, ins);
    } else if (d.kind == OK::Register) {
        forget_destination(regs, ins, d.reg);
        if (s.kind == OK::PostIncrement)
            advance(regs, s.reg, access_size(d.reg));
    } else if (d.kind == OK::PostIncrement) {
        if (s.kind == OK::Register) {
            advance(regs, d.reg, access_size(s.reg));
            if (ins.mnemonic == K::Xch)
                forget_destination(regs, ins, s.reg);
        } else {
            advance(regs, d.reg, access_size(ins.suffix));
        }
        if (s.kind == OK::PostIncrement)
            advance(regs, s.reg, access_size(ins.suffix));
    } else if (d.kind == OK::Accumulator && s.kind == OK::CodeTable) {
        regs.forget(RegisterName{8, true});  // A is R4L
    } else if (d.kind == OK::RegisterBit && s.kind == OK::Carry) {
        register_bit_written(regs, d);
    } else if (d.kind == OK::Direct && s.kind == OK::Carry) {
        bit_written(regs, d.expr);
    } else if (ins.mnemonic == K::Xch && s.kind == OK::Register) {
        forget_destination(regs, ins, s.reg);  // an exchange writes both of its operands
    }
}

void one_register(RegisterContents& regs, const Instruction& ins)
{
    const Operand& op = ins.operands[0];
    if (op.kind != OK::Register) {
        regs.clear();
        return;
    }
    RegisterName d = op.reg;
    if (ins.suffix == SizeSuffix::Double || suffix_contradicts(ins.suffix, d) || !regs.known(d) ||
        (ins.mnemonic != K::Neg && ins.mnemonic != K::Cpl)) {
        forget_destination(regs, ins, d);
        return;
    }
    uint32_t r = static_cast<uint32_t>(regs.value(d));
    uint32_t top = d.byte ? 0xFFu : 0xFFFFu;
    uint32_t value = ins.mnemonic == K::Neg ? (d.byte ? 0u - r : 0x10000u - r) : top - r;
    regs.set_known(d, static_cast<int32_t>(value));
}

void lea(RegisterContents& regs, const Instruction& ins)
{
    RegisterName d = ins.operands[0].reg;
    const Operand& s = ins.operands[1];
    if (d.byte || s.reg.byte || !s.expr.constant || !regs.known(s.reg)) {
        regs.forget_word(d);
        return;
    }
    uint32_t sum = static_cast<uint32_t>(regs.value(s.reg)) + static_cast<uint32_t>(s.expr.value);
    if (sum & 1)
        regs.forget(d);
    else
        regs.set_known(d, static_cast<int32_t>(sum & 0xFFFE));
}

// The direct operands an instruction writes: the destination of a two-operand operation
// (both operands of XCH), what POP and POPU fill, and the counter of DJNZ. A word written at
// PSWL holds PSWH too.
bool writes_status_byte(const Instruction& ins)
{
    const std::vector<Operand>& ops = ins.operands;
    if (ops.empty())
        return false;
    switch (ins.mnemonic) {
    case K::Cmp: return false;
    case K::Xch: return ops.size() == 2 && (names_status_byte(ops[0]) || names_status_byte(ops[1]));
    case K::Pop: case K::Popu:
        for (const Operand& op : ops)
            if (names_status_byte(op))
                return true;
        return false;
    case K::Djnz: return names_status_byte(ops[0]);
    default: return is_two_operand(ins.mnemonic) && names_status_byte(ops[0]);
    }
}

void record_operation(RegisterContents& regs, const Instruction& ins,
                      const std::optional<std::string>& text)
{
    if (is_two_operand(ins.mnemonic)) {
        two_operand(regs, ins, text);
        return;
    }
    switch (ins.mnemonic) {
    case K::Lea: lea(regs, ins); break;
    case K::Neg: case K::Cpl: case K::Sext: case K::Da: one_register(regs, ins); break;
    case K::Pop: case K::Popu:
        for (const Operand& op : ins.operands)
            if (op.kind == OK::Register)
                regs.forget(op.reg);
        break;
    case K::Jmp: case K::Fjmp: case K::Br: case K::Call: case K::Fcall: case K::Ret:
    case K::Reti: case K::Reset: case K::Bkpt: case K::Trap:
        regs.clear();
        break;
    case K::Djnz:
        // Falling through means the count reached 0.
        if (ins.operands[0].kind == OK::Register) {
            if (suffix_contradicts(ins.suffix, ins.operands[0].reg))
                regs.forget_word(ins.operands[0].reg);
            else
                regs.set_known(ins.operands[0].reg, 0);
        }
        break;
    case K::Setb: case K::Clr: case K::Jbc:
        if (ins.operands[0].kind == OK::RegisterBit)
            register_bit_written(regs, ins.operands[0]);
        else if (ins.operands[0].kind == OK::Direct)
            bit_written(regs, ins.operands[0].expr);
        break;
    default:
        break;  // branches, PUSH, NOP, CJNE, ORL and ANL C leave the registers alone
    }
}

}  // namespace

void record_effect(RegisterContents& regs, const Instruction& ins,
                   const std::optional<std::string>& text)
{
    if (ins.register_alias) {
        regs.clear();  // a register named through an equate may be written by any operand
        return;
    }
    record_operation(regs, ins, text);
    if (writes_status_byte(ins))
        forget_banked(regs);
}

}  // namespace optimizer
