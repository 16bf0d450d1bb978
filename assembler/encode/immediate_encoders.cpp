// The immediate forms. Byte 1 holds the register (or the direct address bits 8-10) in its high
// nibble and the operation or a 4-bit immediate in its low nibble; 8- and 16-bit immediates
// follow every other field, 16-bit ones most significant byte first.
#include "encode/immediate_encoders.h"

#include "encode/alu_encoders.h"
#include "encode/encoding.h"
#include "object_format.h"
#include "evaluate/operand_kinds.h"
#include "run.h"
#include "scan/tokens.h"

namespace {

// The instructions with a 4-bit immediate in a register: byte 0 without the size bit, and the
// range mode of the nibble's fixup.
struct NibbleRow {
    int token;
    // Form for a byte register; a word register adds 08h, so A1h becomes A9h.
    uint8_t byte0;
    uint8_t range_mode;
};

constexpr NibbleRow kRegisterNibbles[] = {
    {T_ADDS, 0xA1, FIXUP_RANGE_SIGNED}, {T_MOVS, 0xB1, FIXUP_RANGE_SIGNED},
    {T_RL, 0xD3, FIXUP_RANGE_UNSIGNED}, {T_RLC, 0xD7, FIXUP_RANGE_UNSIGNED},
    {T_RR, 0xB0, FIXUP_RANGE_UNSIGNED}, {T_RRC, 0xB7, FIXUP_RANGE_UNSIGNED},
};

// Shifts by a count: byte 0 of the byte and word forms (plus the size bit) and of the double
// word form, which is a byte of its own; adding the size bit to it would name another
// instruction.
struct ShiftRow {
    int token;
    uint8_t byte0;
    uint8_t double_byte0;
};

// With the size bit ASL gives D1h for a byte and D9h for a word, while its double form is DDh.
constexpr ShiftRow kShifts[] = {
    {T_ASL, 0xD1, 0xDD},
    {T_ASR, 0xD2, 0xDE},
    {T_LSR, 0xD0, 0xDC},
};

// Decides whether an immediate without a size suffix makes an ALU operation on memory a byte one;
// kinds not listed count as word sized.
bool is_byte_kind(int kind)
{
    switch (kind) {
    case KIND_SIGNED4: case KIND_UNSIGNED5: case KIND_SIGNED8: case KIND_UNSIGNED8: case KIND_BYTE:
        return true;
    default:
        return false;
    }
}

void add_immediate(AsmRun& run, MachineCode& code, const AsmOperand& imm, bool word, uint8_t range_mode)
{
    // Taken before the field is added, so a fixup names the first byte of the immediate.
    int byte_index = code.length();
    if (word)
        code.add_word(field_value(run, imm, byte_index, FIXUP_WORD_MSB, range_mode));
    else
        code.add(field_value(run, imm, byte_index, FIXUP_BYTE, range_mode));
}

uint32_t nibble(AsmRun& run, const AsmOperand& imm, uint8_t range_mode)
{
    // The nibble forms hold their immediate in byte 1; the mask turns -2 into Eh and protects the
    // register bits above it.
    return field_value(run, imm, 1, FIXUP_NIBBLE, range_mode) & 0x0F;
}

void encode_nibble(AsmRun& run, const NibbleRow& row, int rd, bool rd_byte, const AsmOperand& imm, int kind)
{
    int suffix = size_suffix(run);
    bool fits = suffix == SUFFIX_NONE || (suffix == SUFFIX_BYTE) == rd_byte;
    if (operand_kind_width(run, kind) != 1 || !fits)
        encoder_message(run, msg::kWrongOperands);
    MachineCode code;
    // ADDS of -2 to word register R3 gives A1h | 08h = A9h, then 30h | 0Eh = 3Eh.
    code.add(row.byte0 | (rd_byte ? 0 : 0x08));
    code.add(static_cast<uint32_t>(rd << 4) | nibble(run, imm, row.range_mode));
    emit(run, code);
}

void encode_shift(AsmRun& run, const ShiftRow& row, int rd, bool rd_byte, const AsmOperand& imm, int kind)
{
    bool five_bits = is_five_bit_kind(kind);
    // The two flags exclude each other, so a five-bit count fits only the double form and a nibble
    // only the byte and word forms.
    bool four_bits = is_nibble_kind(kind) && !five_bits;
    uint32_t byte0 = row.byte0 | (rd_byte ? 0 : 0x08);
    bool fits = false;
    switch (size_suffix(run)) {
    case SUFFIX_BYTE: fits = rd_byte && four_bits; break;
    case SUFFIX_WORD: fits = !rd_byte && four_bits; break;
    case SUFFIX_DOUBLE:
        // The fifth count bit lies where the lowest register bit would be, which an even register
        // leaves clear: R4 and a count of 20 give 40h | 14h = 54h.
        fits = is_even_word(rd, rd_byte) && five_bits;
        byte0 = row.double_byte0;
        break;
    default: break;  // a shift needs its size suffix
    }
    // The check only reports; the code is still built, so its length does not depend on the
    // outcome.
    if (!fits)
        encoder_message(run, msg::kWrongOperands);
    uint32_t count = five_bits ? field_value(run, imm, 1, FIXUP_FIVE_BITS, FIXUP_RANGE_UNSIGNED) & 0x1F
                               : nibble(run, imm, FIXUP_RANGE_UNSIGNED);
    MachineCode code;
    code.add(byte0);
    code.add(static_cast<uint32_t>(rd << 4) | count);
    emit(run, code);
}

// Byte 0 E8h takes an 8-bit immediate, E9h a 16-bit one; byte 1 is Rd and the operation.
void encode_multiply_divide(AsmRun& run, bool word_immediate, int rd, uint32_t operation,
                            const AsmOperand& imm, uint8_t range_mode)
{
    MachineCode code;
    code.add(word_immediate ? 0xE9 : 0xE8);
    code.add(static_cast<uint32_t>(rd << 4) | operation);
    // MUL of R2 by 1234h comes out as E9h 28h 12h 34h, with the immediate at byte 2.
    add_immediate(run, code, imm, word_immediate, range_mode);
    emit(run, code);
}

// The word multiplies leave their 32-bit product in a register pair: Rd must be even.
void encode_mul(AsmRun& run, int rd, bool rd_byte, const AsmOperand& imm, int kind)
{
    int suffix = size_suffix(run);
    // There is no byte or double form: a missing suffix means word, and the immediate is stored as
    // 16 bits whatever its kind.
    if ((suffix != SUFFIX_NONE && suffix != SUFFIX_WORD) || !is_even_word(rd, rd_byte) ||
        operand_kind_width(run, kind) > 3)
        encoder_message(run, msg::kWrongOperands);
    encode_multiply_divide(run, true, rd, 0x08, imm, FIXUP_RANGE_SIGNED);
}

void encode_mulu(AsmRun& run, int rd, bool rd_byte, const AsmOperand& imm, int kind)
{
    int suffix = size_suffix(run);
    // A missing suffix is settled by the register first, so that only .b and .w have to be
    // accepted below.
    if (suffix == SUFFIX_NONE)
        suffix = rd_byte ? SUFFIX_BYTE : SUFFIX_WORD;
    int width = operand_kind_width(run, kind);
    bool fits = (suffix == SUFFIX_BYTE && rd_byte && width <= 2) ||
                (suffix == SUFFIX_WORD && is_even_word(rd, rd_byte) && width <= 3);
    if (!fits)
        encoder_message(run, msg::kWrongOperands);
    // Operation 0 serves both sizes; E8h or E9h in byte 0 tells them apart.
    encode_multiply_divide(run, suffix != SUFFIX_BYTE, rd, 0x00, imm, FIXUP_RANGE_UNSIGNED);
}

void encode_div(AsmRun& run, int rd, bool rd_byte, const AsmOperand& imm, int kind)
{
    int suffix = size_suffix(run);
    int width = operand_kind_width(run, kind);
    // The suffix names the dividend: .d divides a register pair by a 16-bit immediate (E9h,
    // operation 9), the word form divides by an 8-bit one (E8h, operation Bh).
    bool double_size = suffix == SUFFIX_DOUBLE;
    bool fits = double_size ? is_even_word(rd, rd_byte) && width <= 3
                            : suffix != SUFFIX_BYTE && !rd_byte && width <= 2;
    if (!fits)
        encoder_message(run, msg::kWrongOperands);
    encode_multiply_divide(run, double_size, rd, double_size ? 0x09 : 0x0B, imm, FIXUP_RANGE_SIGNED);
}

void encode_divu(AsmRun& run, int rd, bool rd_byte, const AsmOperand& imm, int kind)
{
    int suffix = size_suffix(run);
    int width = operand_kind_width(run, kind);
    // The size must be written out, as a missing suffix matches none of these cases.
    bool fits = (suffix == SUFFIX_BYTE && rd_byte && width <= 2) || (suffix == SUFFIX_WORD && !rd_byte && width <= 2) ||
                (suffix == SUFFIX_DOUBLE && is_even_word(rd, rd_byte) && width <= 3);
    if (!fits)
        encoder_message(run, msg::kWrongOperands);
    bool double_size = suffix == SUFFIX_DOUBLE;
    bool word_dividend = suffix == SUFFIX_WORD || (suffix == SUFFIX_NONE && !rd_byte);
    // Operation 1 stands for both the byte and the double division, told apart by E8h and E9h; the
    // word division has operation 3 with E8h.
    encode_multiply_divide(run, double_size, rd, word_dividend && !double_size ? 0x03 : 0x01, imm,
                           FIXUP_RANGE_UNSIGNED);
}

// ADDS and MOVS into memory: a nibble, word sized unless ".b".
int nibble_memory_size_bit(AsmRun& run, int kind)
{
    int suffix = size_suffix(run);
    if (operand_kind_width(run, kind) != 1 || suffix == SUFFIX_DOUBLE)
        encoder_message(run, msg::kWrongOperands);
    // A memory operand has no size of its own, unlike a register, so a missing suffix has to mean
    // word here.
    return suffix == SUFFIX_BYTE ? 0 : 1;
}

// The ALU into memory: a byte operation with ".b", or without a suffix for a byte-sized
// immediate kind.
int alu_memory_size_bit(AsmRun& run, int kind)
{
    int suffix = size_suffix(run);
    bool byte_kind = is_byte_kind(kind);
    if (suffix == SUFFIX_DOUBLE || (suffix == SUFFIX_BYTE && !byte_kind))
        encoder_message(run, msg::kWrongOperands);
    // With .w a byte-sized immediate stays a word operation, and the immediate is then stored in
    // two bytes.
    return suffix == SUFFIX_BYTE || (suffix == SUFFIX_NONE && byte_kind) ? 0 : 1;
}

// These are the low three bits of byte 0, below the size bit; the ALU register form has 1 there,
// as in 91h.
uint8_t memory_form_bits(const MemoryDestination& d)
{
    switch (d.form) {
    case MemoryForm::Indirect: return 2;
    case MemoryForm::PostIncrement: return 3;
    // The choice must agree with the offset field that `add_offset_field` later writes for the
    // same `offset_kind`.
    case MemoryForm::Offset: return d.offset_kind == KIND_OFFSET8 ? 4 : 5;
    default: return 6;
    }
}

}  // namespace

