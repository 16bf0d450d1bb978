// Registers, the common instruction path and the instructions without operands.
#include "parse/instructions.h"

#include <algorithm>
#include <vector>

#include "output/content_writer.h"
#include "evaluate/evaluator.h"
#include "output/listing.h"
#include "messages.h"
#include "output/object_writer.h"
#include "run.h"
#include "symbols.h"
#include "scan/tokens.h"

// Relies on the tokens of each register group being consecutive. Byte registers are numbered in
// low, high pairs: R3L is 6 and R3H is 7. The previous flag is saved before anything overwrites
// it, so a two-register pattern must read its registers in source order.
int read_register(AsmRun& run, int token)
{
    InstructionState& s = run.instruction;
    s.first_register_byte = s.byte_register;  // of a two-register pattern, the first one's
    if (token >= T_R0 && token <= T_R7) {
        s.byte_register = false;
        return s.register_number = token - T_R0;
    }
    if (token >= T_R8 && token <= T_R15) {
        // The message does not end the read: the register keeps its number, 8 to 15, and encoding
        // can go on.
        if (!run.options.registers_16)
            report_asm_message(run, msg::kUpperRegistersDisabled, "");
        s.byte_register = false;
        return s.register_number = token - T_R8 + 8;
    }
    if (token >= T_R0L && token <= T_R7L) {
        s.byte_register = true;
        return s.register_number = 2 * (token - T_R0L);
    }
    if (token >= T_R0H && token <= T_R7H) {
        s.byte_register = true;
        return s.register_number = 2 * (token - T_R0H) + 1;
    }
    // Any other token is taken as an alias, looked up by the scanner's text, which must therefore
    // still be that of this token.
    bool byte = false;
    s.register_number = find_register_symbol(run, run.scanner.value, byte);
    s.byte_register = byte;
    return s.register_number;
}

// Uses the byte flag left by read_register, so the register must be read first. Word and byte
// names of one bit agree: R3 bit 13 is 3 * 16 + 13 = 61, and R3H bit 5 is 7 * 8 + 5 = 61.
int32_t bit_address_of_operand(AsmRun& run, int number, AsmOperand& operand)
{
    if (!operand.simple)
        report_asm_message(run, msg::kNotSimpleRelocatable, "");
    int bits = run.instruction.byte_register ? 8 : 16;
    int32_t base = number * bits;
    bool absolute = !operand.relocatable;
    if (absolute)
        operand.set_value(bit_number_within(run, operand.value(), bits));
    // The sum is made in unsigned arithmetic, where overflow is defined.
    if (absolute && !run.grammar.bit_definition)
        return static_cast<int32_t>(static_cast<uint32_t>(base) + static_cast<uint32_t>(operand.value()));
    // For a relocatable bit number, or within a BIT definition, the complete address goes into the
    // operand and the return value is only the register's base. Callers in these cases must take
    // the address from the operand.
    AsmOperand base_operand;
    base_operand.stepOperand[0] = base;
    operand = asm_expr_binary(run, operand, base_operand, T_PLUS);
    return base;
}

void add_operand_fixup(AsmRun& run, const AsmOperand& operand, int byte_index, uint8_t type,
                       uint8_t range_mode, uint8_t bias)
{
    // The steps run through the end entry at stepCount.
    auto count = static_cast<std::size_t>(operand.stepCount) + 1;
    // The spans view the operand's own arrays, so nothing is copied here. A stepCount of 0 still
    // passes one entry, whose stepOperand holds the plain value.
    FixupRequest fixup;
    fixup.segment_relative = operand.segmentRelative;
    fixup.operations = std::span<const int32_t>(operand.stepOp.data(), count);
    fixup.operands = std::span<const int32_t>(operand.stepOperand.data(), count);
    fixup.byte_index = byte_index;
    fixup.bias = bias;
    fixup.reference = operand.reference;
    fixup.type = type;
    fixup.range_mode = range_mode;
    fixup.address_flag = operand.segmentSymbol;
    fixup.bit_flag = operand.bitScaled;
    add_fixup(run, fixup);
}

// Fixups for these bytes must be added before this call. The location counter moves last, because
// both the content and the listing prefix need the address of the first byte.
void emit_instruction(AsmRun& run, std::span<const uint8_t> bytes)
{
    run.instruction.length = static_cast<int>(bytes.size());
    if (!run.first_pass) {
        if (run.current_segment)
            add_content(run, run.current_segment->segment_id, run.location, bytes);
        format_code_prefix(run, run.location, bytes, run.writer.line_has_fixup);
    }
    run.location += static_cast<uint32_t>(bytes.size());
}

void encode_no_operand(AsmRun& run, int mnemonic)
{
    run.instruction.mnemonic = mnemonic;
    static constexpr uint8_t kNop[] = {0x00}, kRet[] = {0xD6, 0x80}, kReti[] = {0xD6, 0x90},
                             kReset[] = {0xD6, 0x10}, kBkpt[] = {0xFF};
    switch (mnemonic) {
    case T_NOP: emit_instruction(run, kNop); break;
    case T_RET: emit_instruction(run, kRet); break;
    case T_RETI: emit_instruction(run, kReti); break;
    case T_RESET: emit_instruction(run, kReset); break;
    case T_BKPT: emit_instruction(run, kBkpt); break;
    // Reports without emitting, so the location counter stays and the length keeps its earlier
    // value.
    default: report_asm_message(run, msg::kWrongOperands, ""); break;
    }
}

void emit_alignment_nops(AsmRun& run, uint32_t count)
{
    // One shared block of zeros serves every call; a longer run is added in pieces, 10000 bytes as
    // 4096, 4096 and 1808. The counter moves only at the end, so each piece adds `done` to its
    // address.
    static const std::vector<uint8_t> nops(4096, 0x00);
    for (uint32_t done = 0; done < count;) {
        uint32_t piece = std::min<uint32_t>(count - done, static_cast<uint32_t>(nops.size()));
        if (run.current_segment)
            add_content(run, run.current_segment->segment_id, run.location + done, {nops.data(), piece});
        done += piece;
    }
    if (listing_active(run))
        for (uint32_t i = 0; i < count; ++i)
            write_listing_text(run, "********  **                        NOP\n");
    run.location += count;
}

// Resets only what a statement may leave unset; registers, operands and the mnemonic keep their
// old values until the next statement writes them.
void clear_instruction_state(AsmRun& run)
{
    run.instruction.special_form = false;
    run.instruction.length = 0;
    // A line cut short by a syntax error leaves no expected kind to the next one.
    run.eval.current.expectedKind = 0;
}
