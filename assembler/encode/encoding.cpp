// The shared steps of the instruction encoders.
#include "encode/encoding.h"

#include "parse/instructions.h"
#include "messages.h"
#include "object_format.h"
#include "output/content_writer.h"
#include "run.h"
#include "spaces.h"

// The writer keeps every instruction whole in one record with its fixups.
static_assert(kMaxInstructionLength <= kLongestInstruction);

int size_suffix(const AsmRun& run)
{
    return run.scanner.operation_size;
}

void encoder_message(AsmRun& run, int number)
{
    if (!run.first_pass)
        report_asm_message(run, number, "");
}

// The value comes back uncut, so the caller masks it to its field or lets `MachineCode::add` keep
// the low byte. A relocatable operand gives 0 and leaves the bits to the fixup.
uint32_t field_value(AsmRun& run, const AsmOperand& operand, int byte_index, uint8_t type,
                     uint8_t range_mode, uint8_t bias)
{
    if (run.first_pass)
        return 0;  // pass 1 writes no bytes
    if (!operand.simple)
        report_asm_message(run, msg::kNotSimpleRelocatable, "");
    if (!operand.relocatable)
        return static_cast<uint32_t>(operand.value());
    add_operand_fixup(run, operand, byte_index, type, range_mode, bias);
    return 0;
}

uint32_t bit_field(AsmRun& run, const AsmOperand& bit, int32_t address, int byte_index)
{
    if (bit.relocatable)
        return field_value(run, bit, byte_index, FIXUP_BIT10, FIXUP_RANGE_UNSIGNED) & 0x3FF;
    // This path does not go through `field_value`, so the check for a simple operand is made here.
    if (!run.first_pass && !bit.simple)
        report_asm_message(run, msg::kNotSimpleRelocatable, "");
    return static_cast<uint32_t>(address) & 0x3FF;
}

int register_size_bit(AsmRun& run, bool byte_register)
{
    int suffix = size_suffix(run);
    bool fits = suffix == SUFFIX_NONE || (suffix == SUFFIX_BYTE && byte_register) ||
                (suffix == SUFFIX_WORD && !byte_register);
    if (!fits)
        encoder_message(run, msg::kWrongOperands);
    // The bit follows the register and not the suffix, so encoding goes on with a definite form
    // after a message.
    return byte_register ? 0 : 1;
}

void pointer_rule(AsmRun& run, int number, bool byte_register)
{
    // The number alone is not enough, as byte registers use 0 to 7 too.
    if (byte_register || number > 7)
        encoder_message(run, msg::kWrongOperands);
}

int memory_size_bit(AsmRun& run)
{
    switch (size_suffix(run)) {
    case SUFFIX_BYTE:
        return 0;
    case SUFFIX_DOUBLE:
        encoder_message(run, msg::kNoSuchRange);
        // The word form is used after the message so that encoding can finish.
        return 1;
    default:
        return 1;
    }
}

void sfr_word_access(AsmRun& run, const AsmOperand& direct, bool word)
{
    if (!word || run.options.word_sfr)
        return;
    int32_t v = direct.value();
    // An absolute address is judged by its value too, so 400h to 7FFh counts whatever its space; a
    // relocatable one has only its space to go by.
    bool sfr = direct.space == MEM_SFR || (!direct.relocatable && v >= 0x400 && v <= 0x7FF);
    if (sfr)
        encoder_message(run, msg::kWordSfrUnsupported);
}

void emit(AsmRun& run, const MachineCode& code)
{
    emit_instruction(run, code.bytes());
}