// Tries the ALU operations first, then the two tables, then multiply and divide; a mnemonic found
// nowhere emits nothing, so the location counter stays put.
void encode_register_immediate(AsmRun& run, int mnemonic, int rd, bool rd_byte, const AsmOperand& imm, int kind)
{
    if (auto alu = alu_code(mnemonic)) {
        int s = register_size_bit(run, rd_byte);
        MachineCode code;
        code.add(0x91 | s << 3);
        code.add(static_cast<uint32_t>(rd << 4) | *alu);
        // The register alone fixes the width of the immediate; `kind` plays no part, so a small
        // constant for a word register still takes two bytes.
        add_immediate(run, code, imm, s == 1, FIXUP_RANGE_EITHER);
        emit(run, code);
        return;
    }
    for (const NibbleRow& row : kRegisterNibbles)
        if (row.token == mnemonic)
            return encode_nibble(run, row, rd, rd_byte, imm, kind);
    for (const ShiftRow& row : kShifts)
        if (row.token == mnemonic)
            return encode_shift(run, row, rd, rd_byte, imm, kind);
    switch (mnemonic) {
    case T_MUL: encode_mul(run, rd, rd_byte, imm, kind); break;
    case T_MULU: encode_mulu(run, rd, rd_byte, imm, kind); break;
    case T_DIV: encode_div(run, rd, rd_byte, imm, kind); break;
    case T_DIVU: encode_divu(run, rd, rd_byte, imm, kind); break;
    default: encoder_message(run, msg::kWrongOperands); break;
    }
}

