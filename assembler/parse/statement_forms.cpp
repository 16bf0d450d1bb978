// The operand forms of the instruction statements, down to their encoders.
#include "parse/statement_forms.h"

#include "encode/alu_encoders.h"
#include "encode/branch_encoders.h"
#include "encode/branch_expansion.h"
#include "encode/encoding.h"
#include "evaluate/evaluator.h"
#include "encode/immediate_encoders.h"
#include "messages.h"
#include "evaluate/operand_kinds.h"
#include "run.h"
#include "encode/special_encoders.h"
#include "parse/statement_markers.h"
#include "scan/tokens.h"

namespace {

InstructionState& state(AsmRun& run)
{
    return run.instruction;
}

// The operand read last. In statements with two operands the earlier one waits in the instruction
// state as first_operand.
AsmOperand& current(AsmRun& run)
{
    return run.eval.current;
}

int mnemonic(const AsmRun& run)
{
    return run.instruction.mnemonic;
}

// A register alias in an expression position stands for its register. In pass 2 an alias
// not defined before the line is message 1: pass 1 read the line with another form.
bool alias_register(AsmRun& run, const AsmOperand& op, const std::string& name, RegisterPair& r, bool first)
{
    // An operand that is no alias leaves r untouched, and the caller then encodes it as an address
    // or direct operand.
    if (!op.registerSymbol)
        return false;
    if (!run.first_pass && !op.knownBefore)
        report_asm_message(run, msg::kVariableNotPredefined, name);
    (first ? r.rd : r.rs) = op.value();
    (first ? r.rd_byte : r.rs_byte) = op.byteRegister != 0;
    return true;
}

// Where only a register alias may stand ("[" expr "]", the USP moves): its register, or
// message 16.
int required_alias(AsmRun& run, const AsmOperand& op, bool& byte_register)
{
    // The size is handed back even when the operand is refused. Register 0 then stands in, so that
    // encoding can go on after the message.
    byte_register = op.byteRegister != 0;
    if (op.registerSymbol)
        return op.value();
    report_asm_message(run, msg::kWrongOperands, "");
    return 0;
}

// "[R-offset]": the offset is negated and sized again, as the sign moves it across the ranges:
// fits 8 bits though 128 does not, [R-(-128)] needs 16, and [R-40000] fits none.
int signed_offset(AsmRun& run, AsmOperand& offset, int kind)
{
    // The kind passed in was found for the offset as written, without its minus sign, and is right
    // as it stands when there is none.
    if (!state(run).offset_negative)
        return kind;
    offset = asm_expr_unary(run, offset, T_MINUS);
    if (offset.relocatable || !offset.defined || !offset.knownBefore)
        return kind;  // sized 16 bits in both passes, whatever pass 2 finds
    int32_t v = offset.value();
    // Of the 8-bit values only -128 leaves the range when negated, since it becomes 128.
    if (kind == KIND_OFFSET8 && (v < -128 || v > 127))
        return KIND_OFFSET16;
    // The reverse case: 128 was sized 16 bits, but -128 fits in 8. Any other 16-bit value stays 16
    // bits after the change of sign.
    if (kind == KIND_OFFSET16 && v == -128)
        return KIND_OFFSET8;
    if (v < -32768) {
        report_asm_message(run, msg::kDataOffsetOutOfRange, "");  // as the 16-bit offset of a value out of range
        // With 0 in place of the refused value, the encoder gets an offset that fits its field.
        offset.set_value(0);
    }
    return kind;
}

// Pass 2 may lengthen instructions while the alignment of the next label leaves room.
bool filling(const AsmRun& run)
{
    return !run.first_pass && align_fill(run) > 0;
}

void lengthen_offset(AsmRun& run, int& kind)
{
    // The longer offset field takes one more byte, which is drawn from the fill so that the next
    // label keeps its place.
    if (kind == KIND_OFFSET8 && filling(run)) {
        kind = KIND_OFFSET16;
        use_align_fill(run, 1);
    }
}

// MOVS becomes MOV: one byte more into a byte, two more into a word.
void lengthen_movs(AsmRun& run, int& op, int& kind, bool byte_destination)
{
    // Both op and kind are changed together, as MOV needs an immediate sized for the full byte or
    // word. MOVS is left alone when the fill does not cover the growth: with one byte left a byte
    // destination is lengthened, a word destination is not.
    if (op != T_MOVS || !filling(run))
        return;
    if (byte_destination) {
        op = T_MOV;
        kind = KIND_BYTE;
        use_align_fill(run, 1);
    } else if (align_fill(run) >= 2) {
        op = T_MOV;
        kind = KIND_WORD;
        use_align_fill(run, 2);
    }
}

void encode_memory_imm(AsmRun& run, MemoryDestination destination)
{
    // Copies, so that lengthening changes what is encoded and not the instruction state.
    int op = mnemonic(run);
    int kind = run.eval.current_kind;
    // The immediate draws on the fill before the offset does. For a word MOVS with an 8-bit
    // offset, a fill of 2 goes to MOV entirely. A fill of 1 is too small for MOV and widens the
    // offset instead.
    lengthen_movs(run, op, kind, size_suffix(run) == SUFFIX_BYTE);
    if (destination.form == MemoryForm::Offset)
        lengthen_offset(run, destination.offset_kind);
    encode_memory_immediate(run, op, destination, current(run), kind);
}

// Pass 1 records every branch with a short form (the label fill must not move it, and
// with expansion on one that has a long form may widen); pass 2 takes its widening.
bool widened(AsmRun& run, const AsmOperand& target)
{
    // Each call records a branch, so a form calls this once per statement, in pass 1 as well,
    // where the result is false.
    if (run.first_pass) {
        record_branch(run, state(run).branch_kind, run.eval.plain_name);
        return false;
    }
    // The expansion is taken before the target is looked at, so it is used up even when a target
    // of several steps then makes the result false.
    return take_branch_expansion(run) && target.stepCount == 1;
}

// The register of PUSH or POP given as an alias: a list of that one register.
void push_alias(AsmRun& run, const AsmOperand& alias)
{
    if (!run.first_pass && !alias.knownBefore)
        report_asm_message(run, msg::kVariableNotPredefined, run.eval.plain_name);
    // The list is built just as for a written register list, so stack_list_form applies the same
    // check of the size suffix to it.
    list_start(run);
    list_register(run, alias.value(), alias.byteRegister != 0);
    stack_list_form(run);
}

// The two registers of a two-register form, each with the size its statement gave it.
RegisterPair register_pair(AsmRun& run, int rd, int rs)
{
    // Reading the second register overwrites byte_register, so the size of the first was saved in
    // first_register_byte. Forms with a single register take its size from byte_register.
    const InstructionState& s = state(run);
    return {rd, s.first_register_byte, rs, s.byte_register};
}

// The offset of an offset form, with the kind that sizes its field.
struct SizedOffset {
    // A copy of the current operand: negating it leaves the evaluator's operand as it was.
    AsmOperand offset;
    int kind;
};

SizedOffset sized_offset(AsmRun& run)
{
    SizedOffset o{current(run), 0};
    // The sign is applied before any lengthening, since it can change the kind. An offset written
    // as -128 drops from 16 to 8 bits here, and one byte of fill can then widen it again.
    o.kind = signed_offset(run, o.offset, run.eval.current_kind);
    lengthen_offset(run, o.kind);
    return o;
}

}  // namespace

