// The register and memory forms of the ALU operations and of the special two-register
// instructions.
#include "encode/alu_encoders.h"

#include "object_format.h"
#include "evaluate/operand_kinds.h"
#include "run.h"
#include "scan/tokens.h"

namespace {

// Encodes instructions by operand pattern: an entry point is handed the mnemonic with its
// registers or operands, refuses mnemonics the pattern has no code for, checks pointers and sizes,
// and emits the bytes. alu_code does the sorting, since a mnemonic found in the table takes byte 0
// from alu_byte0 while the others take an opcode of their own. Two-byte forms go out through
// emit_two; forms with an offset or a direct address are gathered in a MachineCode, because
// field_value must be told at which byte the field starts.
struct AluRow {
    int token;
    uint8_t code;
};

// The codes end up in a four-bit field, so a new row must stay at 15 or below. MOV is an ordinary
// row here, which lets it share all the ALU forms.
constexpr AluRow kAluOperations[] = {
    {T_ADD, 0}, {T_ADDC, 1}, {T_SUB, 2}, {T_SUBB, 3}, {T_CMP, 4},
    {T_KW_AND, 5}, {T_KW_OR, 6}, {T_KW_XOR, 7}, {T_MOV, 8},
};

// Addressing forms in the low three bits of byte 0.
enum AluForm : uint8_t {
    // The values are ORed in unmasked; one above 7 would spill into the size bit.
    FORM_REGISTER = 1,
    FORM_INDIRECT = 2,
    FORM_POSTINCREMENT = 3,
    FORM_OFFSET8 = 4,
    FORM_OFFSET16 = 5,
    FORM_DIRECT = 6,
};

uint8_t alu_byte0(uint8_t code, int size_bit, uint8_t form)
{
    // A word SUB with a direct address gives 2 << 4 | 1 << 3 | 6 = 0x2E.
    return static_cast<uint8_t>(code << 4 | size_bit << 3 | form);
}

// Bit 3 of byte 1 gives the direction of the memory forms: set when memory is written.
uint32_t to_memory(int reg, int pointer)
{
    // Data register 3 and pointer 5 give 0x3D. The pointer must be 0 to 7, since bit 3 belongs to
    // the direction.
    return static_cast<uint32_t>(reg << 4 | 8 | pointer);
}

// Packs register pairs too: there Rs fills the low nibble, and no direction bit is involved.
// Registers 3 and 5 give 0x35.
uint32_t from_memory(int reg, int pointer)
{
    return static_cast<uint32_t>(reg << 4 | pointer);
}

// Reports and does no more; callers must leave without emitting anything.
void wrong_mnemonic(AsmRun& run)
{
    encoder_message(run, msg::kWrongOperands);
}

// Both registers of one size, with a size suffix that fits them (message 14 otherwise).
int agreed_size_bit(AsmRun& run, RegisterPair r)
{
    int suffix = size_suffix(run);
    // Without a suffix the registers alone decide the size. A double-word suffix matches none of
    // the alternatives and is therefore reported even when both registers agree.
    bool fits = r.rd_byte == r.rs_byte &&
                (suffix == SUFFIX_NONE || (suffix == SUFFIX_BYTE && r.rd_byte) ||
                 (suffix == SUFFIX_WORD && !r.rd_byte));
    if (!fits)
        encoder_message(run, msg::kOperandSizesDiffer);
    // The result follows Rd even after a mismatch, so it stays 0 or 1 and fits the size bit.
    return r.rd_byte ? 0 : 1;
}

// MUL.w: a word by a word into a register pair.
void encode_mul(AsmRun& run, RegisterPair r)
{
    if (r.rs_byte)
        encoder_message(run, msg::kNoSuchRange);
    // The product takes two registers, so Rd may be R4 but not R5.
    if (r.rd % 2 != 0)
        encoder_message(run, msg::kWrongOperands);
    // Called for its check alone: opcode 0xE6 carries no size bit. With Rs already required to be
    // a word, this also catches a byte Rd.
    agreed_size_bit(run, r);
    emit_two(run, 0xE6, from_memory(r.rd, r.rs));
}

// MULU.b: a byte by a byte into the word holding Rd; MULU.w: a word by a word into a register
// pair, which starts at an even register as MUL's.
void encode_mulu(AsmRun& run, RegisterPair r)
{
    agreed_size_bit(run, r);
    // The even-register rule applies to the word form alone, as the byte product needs no register
    // pair.
    if (!r.rs_byte && r.rd % 2 != 0)
        encoder_message(run, msg::kWrongOperands);
    emit_two(run, r.rs_byte ? 0xE0 : 0xE4, from_memory(r.rd, r.rs));
}

// DIV.w divides a word register by a byte register, DIV.d a register pair by a word register.
void encode_div(AsmRun& run, RegisterPair r)
{
    bool double_size = size_suffix(run) == SUFFIX_DOUBLE;
    // A missing suffix passes as the word form here, whereas encode_divu demands one.
    bool word_form = !double_size && size_suffix(run) != SUFFIX_BYTE && !r.rd_byte && r.rs_byte;
    // A double-word dividend occupies a register pair, hence the even word register.
    bool double_form = double_size && is_even_word(r.rd, r.rd_byte) && !r.rs_byte;
    if (!word_form && !double_form)
        encoder_message(run, msg::kNoSuchRange);
    emit_two(run, double_size ? 0xEF : 0xE7, from_memory(r.rd, r.rs));
}

// The suffix must be written out, because it selects among three widths: without one none of the
// alternatives fits and the operands are reported.
void encode_divu(AsmRun& run, RegisterPair r)
{
    int suffix = size_suffix(run);
    bool fits = (suffix == SUFFIX_BYTE && r.rd_byte && r.rs_byte) ||
                (suffix == SUFFIX_WORD && !r.rd_byte && r.rs_byte) ||
                (suffix == SUFFIX_DOUBLE && is_even_word(r.rd, r.rd_byte) && !r.rs_byte);
    if (!fits)
        encoder_message(run, msg::kWrongOperands);
    // What is neither byte nor double takes the word opcode, including the case just reported.
    uint32_t byte0 = suffix == SUFFIX_BYTE ? 0xE1 : suffix == SUFFIX_DOUBLE ? 0xED : 0xE5;
    emit_two(run, byte0, from_memory(r.rd, r.rs));
}

// Shifts by a byte register and NORM: the size pair is 00 byte, 10 word, 11 double word.
void encode_shift_by_register(AsmRun& run, uint8_t base, RegisterPair r)
{
    // Rs is a byte register whatever the width of the operand in Rd, so the suffix has to be
    // checked against Rd alone.
    if (!r.rs_byte)
        encoder_message(run, msg::kWrongOperands);
    uint8_t size_bits = 0;
    switch (size_suffix(run)) {
    case SUFFIX_BYTE:
        if (!r.rd_byte)
            encoder_message(run, msg::kWrongOperands);
        break;
    case SUFFIX_WORD:
        if (r.rd_byte)
            encoder_message(run, msg::kWrongOperands);
        size_bits = 0x08;
        break;
    case SUFFIX_DOUBLE:
        // A double word needs a register pair starting at an even word register.
        if (!is_even_word(r.rd, r.rd_byte))
            encoder_message(run, msg::kNoSuchRange);
        size_bits = 0x0C;
        break;
    // No suffix means a byte operation, so Rd must be a byte register and the size bits stay 0.
    default:
        if (!r.rd_byte)
            encoder_message(run, msg::kNoSuchRange);
        break;
    }
    // The bases 0xC0 to 0xC3 leave bits 2 and 3 clear for the size. ASL.d with registers 4 and 2
    // gives 0xC1 | 0x0C = 0xCD, then 0x42.
    emit_two(run, base | size_bits, from_memory(r.rd, r.rs));
}

}  // namespace

