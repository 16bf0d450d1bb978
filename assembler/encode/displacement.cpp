// Displacements of relative branches.
#include "encode/displacement.h"

#include "object_format.h"
#include "run.h"
#include "spaces.h"

namespace {

// The reach of a field in words.
struct ReachLimits {
    int64_t low;
    int64_t high;
    // Cuts a negative word count down to the field's two's complement bits: -2 becomes FEh in a
    // short field.
    uint32_t mask;
};

ReachLimits limits_of(Reach reach)
{
    return reach == Reach::Short ? ReachLimits{-128, 127, 0xFF} : ReachLimits{-32768, 32767, 0xFFFF};
}

int64_t even_towards_zero(int64_t address)
{
    // The remainder takes the sign of the address, so 5 gives 4 and -5 gives -4.
    return address - address % 2;
}

// The XA adds twice the displacement to the end address with bit 0 cleared, so the words
// are counted between the even target and the even end: ceil((T - E) / 2) for either parity
// of E. From an odd end the reach backwards is thus one byte longer than from an even end.
int32_t words_between(int64_t target, int64_t end, Reach reach, bool& out_of_range)
{
    // Both rounded addresses are even, so the division is exact: target 105h and end 103h give
    // (104h - 102h) / 2 = 1.
    int64_t words = (even_towards_zero(target) - even_towards_zero(end)) / 2;
    ReachLimits limits = limits_of(reach);
    out_of_range = words < limits.low || words > limits.high;
    return static_cast<int32_t>(words);
}

void add_field(MachineCode& code, Reach reach, uint32_t value)
{
    if (reach == Reach::Short)
        code.add(value);
    else
        code.add_word(value);
}

}  // namespace

// From an end at 200h this holds for targets 100h to 2FFh: the first gives -128 words, the last is
// rounded to 2FEh and gives 127.
bool short_displacement_reaches(int64_t target, int64_t end)
{
    bool out_of_range = false;
    words_between(target, end, Reach::Short, out_of_range);
    return !out_of_range;
}

// On false, `d` and `out_of_range` are left as they were, so callers may read them only after
// true.
bool same_segment_displacement(AsmRun& run, Reach reach, int length, const AsmOperand& target, int32_t& d,
                               bool& out_of_range)
{
    if (!target.relocatable || !target.defined || !target.segmentRelative || target.segmentSymbol)
        return false;
    if (!run.current_segment || target.reference != run.current_segment->segment_id)
        return false;
    bool code_space = target.space == MEM_CODE || (target.space == MEM_DATA && run.options.overlap_spaces);
    if (!code_space)
        return false;
    // The steps are summed from zero, which gives the offset within the segment; a step other than
    // an addition refuses the target.
    int64_t address = 0;
    for (int i = 0; i < target.stepCount; ++i) {
        if (target.stepOp[static_cast<std::size_t>(i)] != FIXOP_ADD)
            return false;
        address += target.stepOperand[static_cast<std::size_t>(i)];
    }
    d = words_between(address, int64_t{run.location} + length, reach, out_of_range);
    return true;
}

int32_t branch_displacement(AsmRun& run, int length, const AsmOperand& target)
{
    bool out_of_range = false;
    return words_between(target.value(), int64_t{run.location} + length, Reach::Short, out_of_range);
}

void add_displacement(AsmRun& run, MachineCode& code, const AsmOperand& target, Reach reach, int length)
{
    int byte_index = code.length();
    // Pass 1 needs only the length of the field, and a label further down may have no address yet.
    if (run.first_pass) {
        add_field(code, reach, 0);
        return;
    }
    uint32_t mask = limits_of(reach).mask;
    int32_t d = 0;
    bool out_of_range = false;
    if (same_segment_displacement(run, reach, length, target, d, out_of_range)) {
        // The field is added even when the target is out of reach, so the instruction keeps the
        // length pass 1 counted.
        add_field(code, reach, static_cast<uint32_t>(d) & mask);
        if (out_of_range)
            encoder_message(run, msg::kBranchOutOfRange);
        return;
    }
    if (target.relocatable) {
        uint8_t type = reach == Reach::Short ? FIXUP_SIGNED_BYTE : FIXUP_WORD_MSB_ALWAYS;
        // A two-byte instruction with its field at byte 1 gives a bias of 1, a three-byte one with
        // a word field there gives 2.
        auto bias = static_cast<uint8_t>(length - byte_index);
        add_field(code, reach, field_value(run, target, byte_index, type, FIXUP_RANGE_SIGNED, bias));
        return;
    }
    if (!target.simple)
        encoder_message(run, msg::kNotSimpleRelocatable);
    add_field(code, reach, static_cast<uint32_t>(branch_displacement(run, length, target)) & mask);
}

// Every path adds three bytes, D5h and a word, so the length is the same in both passes and after
// a message.
void add_long_form_jump(AsmRun& run, MachineCode& code, const AsmOperand& target, int end_offset)
{
    code.add(0xD5);
    int32_t d = 0;
    bool out_of_range = false;
    if (run.first_pass) {
        code.add_word(0);
        return;
    }
    if (!same_segment_displacement(run, Reach::Long, end_offset, target, d, out_of_range)) {
        encoder_message(run, msg::kInternal);
        code.add_word(0);
        return;
    }
    code.add_word(static_cast<uint32_t>(d) & 0xFFFF);
    if (out_of_range)
        encoder_message(run, msg::kBranchOutOfRange);
}