void reg_reg_form(AsmRun& run, int rd, int rs)
{
    encode_register_register(run, mnemonic(run), register_pair(run, rd, rs));
}

void reg_indirect_form(AsmRun& run, int rd, int rs)
{
    encode_register_indirect(run, mnemonic(run), register_pair(run, rd, rs));
}

void reg_indirect_alias_form(AsmRun& run, int rd)
{
    RegisterPair r{rd, state(run).byte_register, 0, false};  // no register was read behind it
    // The call fills in rs_byte through its reference and returns the register, so both halves of
    // rs come from the alias.
    r.rs = required_alias(run, current(run), r.rs_byte);
    encode_register_indirect(run, mnemonic(run), r);
}

void reg_offset_form(AsmRun& run, int rd, int rs)
{
    // Sizing an offset may use up alignment fill, so it is done once and the result passed on
    // whole.
    SizedOffset o = sized_offset(run);
    encode_register_offset(run, mnemonic(run), register_pair(run, rd, rs), o.offset, o.kind);
}

void reg_postinc_form(AsmRun& run, int rd, int rs)
{
    encode_register_postincrement(run, mnemonic(run), register_pair(run, rd, rs));
}

void reg_direct_form(AsmRun& run, int rd)
{
    RegisterPair r{rd, state(run).byte_register, 0, false};
    // An alias in the second position makes this a register-to-register instruction; otherwise the
    // operand is a direct address and only rd and its size are used.
    if (alias_register(run, current(run), run.eval.plain_name, r, false))
        encode_register_register(run, mnemonic(run), r);
    else
        encode_register_direct(run, mnemonic(run), rd, r.rd_byte, current(run));
}