std::optional<uint8_t> alu_code(int mnemonic)
{
    for (const AluRow& row : kAluOperations)
        if (row.token == mnemonic)
            return row.code;
    // An empty optional, not a number, marks a mnemonic outside the table, because 0 is the valid
    // code of ADD. Callers must test for presence and not for a nonzero value.
    return std::nullopt;
}

void add_offset_field(AsmRun& run, MachineCode& code, const AsmOperand& offset, int offset_kind,
                      uint8_t word_range_mode)
{
    // Taken before anything is added, so that the fixup points at the first byte of the field.
    // Behind an opcode and a register byte this is 2.
    int byte_index = code.length();
    // The 8-bit field has a fixed signed range; the caller's range mode applies to the word field
    // alone.
    if (offset_kind == KIND_OFFSET8)
        code.add(field_value(run, offset, byte_index, FIXUP_BYTE, FIXUP_RANGE_SIGNED));
    else
        code.add_word(field_value(run, offset, byte_index, FIXUP_WORD_MSB, word_range_mode));
}

void encode_register_register(AsmRun& run, int mnemonic, RegisterPair r)
{
    if (auto alu = alu_code(mnemonic)) {
        int s = agreed_size_bit(run, r);
        emit_two(run, alu_byte0(*alu, s, FORM_REGISTER), from_memory(r.rd, r.rs));
        return;
    }
    switch (mnemonic) {
    case T_MUL: encode_mul(run, r); break;
    case T_MULU: encode_mulu(run, r); break;
    case T_DIV: encode_div(run, r); break;
    case T_DIVU: encode_divu(run, r); break;
    case T_ASL: encode_shift_by_register(run, 0xC1, r); break;
    case T_ASR: encode_shift_by_register(run, 0xC2, r); break;
    case T_LSR: encode_shift_by_register(run, 0xC0, r); break;
    case T_NORM: encode_shift_by_register(run, 0xC3, r); break;
    case T_XCH: {
        // Checks the registers against each other and the suffix; the bit itself is fetched
        // separately below. A word XCH of registers 1 and 2 becomes 0x68, 0x12.
        agreed_size_bit(run, r);
        int s = register_size_bit(run, r.rd_byte);
        emit_two(run, 0x60 | s << 3, from_memory(r.rd, r.rs));
        break;
    }
    default: wrong_mnemonic(run); break;
    }
}

