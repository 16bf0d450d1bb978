// Width rule for every test: with no size suffix any register, with ".w" only a word
// register, with ".b" only a byte register; a ".d" line is never redundant. Word tests
// compare whole values, byte tests the low bytes. Values are not cut to 16 bits, so two
// values that compare equal are equal in the register too.
#include "redundancy.h"

namespace optimizer {

namespace {

using K = Keyword;

bool width_allows(SizeSuffix suffix, RegisterName reg)
{
    switch (suffix) {
    case SizeSuffix::None: return true;
    case SizeSuffix::Word: return !reg.byte;
    case SizeSuffix::Byte: return reg.byte;
    case SizeSuffix::Double: return false;
    }
    return false;
}

// For a byte the upper bits are ignored, so 0x1FF and 0xFF match. For a word -1 and 0xFFFF differ,
// which at worst keeps a line that could have gone.
bool same(bool byte, int32_t a, int32_t b)
{
    return byte ? (a & 0xFF) == (b & 0xFF) : a == b;
}

// A word mask of -1 does not pass here; AND with it is still found redundant when the register is
// known, since -1 & r gives r.
bool all_ones(bool byte, int32_t v)
{
    return byte ? (v & 0xFF) == 0xFF : v == 0xFFFF;
}

// Expects v as immediate_written returns it: ADDS with #16 keeps the low 4 bits, so v is 0 and the
// line changes nothing. An identity operand needs no knowledge of the register; the other cases
// do, as with r = 0x12 and AND #0xFF, where v & r is again 0x12. Unlisted operations count as
// changing the register.
bool unchanged_by_constant(const RegisterContents& regs, Keyword op, RegisterName d, int32_t v)
{
    bool byte = d.byte;
    bool known = regs.known(d);
    // May be read for an unknown register, so each use of r below must stay behind the known test.
    int32_t r = regs.value(d);
    switch (op) {
    case K::Add: case K::Adds: case K::Sub: return same(byte, v, 0);
    case K::And: return all_ones(byte, v) || (known && same(byte, v & r, r));
    case K::Or: return same(byte, v, 0) || (known && same(byte, v | r, r));
    case K::Xor: return same(byte, v, 0) || (known && same(byte, v ^ r, r));
    case K::Mov: return known && same(byte, r, v);
    case K::Movs: return known && same(byte, r, v);
    default: return false;
    }
}

bool unchanged_by_register(const RegisterContents& regs, Keyword op, RegisterName d,
                           RegisterName s)
{
    bool byte = d.byte;
    bool d_known = regs.known(d), s_known = regs.known(s);
    int32_t r = regs.value(d), v = regs.value(s);
    switch (op) {
    case K::Mov: {
        // Equal texts prove equal contents even when neither value is known as a number.
        const std::string* dt = regs.text(d);
        const std::string* st = regs.text(s);
        if (dt && st && *dt == *st)
            return true;
        return s_known && (d == s || (d_known && same(byte, r, v)));
    }
    case K::And: return s_known && (all_ones(byte, v) || (d_known && same(byte, v & r, r)));
    case K::Or: return s_known && (same(byte, v, 0) || (d_known && same(byte, v | r, r)));
    case K::Xor: return s_known && (same(byte, v, 0) || (d_known && same(byte, v ^ r, r)));
    default: return false;
    }
}

}  // namespace

// Gives the text that stands in for a value that is not constant, from the "#" to the end of the
// line, so any difference in the rest of the line makes two texts unequal.
std::optional<std::string> content_text(const Operand& immediate, const std::string& line_text)
{
    const ExprValue& e = immediate.expr;
    if (immediate.kind != OperandKind::Immediate || e.constant || e.unsteady_text ||
        e.register_alias)
        return std::nullopt;
    std::string text = line_text.substr(immediate.text_offset);
    // "$" has another value on each line, so the same text would not mean the same contents.
    if (text.find('$') != std::string::npos)
        return std::nullopt;
    return text;
}

// An engaged result means redundant even if its flag set is empty; the caller holds the line until
// the next instruction shows whether those flags matter.
std::optional<FlagSet> redundant_flags(const RegisterContents& regs, const Instruction& ins,
                                       const std::optional<std::string>& text)
{
    if (ins.register_alias || ins.operands.size() != 2 || !is_two_operand(ins.mnemonic))
        return std::nullopt;
    const Operand& d = ins.operands[0];
    const Operand& s = ins.operands[1];
    if (d.kind != OperandKind::Register || !width_allows(ins.suffix, d.reg))
        return std::nullopt;
    bool redundant = false;
    if (s.kind == OperandKind::Immediate && s.expr.constant) {
        redundant = unchanged_by_constant(regs, ins.mnemonic, d.reg,
                                          immediate_written(ins.mnemonic, s.expr.value));
    } else if (s.kind == OperandKind::Immediate) {
        const std::string* held = regs.text(d.reg);
        redundant = (ins.mnemonic == K::Mov || ins.mnemonic == K::Movs) && text && held &&
                    *held == *text;
    } else if (s.kind == OperandKind::Register && s.reg.byte == d.reg.byte) {
        // Reached only with registers of equal width; a mixed pair is kept.
        redundant = unchanged_by_register(regs, ins.mnemonic, d.reg, s.reg);
    }
    if (!redundant)
        return std::nullopt;
    return flags_set_by_redundant(ins.mnemonic);
}

// A match is dropped at once by the caller, with no flags to wait for.
bool lea_is_redundant(const RegisterContents& regs, const Instruction& ins)
{
    if (ins.mnemonic != K::Lea || ins.register_alias || ins.operands.size() != 2)
        return false;
    const Operand& d = ins.operands[0];
    const Operand& s = ins.operands[1];
    if (d.reg.byte || s.reg.byte || !s.expr.constant || !regs.known(d.reg) || !regs.known(s.reg))
        return false;
    // Unsigned addition wraps without undefined behaviour. With 0xFFFE in the source and an offset
    // of 4 the sum is 0x10002, cut below to 2, so the line is redundant if the destination already
    // holds 2. Odd sums are left alone.
    uint32_t sum = static_cast<uint32_t>(regs.value(s.reg)) + static_cast<uint32_t>(s.expr.value);
    if (sum & 1)
        return false;
    return regs.value(d.reg) == static_cast<int32_t>(sum & 0xFFFE);
}

// Only a bare name counts, because the line writer compares it with the label of the next
// significant line. Reading the first operand relies on read_instruction having supplied one for
// these mnemonics.
std::optional<std::string> jump_target(const Instruction& ins)
{
    if (ins.mnemonic != K::Jmp && ins.mnemonic != K::Fjmp && ins.mnemonic != K::Br)
        return std::nullopt;
    const Operand& target = ins.operands[0];
    if (target.kind != OperandKind::Direct || !target.expr.single_operand ||
        target.expr.single_name.empty() || target.expr.register_alias)
        return std::nullopt;
    return target.expr.single_name;
}

// MOVS carries a sign-extended 4-bit value, hence -8 to 7: 8 would arrive as -8. The test uses the
// value as written, so 0xFFFF stays a MOV although a word register would hold the same bits as for
// -1.
bool can_shorten(const Instruction& ins)
{
    if (ins.mnemonic != K::Mov || ins.operands.size() != 2)
        return false;
    const Operand& d = ins.operands[0];
    const Operand& s = ins.operands[1];
    if (s.kind != OperandKind::Immediate || !s.expr.constant || s.expr.value < -8 ||
        s.expr.value > 7)
        return false;
    switch (d.kind) {
    case OperandKind::Register: case OperandKind::Indirect: case OperandKind::PostIncrement:
    case OperandKind::Offset: case OperandKind::Direct: case OperandKind::NamedIndirect:
        return true;
    default:
        return false;
    }
}

}  // namespace optimizer