void reg_imm_form(AsmRun& run, int rd)
{
    int op = mnemonic(run);
    int kind = run.eval.current_kind;
    bool byte_register = state(run).byte_register;
    // The size of the register decides how much a MOVS grows here, not a size suffix as for a
    // memory destination.
    lengthen_movs(run, op, kind, byte_register);
    encode_register_immediate(run, op, rd, byte_register, current(run), kind);
}

void reg_usp_form(AsmRun& run, int rd)
{
    encode_move_from_usp(run, mnemonic(run), rd, state(run).byte_register);
}

void indirect_reg_form(AsmRun& run, int rd, int rs)
{
    encode_indirect_register(run, mnemonic(run), register_pair(run, rd, rs));
}

void indirect_alias_reg_form(AsmRun& run, int rs)
{
    // The register that was read is the source here, so byte_register belongs to rs and the alias
    // supplies rd.
    RegisterPair r{0, false, rs, state(run).byte_register};
    r.rd = required_alias(run, current(run), r.rd_byte);
    encode_indirect_register(run, mnemonic(run), r);
}

void offset_reg_form(AsmRun& run, int rd, int rs)
{
    // The offset belongs to the destination here, but it is negated, sized and widened as in
    // reg_offset_form.
    SizedOffset o = sized_offset(run);
    encode_offset_register(run, mnemonic(run), register_pair(run, rd, rs), o.offset, o.kind);
}

void postinc_reg_form(AsmRun& run, int rd, int rs)
{
    encode_postincrement_register(run, mnemonic(run), register_pair(run, rd, rs));
}

void postinc_postinc_form(AsmRun& run, int rd, int rs)
{
    encode_postincrement_postincrement(run, mnemonic(run), register_pair(run, rd, rs));
}

void indirect_direct_form(AsmRun& run, int rd)
{
    RegisterPair r{rd, state(run).byte_register, 0, false};
    // An alias as the source turns the statement into the indirect-from-register form with the
    // same destination.
    if (alias_register(run, current(run), run.eval.plain_name, r, false))
        encode_indirect_register(run, mnemonic(run), r);
    else
        encode_indirect_direct(run, mnemonic(run), rd, r.rd_byte, current(run));
}

void indirect_imm_form(AsmRun& run, int rd)
{
    // The null offset and its kind 0 are not looked at by encode_memory_imm, which lengthens an
    // offset only for MemoryForm::Offset.
    encode_memory_imm(run, {MemoryForm::Indirect, rd, state(run).byte_register, nullptr, 0});
}

void postinc_imm_form(AsmRun& run, int rd)
{
    encode_memory_imm(run, {MemoryForm::PostIncrement, rd, state(run).byte_register, nullptr, 0});
}

void offset_imm_form(AsmRun& run, int rd)
{
    InstructionState& s = state(run);
    // The offset was read first, so it waits in first_operand with its kind in first_kind, while
    // the immediate is the current operand. It is negated in place, and the pointer below hands on
    // that negated value. Widening is left to encode_memory_imm, which serves the immediate first.
    int kind = signed_offset(run, s.first_operand, s.first_kind);
    encode_memory_imm(run, {MemoryForm::Offset, rd, s.byte_register, &s.first_operand, kind});
}

void direct_reg_form(AsmRun& run, int rs)
{
    RegisterPair r{0, false, rs, state(run).byte_register};
    // With the last argument true the alias fills rd, as it stands in the destination position.
    if (alias_register(run, current(run), run.eval.plain_name, r, true))
        encode_register_register(run, mnemonic(run), r);
    else
        encode_direct_register(run, mnemonic(run), current(run), rs, r.rs_byte);
}

void direct_indirect_form(AsmRun& run, int rs)
{
    RegisterPair r{0, false, rs, state(run).byte_register};
    // If the destination is an alias, the statement is a load into a register through a pointer;
    // otherwise both operands are in memory.
    if (alias_register(run, current(run), run.eval.plain_name, r, true))
        encode_register_indirect(run, mnemonic(run), r);
    else
        encode_direct_indirect(run, mnemonic(run), current(run), rs, r.rs_byte);
}

void direct_imm_form(AsmRun& run)
{
    InstructionState& s = state(run);
    RegisterPair r;
    // Here the destination waits in first_operand, and its name in first_name for the message. The
    // current operand is the immediate.
    if (!alias_register(run, s.first_operand, s.first_name, r, true)) {
        encode_memory_imm(run, {MemoryForm::Direct, 0, false, &s.first_operand, 0});
        return;
    }
    int op = s.mnemonic;
    int kind = run.eval.current_kind;
    // For an alias the register's own size decides how a MOVS grows; the memory path above goes by
    // the size suffix.
    lengthen_movs(run, op, kind, r.rd_byte);
    encode_register_immediate(run, op, r.rd, r.rd_byte, current(run), kind);
}