void encode_register_indirect(AsmRun& run, int mnemonic, RegisterPair r)
{
    auto alu = alu_code(mnemonic);
    // MOVX and XCH are the two mnemonics outside the table that have this form.
    if (!alu && mnemonic != T_MOVX && mnemonic != T_XCH) {
        wrong_mnemonic(run);
        return;
    }
    pointer_rule(run, r.rs, r.rs_byte);
    int s = register_size_bit(run, r.rd_byte);
    // MOVX has the same byte 0 for loads and stores; the direction bit in byte 1 tells them apart.
    uint32_t byte0 = alu ? alu_byte0(*alu, s, FORM_INDIRECT) : mnemonic == T_MOVX ? 0xA7 | s << 3 : 0x50 | s << 3;
    emit_two(run, byte0, from_memory(r.rd, r.rs));
}

void encode_indirect_register(AsmRun& run, int mnemonic, RegisterPair r)
{
    auto alu = alu_code(mnemonic);
    if (!alu && mnemonic != T_MOVX) {
        wrong_mnemonic(run);
        return;
    }
    pointer_rule(run, r.rd, r.rd_byte);
    // Rd is the pointer here, so the size comes from Rs, the register holding the data.
    int s = register_size_bit(run, r.rs_byte);
    uint32_t byte0 = alu ? alu_byte0(*alu, s, FORM_INDIRECT) : 0xA7 | s << 3;
    // The arguments are swapped because the data register goes in the high nibble for both
    // directions. A word MOVX from register 2 to [R1] gives 0xAF, 0x29.
    emit_two(run, byte0, to_memory(r.rs, r.rd));
}

