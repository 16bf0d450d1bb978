// Short and long forms of the control transfers.
#include "encode/branch_encoders.h"

#include "encode/branch_expansion.h"
#include "encode/displacement.h"
#include "encode/encoding.h"
#include "messages.h"
#include "object_format.h"
#include "evaluate/operand_kinds.h"
#include "run.h"
#include "scan/tokens.h"

namespace {

// The conditional branches: opcode and the opcode of the opposite condition.
struct ConditionRow {
    int token;
    uint8_t opcode;
    // Used by the widened form, where the short test must jump when the branch is not to be taken.
    uint8_t opposite;
};

// Rows come in pairs naming each other's opcode. The opposite is stored because no single bit flip
// gives it: 0xF0 and 0xF1 differ in bit 0, JZ and JNZ (0xEC and 0xEE) in bit 1.
constexpr ConditionRow kConditions[] = {
    {T_BCC, 0xF0, 0xF1}, {T_BCS, 0xF1, 0xF0}, {T_BNE, 0xF2, 0xF3}, {T_BEQ, 0xF3, 0xF2},
    {T_BNV, 0xF4, 0xF5}, {T_BOV, 0xF5, 0xF4}, {T_BPL, 0xF6, 0xF7}, {T_BMI, 0xF7, 0xF6},
    {T_BG, 0xF8, 0xF9},  {T_BL, 0xF9, 0xF8},  {T_BGE, 0xFA, 0xFB}, {T_BLT, 0xFB, 0xFA},
    {T_BGT, 0xFC, 0xFD}, {T_BLE, 0xFD, 0xFC}, {T_JZ, 0xEC, 0xEE},  {T_JNZ, 0xEE, 0xEC},
};

// The bit-test branches: byte 1 before the bit address bits 8-9.
uint8_t bit_test_code(int mnemonic)
{
    switch (mnemonic) {
    case T_JB: return 0x80;
    case T_JNB: return 0xA0;
    default: return 0xC0;  // JBC
    }
}

// The long forms of DJNZ and CJNE branch on "not equal", so BEQ is the test that skips their jump.
constexpr uint8_t kBeq = 0xF3;
constexpr uint8_t kSkipJump = 0x02;  // words: the jump and, on an even end, its NOP

// Ends a long form whose prefix and opposite short test are in `code`: the jump to the target
// and, when the short test ends on an even address, a NOP, so that the test's displacement of
// two words lands right behind the jump. Then the alignment position the widening left
// behind the branch is taken.
void finish_long_form(AsmRun& run, MachineCode& code, const AsmOperand& target)
{
    // Needs the prefix and the short test already in the code. With a test ending at 0x102, the
    // three-byte jump ends at 0x105 and the NOP brings the end to 0x106, two words on. With a test
    // ending at 0x103 the jump ends at 0x106 by itself.
    uint32_t test_end = run.location + static_cast<uint32_t>(code.length());
    // The lengths built here must match the growth in branch_size: a conditional branch goes from
    // 2 to 5 bytes, without the NOP. If they differ, labels behind the branch no longer match the
    // code.
    add_long_form_jump(run, code, target, code.length() + 3);
    if (test_end % 2 == 0)
        code.add(0x00);
    emit(run, code);
    consume_alignment(run);
}

void short_test_over_jump(MachineCode& code, uint32_t opcode)
{
    code.add(opcode);
    code.add(kSkipJump);
}

void check_no_suffix(AsmRun& run)
{
    if (size_suffix(run) != SUFFIX_NONE)
        encoder_message(run, msg::kNoSuchRange);
}

// The 24-bit address of FJMP and FCALL: bits 8-15, 0-7, 16-23.
void add_far_address(AsmRun& run, MachineCode& code, const AsmOperand& target)
{
    uint32_t address = field_value(run, target, 1, FIXUP_ADDR24, FIXUP_RANGE_UNSIGNED);
    // A relocatable target has no final address yet, so its parity cannot be judged here.
    if (!target.relocatable && (address & 1)) {
        encoder_message(run, msg::kBranchAddressOdd);
        // Encoding goes on with the even address below: 0x1235 becomes 0x1234.
        address &= ~1u;
    }
    // Address 0x012344 is written as 0x23, 0x44, 0x01.
    code.add(address >> 8);
    code.add(address);
    code.add(address >> 16);
}

// The immediate of CJNE: one byte for a byte compare, else two.
void add_compare_immediate(AsmRun& run, MachineCode& code, const AsmOperand& imm, bool word, uint8_t range_mode)
{
    // Read from the code because the position varies: 2 behind the compare of a long form, 3
    // behind the displacement of a short one.
    int byte_index = code.length();
    if (word)
        code.add_word(field_value(run, imm, byte_index, FIXUP_WORD_MSB, range_mode));
    else
        code.add(field_value(run, imm, byte_index, FIXUP_BYTE, range_mode));
}

// Warning 403 when the immediate's kind is wider than the compare.
void check_compare_width(AsmRun& run, int imm_kind, bool word)
{
    int width = operand_kind_width(run, imm_kind);
    if ((!word && width == 3) || width == 4)
        encoder_message(run, msg::kExpressionOutOfRange);
}

}  // namespace