void encode_memory_immediate(AsmRun& run, int mnemonic, const MemoryDestination& destination,
                             const AsmOperand& imm, int kind)
{
    auto alu = alu_code(mnemonic);
    bool nibble_form = mnemonic == T_ADDS || mnemonic == T_MOVS;
    if (!alu && !nibble_form) {
        encoder_message(run, msg::kWrongOperands);
        return;
    }
    bool direct = destination.form == MemoryForm::Direct;
    // A direct destination has no pointer register to check.
    if (!direct)
        pointer_rule(run, destination.rd, destination.rd_byte);
    int s = nibble_form ? nibble_memory_size_bit(run, kind) : alu_memory_size_bit(run, kind);
    uint8_t base = nibble_form ? (mnemonic == T_ADDS ? 0xA0 : 0xB0) : 0x90;
    MachineCode code;
    // MOVS.w of 5 to direct address 234h gives B0h | 08h | 06h = BEh, then 25h with address bits
    // 8-10 in the high nibble, then 34h.
    code.add(base | s << 3 | memory_form_bits(destination));
    uint32_t address = 0;
    uint32_t high = static_cast<uint32_t>(destination.rd);
    if (direct) {
        sfr_word_access(run, *destination.address, size_suffix(run) == SUFFIX_WORD);
        // A single call serves both parts of the address, so a relocatable one gets one fixup, not
        // two.
        address = field_value(run, *destination.address, 1, FIXUP_DIRECT11_HIGH, FIXUP_RANGE_UNSIGNED);
        high = direct_high(address);
    }
    uint32_t low = nibble_form ? nibble(run, imm, FIXUP_RANGE_SIGNED) : *alu;
    code.add(high << 4 | low);
    if (direct)
        code.add(address);
    // The offset goes in before the immediate, which must come last; nibble forms already hold
    // theirs in byte 1.
    if (destination.form == MemoryForm::Offset)
        add_offset_field(run, code, *destination.address, destination.offset_kind, FIXUP_RANGE_EITHER);
    if (!nibble_form)
        add_immediate(run, code, imm, s == 1, FIXUP_RANGE_EITHER);
    emit(run, code);
}