namespace {

// The offset forms of both directions: `reg` is the data register and `pointer` the register
// the offset is added to; `into_memory` says which way the operation goes.
void encode_offset_form(AsmRun& run, int mnemonic, int reg, bool reg_byte, int pointer, bool pointer_byte,
                        bool into_memory, const AsmOperand& offset, int offset_kind)
{
    auto alu = alu_code(mnemonic);
    if (!alu) {
        wrong_mnemonic(run);
        return;
    }
    pointer_rule(run, pointer, pointer_byte);
    int s = register_size_bit(run, reg_byte);
    MachineCode code;
    // This test must agree with the one in add_offset_field: both treat any kind but KIND_OFFSET8
    // as 16 bits. Otherwise the form bits would announce a different length from the one written.
    code.add(alu_byte0(*alu, s, offset_kind == KIND_OFFSET8 ? FORM_OFFSET8 : FORM_OFFSET16));
    code.add(into_memory ? to_memory(reg, pointer) : from_memory(reg, pointer));
    // Must follow the first two bytes, as the fixup position is read from the code length.
    add_offset_field(run, code, offset, offset_kind, FIXUP_RANGE_EITHER);
    emit(run, code);
}

}  // namespace

void encode_register_offset(AsmRun& run, int mnemonic, RegisterPair r, const AsmOperand& offset,
                            int offset_kind)
{
    encode_offset_form(run, mnemonic, r.rd, r.rd_byte, r.rs, r.rs_byte, false, offset, offset_kind);
}

void encode_offset_register(AsmRun& run, int mnemonic, RegisterPair r, const AsmOperand& offset,
                            int offset_kind)
{
    // Rs and Rd trade places against encode_register_offset: Rd is now the pointer.
    encode_offset_form(run, mnemonic, r.rs, r.rs_byte, r.rd, r.rd_byte, true, offset, offset_kind);
}

void encode_register_postincrement(AsmRun& run, int mnemonic, RegisterPair r)
{
    auto alu = alu_code(mnemonic);
    // MOVC is accepted in this direction alone; encode_postincrement_register refuses it.
    if (!alu && mnemonic != T_MOVC) {
        wrong_mnemonic(run);
        return;
    }
    pointer_rule(run, r.rs, r.rs_byte);
    int s = register_size_bit(run, r.rd_byte);
    uint32_t byte0 = alu ? alu_byte0(*alu, s, FORM_POSTINCREMENT) : 0x80 | s << 3;
    emit_two(run, byte0, from_memory(r.rd, r.rs));
}

void encode_postincrement_register(AsmRun& run, int mnemonic, RegisterPair r)
{
    auto alu = alu_code(mnemonic);
    if (!alu) {
        wrong_mnemonic(run);
        return;
    }
    pointer_rule(run, r.rd, r.rd_byte);
    int s = register_size_bit(run, r.rs_byte);
    emit_two(run, alu_byte0(*alu, s, FORM_POSTINCREMENT), to_memory(r.rs, r.rd));
}

void encode_postincrement_postincrement(AsmRun& run, int mnemonic, RegisterPair r)
{
    if (mnemonic != T_MOV) {
        wrong_mnemonic(run);
        return;
    }
    pointer_rule(run, r.rd, r.rd_byte);
    pointer_rule(run, r.rs, r.rs_byte);
    // Both operands are in memory, so no data register shows the size and it has to come from the
    // statement.
    int s = memory_size_bit(run);
    // from_memory serves as a plain nibble packer: the destination pointer goes high, the source
    // pointer low.
    emit_two(run, 0x90 | s << 3, from_memory(r.rd, r.rs));
}

void encode_direct_register(AsmRun& run, int mnemonic, const AsmOperand& direct, int rs, bool rs_byte)
{
    auto alu = alu_code(mnemonic);
    if (!alu) {
        wrong_mnemonic(run);
        return;
    }
    int s = register_size_bit(run, rs_byte);
    sfr_word_access(run, direct, s == 1);
    // The field starts at byte 1, where its upper bits share the byte with the register; its low
    // byte follows as byte 2.
    uint32_t d = field_value(run, direct, 1, FIXUP_DIRECT11, FIXUP_RANGE_UNSIGNED);
    MachineCode code;
    code.add(alu_byte0(*alu, s, FORM_DIRECT));
    // The upper address bits take the place of the pointer, below the direction bit.
    code.add(to_memory(rs, static_cast<int>(direct_high(d))));
    code.add(d);
    emit(run, code);
}

