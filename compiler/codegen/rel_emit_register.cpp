// Compares of a value in a register with a right operand of any kind: one CMP for a char or
// an int, the two-word comparison for a long. A right operand that the compare cannot reach
// directly is loaded into a register of its own first.
#include "codegen/code_labels.h"
#include "codegen/emit_conventions.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "codegen/registers.h"
#include "codegen/rel_emit.h"
#include "output/asm_print.h"

namespace {

namespace ak = addr_kind;

std::string line(const std::string& left, const std::string& right)
{
    return "\tCMP\t" + left + "," + right + "\n";
}

void unsupported_right(CompileRun& run, const OperandDesc& right)
{
    emitter_error(run, kRelEmitter, gen_text("unsupported right space - %d", right.addrKind));
}

// The one-word compare of register word `l0` with `right`; empty after a message.
std::string word_compare(CompileRun& run, const std::string& l0, const OperandDesc& left, const OperandDesc& right)
{
    // The text for a constant comes from rel_constant_text, which also needs the left operand, so
    // operand_text is not asked for one.
    std::string t = right.addrKind == ak::kConstant ? std::string() : operand_text(run, right);
    switch (right.addrKind) {
    case ak::kData: return "\tMOV\tr6,# OFFSET " + t + "\n" + line(l0, "[r6]");
    case ak::kDirectData: return line(l0, t);
    case ak::kConstant: return line(l0, rel_constant_text(left, right));
    case ak::kAddressOfName: return line(l0, "# OFFSET " + t);
    case ak::kLocal: case ak::kParameter: return line(l0, "[r7+" + t + "]");
    case ak::kRegister: return line(l0, reg_name(right.reg)[0]);
    case ak::kStackTop: return line(l0, "[r7]");
    case ak::kAddressOfLocal: case ak::kAddressOfParameter: rel_stack_symbol_message(run); return {};
    default: unsupported_right(run, right); return {};
    }
}

// The high and low compares of register words `l` with `right`.
WordCompares long_compares(CompileRun& run, const RegisterNames& l, const OperandDesc& right)
{
    std::string t = right.addrKind == ak::kConstant ? std::string() : operand_text(run, right);
    const std::string& l0 = l[0];
    const std::string& l1 = l[1];
    switch (right.addrKind) {
    // Only the high text loads r6 and the low one reads through the same pointer, so the high text
    // must be emitted first and r6 left alone in between. The high word lies two bytes above the
    // low one.
    case ak::kData: return {"\tMOV\tr6,# OFFSET " + t + "\n" + line(l1, "[r6+2]"), line(l0, "[r6]")};
    case ak::kDirectData: return {line(l1, t + "+2"), line(l0, t)};
    case ak::kConstant:
        // 0x00020000 gives #2 and #0 and sets the last field, low_zero, which lets rel_two_words
        // drop the low compare for some relations; 0x00020005 gives #2 and #5 and needs both.
        return {line(l1, "#" + std::to_string(const_word(right) >> 16)),
                line(l0, "#" + std::to_string(const_word(right) & 0xFFFFu)), false,
                (const_word(right) & 0xFFFFu) == 0};
    case ak::kAddressOfName: return {line(l1, "# SEG " + t), line(l0, "# OFFSET " + t)};
    case ak::kLocal: case ak::kParameter: return {line(l1, "[r7+" + t + "+2]"), line(l0, "[r7+" + t + "]")};
    case ak::kRegister: {
        RegisterNames r = reg_name(right.reg);
        return {line(l1, r[1]), line(l0, r[0])};
    }
    case ak::kStackTop: return {line(l1, "[r7+2]"), line(l0, "[r7]")};
    case ak::kAddressOfLocal: case ak::kAddressOfParameter: rel_stack_symbol_message(run); break;
    default: unsupported_right(run, right); break;
    }
    // A message has been given by now; the flag keeps rel_two_words from emitting the empty texts.
    WordCompares failed;
    failed.failed = true;
    return failed;
}

// XDATA is read a word at a time through r6.
std::string xdata_word(const std::string& t, int offset, const std::string& l, int size)
{
    // The load overwrites the pointer in r6 with the value read, so each word of a long needs its
    // own address load, unlike the kData case of long_compares.
    std::string place = offset != 0 ? t + "+" + std::to_string(offset) : t;
    if (size == 1)
        return "\tMOV\tr6,# OFFSET " + place + "\n\tMOVX\tr6l,[r6]\n" + line(l, "r6l");
    return "\tMOV\tr6,# OFFSET " + place + "\n\tMOVX\tr6,[r6]\n" + line(l, kScratchPointerName);
}

bool is_plain_xdata(const OperandDesc& d) { return d.addrKind == ak::kXdata && d.fixedPlace == 0; }

}  // namespace

