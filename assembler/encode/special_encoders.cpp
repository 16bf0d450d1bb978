// USP moves, MOVC through A, one-register operations, TRAP, LEA, stack operations and bit
// instructions.
#include "encode/special_encoders.h"

#include "encode/alu_encoders.h"
#include "encode/encoding.h"
#include "messages.h"
#include "object_format.h"
#include "evaluate/operand_kinds.h"
#include "run.h"
#include "scan/tokens.h"

namespace {

// The USP moves take a word register and ".w" or no suffix.
void check_usp_operands(AsmRun& run, int mnemonic, bool byte_register)
{
    // A mismatch is only reported here. Both callers go on to emit their two bytes, so a wrong
    // suffix does not change the length of the instruction.
    int suffix = size_suffix(run);
    if (mnemonic != T_MOV || byte_register || (suffix != SUFFIX_NONE && suffix != SUFFIX_WORD))
        encoder_message(run, msg::kWrongOperands);
}

// The one-register operations: the low nibble of byte 1.
struct OneRegisterRow {
    int token;
    uint8_t operation;
};

// Looked up by token in encode_one_register, which puts the register number in the high nibble
// above `operation`.
constexpr OneRegisterRow kOneRegister[] = {
    {T_DA, 0x08}, {T_SEXT, 0x09}, {T_CPL, 0x0A}, {T_NEG, 0x0B},
};

// Stack operations: byte 1 of the direct form (before the address bits 8-10) and byte 0 of
// the register-list form (before the list set).
struct StackRow {
    int token;
    uint8_t direct_byte1;
    uint8_t list_byte0;
};

// For example, PUSHU of a set from R8-R15 has 0x17 | 0x48 = 0x5F as byte 0, and the mask follows
// as byte 1.
constexpr StackRow kStackOperations[] = {
    {T_PUSH, 0x30, 0x07}, {T_PUSHU, 0x20, 0x17}, {T_POP, 0x10, 0x27}, {T_POPU, 0x00, 0x37},
};

// Gives null for a mnemonic outside the table, so callers must test the result before they use the
// row.
const StackRow* stack_row(int mnemonic)
{
    for (const StackRow& row : kStackOperations)
        if (row.token == mnemonic)
            return &row;
    return nullptr;
}

}  // namespace

void encode_move_from_usp(AsmRun& run, int mnemonic, int rd, bool rd_byte)
{
    check_usp_operands(run, mnemonic, rd_byte);
    // The register goes into the high nibble: R3 gives the bytes 0x90 0x3F.
    emit_two(run, 0x90, static_cast<uint32_t>(rd << 4 | 0x0F));
}

void encode_move_to_usp(AsmRun& run, int mnemonic, int rs, bool rs_byte)
{
    check_usp_operands(run, mnemonic, rs_byte);
    emit_two(run, 0x98, static_cast<uint32_t>(rs << 4 | 0x0F));
}

void encode_movc_accumulator(AsmRun& run, int mnemonic, int base)
{
    if (mnemonic != T_MOVC) {
        encoder_message(run, msg::kWrongOperands);
        return;
    }
    // Any base other than the DPTR token is encoded as the PC form.
    emit_two(run, 0x90, base == T_DPTR ? 0x4E : 0x4C);
}

void encode_one_register(AsmRun& run, int mnemonic, int rd, bool rd_byte)
{
    const OneRegisterRow* row = nullptr;
    for (const OneRegisterRow& r : kOneRegister)
        if (r.token == mnemonic)
            row = &r;
    // A mnemonic without a row counts as an internal error, and no bytes are emitted for it.
    if (!row) {
        report_asm_message(run, msg::kInternal, "");
        return;
    }
    int suffix = size_suffix(run);
    int size_bit = 0;
    if (mnemonic == T_DA) {
        // Decimal adjustment exists for bytes only.
        if (!rd_byte || (suffix != SUFFIX_NONE && suffix != SUFFIX_BYTE))
            encoder_message(run, msg::kWrongOperands);
    } else {
        // A suffix may repeat the size that the register already has, but not contradict it, and
        // ".d" is refused for both sizes.
        if ((suffix == SUFFIX_BYTE && !rd_byte) || (suffix == SUFFIX_WORD && rd_byte) || suffix == SUFFIX_DOUBLE)
            encoder_message(run, msg::kWrongOperands);
        size_bit = !rd_byte || suffix == SUFFIX_WORD ? 1 : 0;
    }
    // NEG R5 without a suffix has size bit 1, which gives 0x98 0x5B.
    emit_two(run, 0x90 | size_bit << 3, static_cast<uint32_t>(rd << 4) | row->operation);
}