void direct_direct_form(AsmRun& run)
{
    InstructionState& s = state(run);
    RegisterPair r;
    // Both positions are resolved before the choice, so an alias used too early is reported in
    // each of them. The four outcomes are register to register, address to register, register to
    // address, and address to address.
    bool first = alias_register(run, s.first_operand, s.first_name, r, true);
    bool second = alias_register(run, current(run), run.eval.plain_name, r, false);
    if (first && second)
        encode_register_register(run, s.mnemonic, r);
    else if (first)
        encode_register_direct(run, s.mnemonic, r.rd, r.rd_byte, current(run));
    else if (second)
        encode_direct_register(run, s.mnemonic, s.first_operand, r.rs, r.rs_byte);
    else
        encode_direct_direct(run, s.mnemonic, s.first_operand, current(run));
}

void direct_usp_form(AsmRun& run)
{
    bool byte_register = false;
    // USP can only be exchanged with a register, so a name in this place has to be an alias. After
    // a refusal the encoder is still called, with register 0.
    int rd = required_alias(run, current(run), byte_register);
    encode_move_from_usp(run, mnemonic(run), rd, byte_register);
}

void usp_direct_form(AsmRun& run)
{
    bool byte_register = false;
    int rs = required_alias(run, current(run), byte_register);
    encode_move_to_usp(run, mnemonic(run), rs, byte_register);
}

void usp_reg_form(AsmRun& run, int rs)
{
    encode_move_to_usp(run, mnemonic(run), rs, state(run).byte_register);
}

void movc_accumulator_form(AsmRun& run, int base)
{
    encode_movc_accumulator(run, mnemonic(run), base);
}

void register_bit_from_carry_form(AsmRun& run)
{
    // Other mnemonics are reported, but the encoder is called all the same.
    if (mnemonic(run) != T_MOV)
        report_asm_message(run, msg::kWrongOperands, "");
    // The bit's address comes from the register bit kept in the state; in bit_from_carry_form it
    // is the value of the operand.
    encode_bit_instruction(run, BIT_MOV_FROM_C, current(run), state(run).bit_address);
}

void bit_from_carry_form(AsmRun& run)
{
    if (mnemonic(run) != T_MOV)
        report_asm_message(run, msg::kWrongOperands, "");
    encode_bit_instruction(run, BIT_MOV_FROM_C, current(run), current(run).value());
}

void bit_form(AsmRun& run, int operation)
{
    // The parser passes the operation as a plain int, so it has to be a valid BitOperation value.
    encode_bit_instruction(run, static_cast<BitOperation>(operation), current(run), state(run).bit_address);
}

void lea_form(AsmRun& run, int rd, int rs)
{
    const InstructionState& s = state(run);
    // LEA shares the offset rules of the moves, including the widening from 8 to 16 bits when
    // there is fill.
    SizedOffset o = sized_offset(run);
    encode_lea(run, rd, s.first_register_byte, rs, s.byte_register, o.offset, o.kind);
}

void trap_form(AsmRun& run)
{
    encode_trap(run, current(run), run.eval.current_kind);
}

void one_register_form(AsmRun& run, int rd)
{
    encode_one_register(run, mnemonic(run), rd, state(run).byte_register);
}

void stack_direct_form(AsmRun& run)
{
    // An alias is pushed or popped as a list of one register; any other operand is an address with
    // its own encoding.
    if (current(run).registerSymbol)
        push_alias(run, current(run));
    else
        encode_stack_direct(run, mnemonic(run), current(run));
}

void stack_list_form(AsmRun& run)
{
    InstructionState& s = state(run);
    int kind = s.list_kind;
    // The list kind already tells bytes from words, so a suffix may only confirm it. Without a
    // suffix the list decides, a byte or word suffix must agree with it, and any other suffix is
    // reported as a range that does not exist.
    bool words = kind == LIST_HIGH_WORDS || kind == LIST_LOW_WORDS;
    switch (size_suffix(run)) {
    case SUFFIX_NONE: break;
    case SUFFIX_WORD:
        if (!words)
            report_asm_message(run, msg::kWrongOperands, "");
        break;
    case SUFFIX_BYTE:
        if (words)
            report_asm_message(run, msg::kWrongOperands, "");
        break;
    default:
        report_asm_message(run, msg::kNoSuchRange, "");
        break;
    }
    encode_stack_list(run, s.mnemonic, kind, s.list_mask);
    // Reset after encoding, so that the kind of this list does not carry over to the next one.
    s.list_kind = LIST_NONE;
}