void encode_conditional_branch(AsmRun& run, int mnemonic, const AsmOperand& target, bool widened)
{
    const ConditionRow* row = nullptr;
    for (const ConditionRow& r : kConditions)
        if (r.token == mnemonic)
            row = &r;
    if (!row) {
        report_asm_message(run, msg::kInternal, "");
        return;
    }
    MachineCode code;
    if (widened) {
        // A widened BEQ starts with 0xF2, 0x02: BNE over the jump.
        short_test_over_jump(code, row->opposite);
        finish_long_form(run, code, target);
        return;
    }
    code.add(row->opcode);
    // The last argument is the length of the whole instruction, here opcode and displacement.
    add_displacement(run, code, target, Reach::Short, 2);
    emit(run, code);
}

void encode_jump(AsmRun& run, int mnemonic, const AsmOperand& target)
{
    check_no_suffix(run);
    MachineCode code;
    switch (mnemonic) {
    case T_BR:
        code.add(0xFE);
        add_displacement(run, code, target, Reach::Short, 2);
        break;
    case T_JMP:
    case T_CALL:
        code.add(mnemonic == T_JMP ? 0xD5 : 0xC5);
        add_displacement(run, code, target, Reach::Long, 3);
        break;
    case T_FJMP:
    case T_FCALL:
        code.add(mnemonic == T_FJMP ? 0xD4 : 0xC4);
        add_far_address(run, code, target);
        break;
    default:
        report_asm_message(run, msg::kInternal, "");
        // Leaves before emit, so an unexpected mnemonic produces no bytes.
        return;
    }
    emit(run, code);
}

// Does not go through finish_long_form: with no test to skip there is no NOP, and the expansion
// inserts no alignment position for BR that would have to be consumed.
void encode_widened_br(AsmRun& run, const AsmOperand& target)
{
    check_no_suffix(run);
    MachineCode code;
    add_long_form_jump(run, code, target, 3);
    emit(run, code);
}

void encode_jump_indirect(AsmRun& run, int mnemonic, int rs, bool rs_byte)
{
    if (mnemonic != T_JMP && mnemonic != T_CALL)
        encoder_message(run, msg::kWrongOperands);
    pointer_rule(run, rs, rs_byte);
    MachineCode code;
    code.add(mnemonic == T_CALL ? 0xC6 : 0xD6);
    // Byte 0xD6 is shared by three kinds of jump, told apart by the upper bits of this byte. The
    // mask keeps the register number out of them.
    code.add(static_cast<uint32_t>(mnemonic == T_CALL ? 0x00 : 0x70) | (rs & 7));
    emit(run, code);
}