void rel_register_word(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                       const std::string& label)
{
    std::string l0 = reg_name(left.reg)[0];
    if (is_plain_xdata(right)) {
        asm_put(run, xdata_word(operand_text(run, right), 0, l0, right.size));
    } else if (needs_staging(right)) {
        OperandDesc held = stage_in_register(run, right);
        if (held.reg != reg::kNone) {
            asm_put(run, line(l0, reg_name(held.reg)[0]));
            operand_release_reg(run, held);
        }
    } else {
        asm_put(run, word_compare(run, l0, left, right));
    }
    rel_branch(run, relation, relation_letter(left), label);
}

// Builds both word compares as text and leaves their order and the branches to rel_two_words. In
// l, word 1 is the high word and word 0 the low one.
void rel_register_long(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                       const std::string& label)
{
    RegisterNames l = reg_name(left.reg);
    WordCompares compares;
    OperandDesc held{};
    if (is_plain_xdata(right)) {
        std::string t = operand_text(run, right);
        compares = {xdata_word(t, 2, l[1], 2), xdata_word(t, 0, l[0], 2)};
    } else if (needs_staging(right)) {
        held = stage_in_register(run, right);
        if (held.reg == reg::kNone)
            compares.failed = true;
        else
            compares = long_compares(run, l, held);
    } else {
        compares = long_compares(run, l, right);
    }
    rel_two_words(run, relation, relation_letter(left), compares, label);
    // The low compare still names the staged register, so it is given back only once rel_two_words
    // has emitted both texts.
    if (held.reg != reg::kNone)
        operand_release_reg(run, held);
}

// The high words are compared first and the low ones count only when those are equal. For
// 0x00010005 < 0x00020003 the high words 1 and 2 settle it; for 0x00020003 < 0x00020005 they
// match, and BEQ leads to the low compare, 3 < 5.
void rel_two_words(CompileRun& run, GenOp relation, char letter, const WordCompares& compares,
                   const std::string& label)
{
    // With a low word of zero, x >= 0x00020000 holds exactly when the high word of x is at least
    // 2, and x < 0x00020000 when it is below 2. The other relations still need the low word:
    // 0x00020001 is greater than 0x00020000 though the high words match.
    bool high_decides = relation == gen_op::kGreaterEqual || relation == gen_op::kNotLess ||
                        relation == gen_op::kLess || relation == gen_op::kNotGreaterEqual;
    if (compares.low_zero && high_decides && !compares.failed) {
        asm_put(run, compares.high);
        rel_branch(run, relation, letter, label);
        return;
    }
    CodeLabel low_words = new_label(run, label_kind::kInner);
    CodeLabel done = new_label(run, label_kind::kInner);
    std::string m = label_text(low_words);
    std::string n = label_text(done);
    if (compares.failed) {
        rel_branch(run, relation, 'U', label);
        gen_label_insn(run, n.c_str());
        return;
    }
    asm_put(run, compares.high);
    if (!is_equality_op(relation)) {
        // Past BEQ the high words differ, so the relation between them is final: either it
        // branches to the label or BR skips the low compare.
        asm_printf(run, "\tBEQ\t%s\n", m.c_str());
        rel_branch(run, relation, letter, label);
        asm_printf(run, "\tBR\t%s\n", n.c_str());
    } else if (relation == gen_op::kEqual || relation == gen_op::kNegatedNotEqual) {
        // Unequal high words already make equality false, so the low compare is skipped; for
        // inequality they make it true and go straight to the label.
        asm_printf(run, "\tBNE\t%s\n", n.c_str());
    } else {
        asm_printf(run, "\tBNE\t%s\n", label.c_str());
    }
    gen_label_insn(run, m.c_str());
    asm_put(run, compares.low);
    // The low word carries no sign, so it is compared unsigned whatever the letter: the low word
    // of 0x00008000 would count as negative in a signed compare.
    rel_branch(run, relation, 'U', label);
    gen_label_insn(run, n.c_str());
}
