// ORG, ALIGN and reservations. Sizes are computed in 64 bits and checked against the 24-bit
// address space, so that no count can wrap the location counter or move it backwards.
#include "parse/location_directives.h"

#include <algorithm>

#include "evaluate/arithmetic.h"
#include "encode/branch_expansion.h"
#include "output/content_writer.h"
#include "output/listing.h"
#include "messages.h"
#include "output/object_writer.h"
#include "run.h"
#include "spaces.h"
#include "symbols.h"
#include "scan/tokens.h"

namespace {

constexpr uint64_t kAddressSpace = uint64_t{1} << 24;

bool in_bits(const AsmRun& run)
{
    return run.current_space == MEM_BIT;
}

// The largest location a segment may reach: 16 MB, counted in bits in a bit segment.
uint64_t location_limit(const AsmRun& run)
{
    return in_bits(run) ? kAddressSpace * 8 : kAddressSpace;
}

// The alignment exponent each segment alignment allows labels (BIT ... SEGPAGE).
int allowed_exponent(int32_t alignment)
{
    static constexpr int exponents[] = {0, 0, 1, 4, 8, 12, 16};
    return alignment >= 0 && alignment <= 6 ? exponents[alignment] : 0;
}

// The label of the line becomes a data label before data or a reservation.
void label_becomes_data(AsmRun& run)
{
    GrammarState& g = run.grammar;
    if (g.statement_kind != SYM_DATA_LABEL && g.last_label) {
        g.last_label->kind = SYM_DATA_LABEL;
        g.last_label->code_region = g.code_region;
    }
    g.statement_kind = SYM_DATA_LABEL;
}

// Adds `size` to the location counter unless the segment would outgrow the address space.
void advance_location(AsmRun& run, uint64_t size)
{
    if (run.location + size > location_limit(run)) {
        report_asm_message(run, msg::kSegmentTooLong, "");
        return;
    }
    run.location = static_cast<uint32_t>(run.location + size);
    run.instruction.length = static_cast<int>(size);
}

void list_reservation(AsmRun& run, uint32_t address)
{
    if (run.first_pass)
        return;
    flush_content(run);
    format_code_prefix(run, address, {}, false);
}

// The count of a reservation, checked in pass 1; counts below 1 reserve nothing.
int64_t reservation_count(AsmRun& run, bool bits)
{
    const AsmOperand& op = run.eval.current;
    int64_t count = op.value();
    if (count <= 0 && !(bits && count == 0)) {
        report_asm_message(run, msg::kExpressionOutOfRange, "");
        count = 0;
    }
    if (run.first_pass) {
        if (!op.defined || !op.simple)
            report_asm_message(run, msg::kNotPreviouslyDefined, "");
        else if (op.relocatable)
            report_asm_message(run, msg::kRelocatableNotAllowed, "");
        else if (bits && run.current_space != MEM_BIT)
            report_asm_message(run, msg::kDbitOutsideBitSegment, "");
    }
    return count;
}

}  // namespace

void org_directive(AsmRun& run)
{
    const AsmOperand& op = run.eval.current;
    if (!op.simple) {
        report_asm_message(run, msg::kNotSimpleRelocatable, "");
        return;
    }
    if (!op.defined) {
        report_asm_message(run, msg::kNotPreviouslyDefined, "");
        return;
    }
    if (!run.first_pass)
        flush_content(run);
    uint32_t target = static_cast<uint32_t>(op.value());
    run.location = in_bits(run) ? target * 8 : target;
    record_org(run, run.location);
    if (run.current_segment && run.location < run.current_segment->size)
        report_asm_message(run,
                           run.first_pass ? msg::kOrgDataOverlap : msg::kBranchExpansionOverlap,
                           "");
}

void align_directive(AsmRun& run)
{
    const AsmOperand& op = run.eval.current;
    int exponent = -1;
    if (!op.simple || op.stepCount > 1) {
        report_asm_message(run, msg::kNotSimpleRelocatable, "");
    } else if (!op.defined) {
        report_asm_message(run, msg::kNotPreviouslyDefined, "");
    } else {
        exponent = log2_floor(run, op.value());
        if (exponent > kMaxAlignExponent) {
            report_asm_message(run, msg::kExpressionOutOfRange, "");  // beyond the 24-bit address space
        } else {
            uint64_t aligned = in_bits(run) ? align_up_bits(run.location, exponent) : align_up(run.location, exponent);
            advance_location(run, aligned - run.location);
        }
    }
    if (run.first_pass && exponent >= 0 && run.current_segment &&
        exponent > allowed_exponent(run.current_segment->alignment))
        report_asm_message(run, msg::kLabelAlignmentTooLarge, "");
}

void reserve_start(AsmRun& run)
{
    label_becomes_data(run);
}

void default_reserve_count(AsmRun& run)
{
    AsmOperand one;
    one.stepOperand[0] = 1;
    run.eval.current = one;
}

void reserve_bytes(AsmRun& run, int directive)
{
    list_reservation(run, run.location);
    int64_t count = reservation_count(run, false);
    int width = directive == T_DB ? 1 : directive == T_DDW ? 4 : 2;
    uint64_t size = static_cast<uint64_t>(count) * static_cast<uint64_t>(width);
    if (in_bits(run) && size > 0) {
        // The reserved bytes start on the segment's alignment boundary.
        int exponent = std::max(0, run.current_segment ? run.current_segment->align_exponent : 0);
        size = size * 8 + (align_up_bits(run.location, exponent) - run.location);
    }
    advance_location(run, size);
}

void reserve_bits(AsmRun& run)
{
    if (!run.first_pass)
        flush_content(run);
    run.location = run.grammar.line_start_location;  // undoes the alignment of a label
    list_reservation(run, run.location);
    if (AsmSymbol* label = run.grammar.last_label) {
        label->space = MEM_BIT;
        label->value = label->listed_value = static_cast<int32_t>(run.location);
        label->bit_scaled = false;
    }
    advance_location(run, static_cast<uint64_t>(reservation_count(run, true)));
}

void end_reserving_line(AsmRun& run)
{
    run.grammar.line_start_location = run.location;
    run.grammar.last_label = nullptr;
}