void encode_jump_double_indirect(AsmRun& run, int mnemonic, int rs, bool rs_byte)
{
    if (mnemonic != T_JMP)
        encoder_message(run, msg::kWrongOperands);
    pointer_rule(run, rs, rs_byte);
    MachineCode code;
    code.add(0xD6);
    code.add(0x60 | static_cast<uint32_t>(rs & 7));
    emit(run, code);
}

void encode_jump_accumulator(AsmRun& run, int mnemonic)
{
    if (mnemonic != T_JMP)
        encoder_message(run, msg::kWrongOperands);
    MachineCode code;
    code.add(0xD6);
    code.add(0x46);
    emit(run, code);
}

void encode_bit_branch(AsmRun& run, int mnemonic, const AsmOperand& bit, int32_t address,
                       const AsmOperand& target, bool widened)
{
    if (widened && mnemonic == T_JBC) {
        report_asm_message(run, msg::kInternal, "");  // clearing the bit has no opposite test
        widened = false;
    }
    uint8_t test = bit_test_code(mnemonic);
    // JB and JNB are each other's opposite, so widening swaps their codes.
    if (widened)
        test = mnemonic == T_JB ? bit_test_code(T_JNB) : bit_test_code(T_JB);
    uint32_t b = bit_field(run, bit, address, 1);
    MachineCode code;
    code.add(0x97);
    // For JB and a field value of 0x123 the bytes are 0x97, 0x81, 0x23.
    code.add(test | (b >> 8));
    code.add(b);
    if (widened) {
        // Completes the four-byte bit test begun above. Its opcode is already written, so
        // short_test_over_jump would add one too many.
        code.add(kSkipJump);
        finish_long_form(run, code, target);
        return;
    }
    add_displacement(run, code, target, Reach::Short, 4);
    emit(run, code);
}

void encode_djnz_register(AsmRun& run, int rd, bool rd_byte, const AsmOperand& target, bool widened)
{
    int s = register_size_bit(run, rd_byte);
    MachineCode code;
    if (widened) {
        // ADDS Rd, #-1
        code.add(0xA1 | s << 3);
        // The low nibble holds the -1. For word register 3 the long form begins 0xA9, 0x3F, 0xF3,
        // 0x02: decrement, then skip the jump on zero.
        code.add(static_cast<uint32_t>(rd << 4 | 0x0F));
        short_test_over_jump(code, kBeq);
        finish_long_form(run, code, target);
        return;
    }
    code.add(0x87 | s << 3);
    code.add(static_cast<uint32_t>(rd << 4 | 0x08));
    add_displacement(run, code, target, Reach::Short, 3);
    emit(run, code);
}

void encode_djnz_direct(AsmRun& run, const AsmOperand& direct, const AsmOperand& target, bool widened)
{
    int suffix = size_suffix(run);
    if (suffix == SUFFIX_DOUBLE)
        encoder_message(run, msg::kNoSuchRange);
    // A missing suffix encodes as a word, yet sfr_word_access is told of a word only when the
    // suffix says so.
    int s = suffix == SUFFIX_BYTE ? 0 : 1;
    sfr_word_access(run, direct, suffix == SUFFIX_WORD);
    MachineCode code;
    if (widened) {
        // ADDS direct, #-1
        uint32_t d = field_value(run, direct, 1, FIXUP_DIRECT11_HIGH, FIXUP_RANGE_UNSIGNED);
        code.add(0xA6 | s << 3);
        code.add(direct_high(d) << 4 | 0x0F);
        code.add(d);
        short_test_over_jump(code, kBeq);
        finish_long_form(run, code, target);
        return;
    }
    uint32_t d = field_value(run, direct, 1, FIXUP_DIRECT11, FIXUP_RANGE_UNSIGNED);
    code.add(0xE2 | s << 3);
    // Bit 08h separates DJNZ from the direct CJNE, which uses the same byte 0.
    code.add(0x08 | direct_high(d));
    code.add(d);
    add_displacement(run, code, target, Reach::Short, 4);
    emit(run, code);
}

