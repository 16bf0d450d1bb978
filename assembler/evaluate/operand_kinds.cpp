// Classification of operands by the kind their position expects.
#include "evaluate/operand_kinds.h"

#include "messages.h"
#include "run.h"
#include "spaces.h"

namespace {

// Tests the value and memory space of an evaluated operand against the kind its position expects,
// reports what does not fit and clips the value in place. classify_operand drives the work: it
// checks the space first, then the range, and leaves direct addresses to classify_direct and
// immediates to a table. Range checks need an operand that is both known and absolute; others pass
// with the default size class 3. The small queries at the end give encoders the field width of a
// kind.
int size_class_of(int kind, int32_t v)
{
    int64_t x = v;
    // Kinds up to KIND_OFFSET16 are measured by two's complement ranges, the immediates by
    // magnitude. The value 200 is therefore class 3 as a code address but class 2 as a word
    // immediate.
    if (kind <= KIND_OFFSET16) {
        if (x >= -8 && x <= 7) return 1;
        if (x >= -128 && x <= 127) return 2;
        if (x >= -16384 && x <= 16383) return 3;
        return 4;
    }
    if (x >= -15 && x <= 15) return 1;
    if (x >= -255 && x <= 255) return 2;
    if (x >= -65535 && x <= 65535) return 3;
    return 4;
}

// Both bounds are inclusive. The mask keeps the field's low bits when a value lies outside them.
struct ImmediateRange {
    int64_t low;
    int64_t high;
    uint32_t mask;
};

// Kinds 9 to 17.
constexpr ImmediateRange kImmediateRanges[] = {
    {-8, 7, 0x0F},         {0, 15, 0x0F},         {0, 31, 0x1F},
    {-128, 127, 0xFF},     {0, 255, 0xFF},        {-128, 255, 0xFF},
    {-32768, 32767, 0xFFFF}, {0, 65535, 0xFFFF},  {-32768, 65535, 0xFFFF},
};

bool in_range(int32_t v, int64_t low, int64_t high)
{
    return v >= low && v <= high;
}

// Works on the bit pattern and does not extend the sign again: -200 with mask FFh becomes 56.
int32_t masked(int32_t v, uint32_t mask)
{
    return static_cast<int32_t>(static_cast<uint32_t>(v) & mask);
}

void classify_direct(AsmRun& run, AsmOperand& op, bool overlap)
{
    int32_t v = op.value();
    uint32_t offset = static_cast<uint32_t>(v) & 0xFFFF;
    // A plain number has no space of its own, so its low 16 bits choose the branch: below 400h it
    // is treated as data, 400h to 7FFh as SFR, and the rest is refused.
    bool data_like = op.space == MEM_DATA || (op.space == MEM_CODE && overlap) ||
                     (op.space == MEM_NUMBER && offset < 0x400);
    if (data_like) {
        if (!in_range(v, 0, 0xFFFFFF)) {
            report_asm_message(run, msg::kExpressionOutOfRange, "");
            v = masked(v, 0xFFFFF);
            op.set_value(v);
        }
        // Only the offset within a 64K page may be encoded. 10020h has a good offset, 20h, but its
        // page part 1 is reported; the value itself is kept.
        if ((static_cast<uint32_t>(v) & 0xFFFF) < 0x400) {
            if (v / 0x10000 >= 1)
                report_asm_message(run, msg::kOffsetExpected, "");
        } else {
            report_asm_message(run, msg::kWrongOperands, "");
        }
        return;
    }
    if (op.space == MEM_NUMBER && !(offset >= 0x400 && offset <= 0x7FF)) {
        report_asm_message(run, msg::kWrongOperands, "");
        return;
    }
    if (op.space != MEM_SFR && op.space != MEM_NUMBER) {
        report_asm_message(run, msg::kWrongOperands, "");
        return;
    }
    // The test above looked at 16 bits, this one at the whole value: the number 10400h passes
    // there, is reported here and is cut to 400h.
    if (!in_range(v, 0x400, 0x7FF)) {
        report_asm_message(run, msg::kExpressionOutOfRange, "");
        op.set_value(masked(v, 0x7FF));
    }
}

// The overlap option lets code and data stand in for each other, except for bit operands. The
// default branch serves the offset kinds, since the caller asks only for KIND_DIRECT to
// KIND_OFFSET16.
bool space_fits(int kind, int space, bool overlap)
{
    switch (kind) {
    case KIND_DIRECT:
        return space == MEM_DATA || space == MEM_SFR || space == MEM_NUMBER || (space == MEM_CODE && overlap);
    case KIND_BIT:
        return space == MEM_BIT || space == MEM_NUMBER;
    case KIND_CODE_ADDRESS: case KIND_SHORT_TARGET: case KIND_LONG_TARGET:
        return space == MEM_CODE || space == MEM_NUMBER || (space == MEM_DATA && overlap);
    default:  // offsets
        return space == MEM_DATA || space == MEM_NUMBER || (space == MEM_CODE && overlap);
    }
}

}  // namespace