void encode_trap(AsmRun& run, const AsmOperand& number, int kind)
{
    if (operand_kind_width(run, kind) != 1)
        encoder_message(run, msg::kExpressionOutOfRange);
    // The mask keeps an oversized number out of the fixed high nibble 0x3: TRAP #5 gives 0xD6
    // 0x35.
    uint32_t vector = field_value(run, number, 1, FIXUP_NIBBLE, FIXUP_RANGE_UNSIGNED) & 0x0F;
    emit_two(run, 0xD6, 0x30 | vector);
}

void encode_lea(AsmRun& run, int rd, bool rd_byte, int rs, bool rs_byte, const AsmOperand& offset, int offset_kind)
{
    // Both register fields of either form are three bits wide.
    int suffix = size_suffix(run);
    // Register numbers above 7 are reported here and cut to three bits below, so they cannot spill
    // into neighbouring fields.
    if ((suffix != SUFFIX_NONE && suffix != SUFFIX_WORD) || rd_byte || rs_byte || rd > 7 || rs > 7)
        encoder_message(run, msg::kWrongOperands);
    if (operand_kind_width(run, offset_kind) > 3)
        encoder_message(run, msg::kExpressionOutOfRange);
    MachineCode code;
    // Only KIND_OFFSET8 selects the short form, every other kind takes 0x48. R2 with R5 and an
    // 8-bit offset starts with 0x40 0x25.
    code.add(offset_kind == KIND_OFFSET8 ? 0x40 : 0x48);
    code.add(static_cast<uint32_t>((rd & 7) << 4 | (rs & 7)));
    add_offset_field(run, code, offset, offset_kind, FIXUP_RANGE_SIGNED);
    emit(run, code);
}

void encode_stack_direct(AsmRun& run, int mnemonic, const AsmOperand& direct)
{
    const StackRow* row = stack_row(mnemonic);
    if (!row) {
        report_asm_message(run, msg::kInternal, "");
        return;
    }
    int suffix = size_suffix(run);
    // A direct address says nothing about the operand size, so the suffix is required. Without a
    // valid one the error is reported and the word opcode is used.
    if (suffix != SUFFIX_BYTE && suffix != SUFFIX_WORD)
        encoder_message(run, msg::kNoSuchRange);
    uint32_t d = field_value(run, direct, 1, FIXUP_DIRECT11, FIXUP_RANGE_UNSIGNED);
    MachineCode code;
    code.add(suffix == SUFFIX_BYTE ? 0x87 : 0x8F);
    code.add(row->direct_byte1 | direct_high(d));
    code.add(d);
    emit(run, code);
}

void encode_stack_list(AsmRun& run, int mnemonic, int list_kind, uint8_t mask)
{
    const StackRow* row = stack_row(mnemonic);
    // Bit 6 selects the upper half of the registers and bit 3 selects words, so R8-R15 needs both:
    // 0x48.
    uint8_t set_bits = 0;
    switch (list_kind) {
    case LIST_HIGH_WORDS: set_bits = 0x48; break;
    case LIST_LOW_WORDS: set_bits = 0x08; break;
    case LIST_HIGH_BYTES: set_bits = 0x40; break;
    case LIST_LOW_BYTES: set_bits = 0x00; break;
    // Clearing the row sends an unknown list kind through the same error exit as an unknown
    // mnemonic.
    default: row = nullptr; break;
    }
    if (!row) {
        report_asm_message(run, msg::kInternal, "");
        return;
    }
    emit_two(run, row->list_byte0 | set_bits, mask);
}

void encode_bit_instruction(AsmRun& run, BitOperation operation, const AsmOperand& bit, int32_t address)
{
    // The bytes do not depend on a suffix, so one is reported and otherwise ignored.
    if (size_suffix(run) != SUFFIX_NONE)
        encoder_message(run, msg::kRangeWithoutEffect);
    uint32_t b = bit_field(run, bit, address, 1);
    MachineCode code;
    code.add(0x08);
    // The address bits above the low eight share this byte with the operation: SETB with bit
    // address 0x207 gives 0x10 | 0x02 = 0x12.
    code.add(operation | (b >> 8));
    code.add(b);
    emit(run, code);
}