void encode_cjne_direct(AsmRun& run, int rd, bool rd_byte, const AsmOperand& direct, const AsmOperand& target,
                        bool widened)
{
    int s = register_size_bit(run, rd_byte);
    sfr_word_access(run, direct, s == 1);
    // Evaluated once for both forms, since the address bits sit at the same place in either.
    uint32_t d = field_value(run, direct, 1, FIXUP_DIRECT11, FIXUP_RANGE_UNSIGNED);
    MachineCode code;
    // The long form compares with CMP Rd, direct, which has the same operand bytes.
    code.add(widened ? 0x46 | s << 3 : 0xE2 | s << 3);
    code.add(static_cast<uint32_t>(rd << 4) | direct_high(d));
    code.add(d);
    if (widened) {
        // Equal operands skip the jump; unequal ones fall into it.
        short_test_over_jump(code, kBeq);
        finish_long_form(run, code, target);
        return;
    }
    add_displacement(run, code, target, Reach::Short, 4);
    emit(run, code);
}

void encode_cjne_immediate(AsmRun& run, int rd, bool rd_byte, const AsmOperand& imm, int imm_kind,
                           const AsmOperand& target, bool widened)
{
    int s = register_size_bit(run, rd_byte);
    check_compare_width(run, imm_kind, s == 1);
    MachineCode code;
    if (widened) {
        // CMP Rd, #imm
        code.add(0x91 | s << 3);
        // The low nibble is the ALU code of CMP, 4.
        code.add(static_cast<uint32_t>(rd << 4 | 0x04));
        add_compare_immediate(run, code, imm, s == 1, FIXUP_RANGE_EITHER);
        short_test_over_jump(code, kBeq);
        finish_long_form(run, code, target);
        return;
    }
    // The displacement counts from the end of the instruction, but the immediate is written behind
    // it. The full length is therefore fixed in advance: opcode, register, displacement and one or
    // two immediate bytes.
    int length = s == 1 ? 5 : 4;
    code.add(0xE3 | s << 3);
    code.add(static_cast<uint32_t>(rd << 4));
    add_displacement(run, code, target, Reach::Short, length);
    // Must come after the displacement, unlike in the long form. The range mode differs as well:
    // unsigned here, either sign for CMP.
    add_compare_immediate(run, code, imm, s == 1, FIXUP_RANGE_UNSIGNED);
    emit(run, code);
}

void encode_cjne_indirect(AsmRun& run, int rd, bool rd_byte, const AsmOperand& imm, int imm_kind,
                          const AsmOperand& target, bool widened)
{
    pointer_rule(run, rd, rd_byte);
    int suffix = size_suffix(run);
    if (suffix == SUFFIX_DOUBLE)
        encoder_message(run, msg::kWrongOperands);
    // With no data register to show the size, a missing suffix means a word compare.
    int s = suffix == SUFFIX_BYTE ? 0 : 1;
    check_compare_width(run, imm_kind, s == 1);
    MachineCode code;
    if (widened) {
        // CMP [Rd], #imm
        code.add(0x92 | s << 3);
        code.add(static_cast<uint32_t>((rd & 7) << 4 | 0x04));
        add_compare_immediate(run, code, imm, s == 1, FIXUP_RANGE_EITHER);
        short_test_over_jump(code, kBeq);
        finish_long_form(run, code, target);
        return;
    }
    int length = s == 1 ? 5 : 4;
    code.add(0xE3 | s << 3);
    // Bit 08h marks the indirect form; encode_cjne_immediate leaves it clear under the same byte
    // 0. A word compare through register 2 begins 0xEB, 0x28.
    code.add(static_cast<uint32_t>((rd & 7) << 4 | 0x08));
    add_displacement(run, code, target, Reach::Short, length);
    add_compare_immediate(run, code, imm, s == 1, FIXUP_RANGE_UNSIGNED);
    emit(run, code);
}