void encode_register_direct(AsmRun& run, int mnemonic, int rd, bool rd_byte, const AsmOperand& direct)
{
    auto alu = alu_code(mnemonic);
    if (!alu && mnemonic != T_XCH) {
        wrong_mnemonic(run);
        return;
    }
    int s = register_size_bit(run, rd_byte);
    // Runs after the size is known, because the check depends on whether the access is a word.
    sfr_word_access(run, direct, s == 1);
    uint32_t d = field_value(run, direct, 1, FIXUP_DIRECT11, FIXUP_RANGE_UNSIGNED);
    int high = static_cast<int>(direct_high(d));
    MachineCode code;
    // XCH Rd, direct is the one form of its group with the direction bit set.
    code.add(alu ? alu_byte0(*alu, s, FORM_DIRECT) : 0xA0 | s << 3);
    code.add(alu ? from_memory(rd, high) : to_memory(rd, high));
    code.add(d);
    emit(run, code);
}

void encode_direct_indirect(AsmRun& run, int mnemonic, const AsmOperand& direct, int rs, bool rs_byte)
{
    if (mnemonic != T_MOV) {
        wrong_mnemonic(run);
        return;
    }
    pointer_rule(run, rs, rs_byte);
    int s = memory_size_bit(run);
    sfr_word_access(run, direct, s == 1);
    uint32_t d = field_value(run, direct, 1, FIXUP_DIRECT11, FIXUP_RANGE_UNSIGNED);
    MachineCode code;
    code.add(0xA0 | s << 3);
    // Byte 0 is the same as in encode_indirect_direct; bit 80h of byte 1 marks the direct address
    // as the destination. The pointer must be 0 to 7 to stay below that bit.
    code.add(0x80 | from_memory(rs, static_cast<int>(direct_high(d))));
    code.add(d);
    emit(run, code);
}

void encode_indirect_direct(AsmRun& run, int mnemonic, int rd, bool rd_byte, const AsmOperand& direct)
{
    if (mnemonic != T_MOV) {
        wrong_mnemonic(run);
        return;
    }
    pointer_rule(run, rd, rd_byte);
    int s = memory_size_bit(run);
    sfr_word_access(run, direct, s == 1);
    uint32_t d = field_value(run, direct, 1, FIXUP_DIRECT11, FIXUP_RANGE_UNSIGNED);
    MachineCode code;
    code.add(0xA0 | s << 3);
    code.add(from_memory(rd, static_cast<int>(direct_high(d))));
    code.add(d);
    emit(run, code);
}

void encode_direct_direct(AsmRun& run, int mnemonic, const AsmOperand& destination, const AsmOperand& source)
{
    if (mnemonic != T_MOV) {
        wrong_mnemonic(run);
        return;
    }
    int s = memory_size_bit(run);
    sfr_word_access(run, destination, s == 1);
    sfr_word_access(run, source, s == 1);
    // Both fixups start at byte 1, which holds the upper bits of both addresses. The destination's
    // low byte comes next, so the source's low byte lands in byte 3, apart from its upper bits;
    // hence the two different fixup types.
    uint32_t dd = field_value(run, destination, 1, FIXUP_DIRECT11_HIGH, FIXUP_RANGE_UNSIGNED);
    uint32_t ds = field_value(run, source, 1, FIXUP_DIRECT11_SPLIT, FIXUP_RANGE_UNSIGNED);
    MachineCode code;
    code.add(0x97 | s << 3);
    code.add(direct_high(dd) << 4 | direct_high(ds));
    code.add(dd);
    code.add(ds);
    emit(run, code);
}