int classify_operand(AsmRun& run, int expected_kind, AsmOperand& op, int& size_class)
{
    bool overlap = run.options.overlap_spaces;
    bool known = op.defined && op.knownBefore;
    bool known_absolute = known && !op.relocatable;
    // Size classes below are computed from this value as it was before clipping.
    int32_t v = op.value();
    size_class = 3;
    if (expected_kind >= KIND_DIRECT && expected_kind <= KIND_OFFSET16) {
        // In the first pass an operand with knownBefore unset is not checked, because its space
        // may not be settled yet.
        if ((!run.first_pass || op.knownBefore) && !space_fits(expected_kind, op.space, overlap))
            report_asm_message(run, expected_kind == KIND_DIRECT ? msg::kDirectSpaceAmbiguous
                                                                 : msg::kWrongOperands,
                               "");
    }
    switch (expected_kind) {
    case KIND_VALUE:
        if (known_absolute)
            size_class = size_class_of(expected_kind, v);
        return expected_kind;
    case KIND_DIRECT:
        if (known_absolute)
            classify_direct(run, op, overlap);
        return expected_kind;
    case KIND_BIT:
        if (known_absolute) {
            if ((static_cast<uint32_t>(v) & 0xFFFF) < 0x400) {
                if (v / 0x10000 >= 1)
                    report_asm_message(run, msg::kOffsetExpected, "");
            } else {
                report_asm_message(run, msg::kExpressionOutOfRange, "");
                op.set_value(masked(v, 0x3FF));
            }
        }
        return expected_kind;
    case KIND_CODE_ADDRESS:
        if (known_absolute) {
            size_class = size_class_of(expected_kind, v);
            if (!in_range(v, 0, 0xFFFFFF)) {
                report_asm_message(run, msg::kExpressionOutOfRange, "");
                v = masked(v, 0xFFFFFF);
            }
            // Runs after the 24-bit cut, so one operand can get both messages: 1000001h is cut to
            // 1, then made even as 0.
            if (v & 1) {
                report_asm_message(run, msg::kBranchAddressOdd, "");
                v = masked(v, ~1u);
            }
            op.set_value(v);
        }
        return expected_kind;
    case KIND_SHORT_TARGET:
    case KIND_LONG_TARGET:
        if (known_absolute) {
            size_class = size_class_of(expected_kind, v);
            // This marks even a plain number as relocatable, with reference -1 in place of a real
            // one. A second classification of the same operand would no longer see it as absolute.
            op.relocatable = 1;  // the linker computes the displacement
            op.reference = -1;
        }
        return expected_kind;
    case KIND_OFFSET:
        // Without a final value the width cannot be chosen by range, so the wider form is taken.
        // Known values are sorted by size: 100 gives KIND_OFFSET8, 200 gives KIND_OFFSET16.
        if (!known_absolute)
            return KIND_OFFSET16;
        size_class = size_class_of(expected_kind, v);
        if (in_range(v, -128, 127))
            return KIND_OFFSET8;
        if (!in_range(v, -32768, 65535)) {
            report_asm_message(run, msg::kDataOffsetOutOfRange, "");
            op.set_value(0);
        }
        return KIND_OFFSET16;
    case KIND_OFFSET8:
    case KIND_OFFSET16:
        if (known_absolute) {
            // Here the width is already fixed and is never widened: 200 for KIND_OFFSET8 is
            // reported and replaced by 0.
            bool fits = expected_kind == KIND_OFFSET8 ? in_range(v, -128, 127) : in_range(v, -32768, 65535);
            if (!fits) {
                report_asm_message(run, msg::kDataOffsetOutOfRange, "");
                op.set_value(0);
            }
        }
        return expected_kind;
    default:
        break;
    }
    if (expected_kind >= KIND_SIGNED4 && expected_kind <= KIND_WORD) {
        // The table follows the enum order from KIND_SIGNED4 on, so a new kind in between needs a
        // row at the same place. KIND_BYTE (14) takes row 5, and there 300 is reported and cut to
        // 44.
        const ImmediateRange& r = kImmediateRanges[expected_kind - KIND_SIGNED4];
        if (known_absolute) {
            size_class = size_class_of(expected_kind, v);
            if (!in_range(v, r.low, r.high)) {
                report_asm_message(run, msg::kExpressionOutOfRange, "");
                op.set_value(masked(v, r.mask));
            }
        }
        return expected_kind;
    }
    // Reached by KIND_REGISTER and by numbers outside the enum; the kind goes back unchanged with
    // size class 3.
    report_asm_message(run, msg::kInternal, "");
    return expected_kind;
}

int operand_kind_width(const AsmRun& run, int kind)
{
    switch (kind) {
    case KIND_SIGNED4: case KIND_UNSIGNED4: case KIND_UNSIGNED5:
        return 1;
    case KIND_SHORT_TARGET: case KIND_OFFSET8: case KIND_SIGNED8: case KIND_UNSIGNED8: case KIND_BYTE:
        return 2;
    case KIND_DIRECT: case KIND_BIT: case KIND_LONG_TARGET: case KIND_OFFSET: case KIND_OFFSET16:
    case KIND_SIGNED16: case KIND_UNSIGNED16: case KIND_WORD:
        return 3;
    case KIND_CODE_ADDRESS:
        return 4;
    case KIND_REGISTER:
        // A register has no width of its own and takes it from the operation size the scanner
        // holds: 1 gives class 2, 3 gives class 4, anything else class 3.
        switch (run.scanner.operation_size) {
        case 1: return 2;
        case 3: return 4;
        default: return 3;
        }
    default:
        return 0;
    }
}

bool is_nibble_kind(int kind)
{
    // Five-bit immediates count as nibble kinds too, so a caller that must tell them apart also
    // has to ask is_five_bit_kind.
    return kind == KIND_SIGNED4 || kind == KIND_UNSIGNED4 || kind == KIND_UNSIGNED5;
}

bool is_five_bit_kind(int kind)
{
    return kind == KIND_UNSIGNED5;
}