void branch_form(AsmRun& run)
{
    const AsmOperand& target = current(run);
    // The call to widened is needed in both passes: pass 1 records the branch through it, pass 2
    // learns whether to use the long form.
    encode_conditional_branch(run, mnemonic(run), target, widened(run, target));
}

void jump_form(AsmRun& run)
{
    const AsmOperand& target = current(run);
    int op = mnemonic(run);
    // The test for BR comes first, so JMP and CALL are neither recorded as branches nor use up an
    // expansion.
    bool long_br = op == T_BR && widened(run, target);
    // While label alignment leaves room, BR grows into JMP (a widened BR is one already),
    // JMP into FJMP and CALL into FCALL, a byte each.
    while (filling(run) && op != T_FJMP && op != T_FCALL) {
        // With a fill of 2, BR becomes JMP and then FJMP. A widened BR already has the length of
        // JMP, so its first step goes straight to FJMP. CALL has a single step, to FCALL, and the
        // loop ends at either far form even if fill is left.
        if (op == T_BR && !long_br)
            op = T_JMP;
        else if (op == T_CALL)
            op = T_FCALL;
        else
            op = T_FJMP;
        // Once grown, the instruction is a plain jump and must go to encode_jump, not to the
        // widened BR encoder.
        long_br = false;
        use_align_fill(run, 1);
    }
    if (long_br)
        encode_widened_br(run, target);
    else
        encode_jump(run, op, target);
}

void jump_indirect_form(AsmRun& run, int rs)
{
    encode_jump_indirect(run, mnemonic(run), rs, state(run).byte_register);
}

void jump_double_indirect_form(AsmRun& run, int rs)
{
    encode_jump_double_indirect(run, mnemonic(run), rs, state(run).byte_register);
}

void jump_accumulator_form(AsmRun& run)
{
    encode_jump_accumulator(run, mnemonic(run));
}

void bit_branch_form(AsmRun& run, bool register_bit)
{
    const InstructionState& s = state(run);
    const AsmOperand& target = current(run);
    // A bit of a register has its address in the state, a directly addressed bit has it as the
    // operand's value. The operand is passed along in both cases.
    int32_t address = register_bit ? s.bit_address : s.first_operand.value();
    encode_bit_branch(run, s.mnemonic, s.first_operand, address, target, widened(run, target));
}

void djnz_register_form(AsmRun& run, int rd)
{
    const AsmOperand& target = current(run);
    // The decrement register is read directly here, so there is no alias to resolve before the
    // branch is handled.
    encode_djnz_register(run, rd, state(run).byte_register, target, widened(run, target));
}

void djnz_direct_form(AsmRun& run)
{
    InstructionState& s = state(run);
    const AsmOperand& target = current(run);
    // Decided once, ahead of the choice between register and address, so the branch is recorded
    // whichever encoder follows.
    bool widen = widened(run, target);
    RegisterPair r;
    if (alias_register(run, s.first_operand, s.first_name, r, true))
        encode_djnz_register(run, r.rd, r.rd_byte, target, widen);
    else
        encode_djnz_direct(run, s.first_operand, target, widen);
}

void cjne_direct_form(AsmRun& run, int rd)
{
    InstructionState& s = state(run);
    // There is no compare of two registers: an alias in the direct position is no address.
    if (s.first_operand.registerSymbol)
        report_asm_message(run, msg::kWrongOperands, "");
    const AsmOperand& target = current(run);
    bool widen = widened(run, target);
    encode_cjne_direct(run, rd, s.byte_register, s.first_operand, target, widen);
}

void cjne_immediate_form(AsmRun& run, int rd)
{
    InstructionState& s = state(run);
    const AsmOperand& target = current(run);
    bool widen = widened(run, target);
    // The compared value is first_operand with first_kind as its size, since the branch target was
    // read after it and is the current operand.
    encode_cjne_immediate(run, rd, s.byte_register, s.first_operand, s.first_kind, target, widen);
}

void cjne_indirect_form(AsmRun& run, int rd)
{
    InstructionState& s = state(run);
    const AsmOperand& target = current(run);
    bool widen = widened(run, target);
    // Takes the same operands as the immediate compare; only the encoder differs, and with it the
    // meaning of rd.
    encode_cjne_indirect(run, rd, s.byte_register, s.first_operand, s.first_kind, target, widen);
}
