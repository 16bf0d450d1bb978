// Segment headers, opening, ENDS and closing.
#include "parse/segment_directives.h"

#include <algorithm>

#include "evaluate/arithmetic.h"
#include "output/content_writer.h"
#include "messages.h"
#include "output/object_writer.h"
#include "run.h"
#include "segments.h"
#include "symbols.h"
#include "scan/tokens.h"

namespace {

// Attributes of a segment header word: the field it sets and the code it stores.
struct AttributeRow {
    int token;
    // A pointer to the member, so that one loop can store any attribute without a case for each
    // field.
    int32_t SegmentDesc::*field;
    int32_t code;
};

// The codes are used as numbers elsewhere and must change together with those places. The
// alignment code indexes allowed_exponent, where T_WORD with code 2 allows exponent 1. The in-page
// code selects the limit in largest_size, and addressing 2 or alignment 0 decide whether the
// segment's symbol is bit scaled.
constexpr AttributeRow kAttributes[] = {
    {T_PUBLIC, &SegmentDesc::combine, 0},       {T_PRIVATE, &SegmentDesc::combine, 1},
    {T_COMMON, &SegmentDesc::combine, 2},       {T_BIT, &SegmentDesc::alignment, 0},
    {T_BYTE, &SegmentDesc::alignment, 1},       {T_WORD, &SegmentDesc::alignment, 2},
    {T_PARA, &SegmentDesc::alignment, 3},       {T_PAGE, &SegmentDesc::alignment, 4},
    {T_MEMPAGE, &SegmentDesc::alignment, 5},    {T_SEGPAGE, &SegmentDesc::alignment, 6},
    {T_INDIRECTA, &SegmentDesc::addressing, 0}, {T_DIRECTA, &SegmentDesc::addressing, 1},
    {T_BITA, &SegmentDesc::addressing, 2},      {T_PAGEZERO, &SegmentDesc::page_zero, 1},
    {T_INHUGEPAGE, &SegmentDesc::in_page, 0},   {T_INPARA, &SegmentDesc::in_page, 1},
    {T_INPAGE, &SegmentDesc::in_page, 2},       {T_INMEMPAGE, &SegmentDesc::in_page, 3},
    {T_INSEGPAGE, &SegmentDesc::in_page, 4},    {T_FIRST, &SegmentDesc::placement, 1},
    {T_LAST, &SegmentDesc::placement, 2},       {T_STACK, &SegmentDesc::placement, 3},
};

// The attributes a default segment directive gives its segment.
void set_default_attributes(AsmRun& run, SegmentDesc& d, int token)
{
    // Each case sets only what its directive fixes. Other fields keep what new_segment gave them
    // until apply_segment_defaults runs in define_segment.
    switch (token) {
    case T_TEXTSEG: d.space = 0; break;
    case T_CODESEG: d.space = 0; d.align_exponent = 0; break;
    case T_CODE0SEG: d.space = 0; d.page_zero = 1; d.align_exponent = 0; break;
    case T_DATASEG: d.space = 1; d.addressing = 0; break;
    case T_XDATASEG: d.space = 2; break;
    case T_DDATASEG: d.space = 1; d.addressing = 1; break;
    case T_BDATASEG: d.space = 1; d.addressing = 2; break;
    case T_BITSEG: d.space = 1; d.addressing = 2; d.alignment = 0; break;
    // Uninitialized data follows the data model: model 1 gives addressing 1 as for T_DDATASEG, any
    // other gives 0 as for T_DATASEG.
    case T_BSSSEG: d.space = 1; d.addressing = run.options.data_model == 1 ? 1 : 0; break;
    default: break;
    }
}

// The largest size each in-page constraint allows (in-page 0: INHUGEPAGE or none).
uint32_t largest_size(int32_t in_page)
{
    // The cases are the in-page codes of kAttributes, so T_INPARA with code 1 allows 16 bytes and
    // T_INSEGPAGE with code 4 allows 65536.
    switch (in_page) {
    case 1: return 16;
    case 2: return 256;
    case 3: return 4096;
    case 4: return 65536;
    default: return 0xFA0000;
    }
}

// Pass 1: a new segment is checked, numbered, given its defaults and its name symbol.
SegmentDesc* define_segment(AsmRun& run, std::unique_ptr<SegmentDesc> desc)
{
    // A bad combination is reported but the segment is still created, so that the lines of its
    // block have a segment to go into.
    if (!check_segment_attributes(run, *desc))
        report_asm_message(run, msg::kSegmentDefinitionIllegal, desc->name);
    // The number is the list's length plus one and must be taken before the append. The first
    // segment gets 1, which leaves 0 free for "no segment".
    desc->segment_id = static_cast<int32_t>(run.segments.list.size()) + 1;
    apply_segment_defaults(run, *desc);
    // Ownership goes to the list here and desc is empty afterwards, so the code below works with
    // the returned pointer.
    SegmentDesc* segment = append_segment(run, std::move(desc));
    SymbolDefinition def;
    def.request = SYM_SEGMENT;
    def.name = segment->name;
    def.segment_id = segment->segment_id;
    def.space = segment_symbol_space(*segment);
    def.line = static_cast<int32_t>(run.line_number);
    def.block_name = run.grammar.c_scope_name;
    // Only bit-addressable segments with an alignment other than BIT have bit-scaled symbols.
    def.bit_scaled = segment->addressing == 2 && segment->alignment != 0;
    define_symbol(run, def);
    return segment;
}

}  // namespace

void segment_named(AsmRun& run)
{
    // The name is kept in both passes because segment_open searches by it. The pending descriptor
    // exists in pass 1 only, and the attribute setters do nothing without it.
    run.grammar.segment_name = run.scanner.value;
    if (run.first_pass)
        run.grammar.pending_segment = new_segment(run.grammar.segment_name);
}

void default_segment_named(AsmRun& run, int token)
{
    run.grammar.segment_name = asm_default_segment_name(run, token);
    if (!run.first_pass)
        return;
    run.grammar.pending_segment = new_segment(run.grammar.segment_name);
    // The defaults go in first, so an attribute word handled afterwards overwrites them.
    set_default_attributes(run, *run.grammar.pending_segment, token);
}

void set_segment_space(AsmRun& run, int space)
{
    if (run.grammar.pending_segment)
        run.grammar.pending_segment->space = space;
}

void set_segment_attribute(AsmRun& run, int token)
{
    SegmentDesc* d = run.grammar.pending_segment.get();
    if (!d)
        return;
    // A token without a row changes nothing, and when two words set the same field the later one
    // wins.
    for (const AttributeRow& row : kAttributes)
        if (row.token == token)
            d->*row.field = row.code;
}

void segment_at(AsmRun& run)
{
    if (SegmentDesc* d = run.grammar.pending_segment.get()) {
        // A segment placed at an address is absolute, so it loses its relocatable mark along with
        // getting the address.
        d->relocatable = 0;
        d->address = static_cast<uint32_t>(run.eval.current.value());
    }
}

void segment_align(AsmRun& run)
{
    // The form of the operand is checked in both passes; the exponent is computed and stored in
    // pass 1 only. An alignment of 16 is stored as exponent 4.
    const AsmOperand& op = run.eval.current;
    if (!op.simple || op.stepCount > 1) {
        report_asm_message(run, msg::kNotSimpleRelocatable, "");
        return;
    }
    if (!op.defined) {
        report_asm_message(run, msg::kNotPreviouslyDefined, "");
        return;
    }
    if (!run.first_pass)
        return;
    int exponent = log2_floor(run, op.value());
    if (exponent > kMaxAlignExponent) {
        report_asm_message(run, msg::kExpressionOutOfRange, "");  // beyond the 24-bit address space
        return;
    }
    if (SegmentDesc* d = run.grammar.pending_segment.get())
        d->align_exponent = exponent;
}

void segment_open(AsmRun& run)
{
    GrammarState& g = run.grammar;
    g.statement_kind = SYM_DATA_LABEL;
    g.last_label = nullptr;
    // Taken out of the grammar state before any return, so that a refused header cannot leave its
    // descriptor behind for the next one.
    std::unique_ptr<SegmentDesc> fresh = std::move(g.pending_segment);
    if (g.inline_section) {
        report_asm_message(run, msg::kDirectiveNotAllowedInC, "");
        return;
    }
    SegmentDesc* segment = run.segments.find(g.segment_name);
    // In pass 1 a known name reopens its segment: the new header is only checked against the
    // existing segment and then dropped. An unknown name is defined. Pass 2 has no fresh
    // descriptor and goes by the name alone.
    if (run.first_pass && fresh) {
        if (segment)
            check_segment_redefinition(run, *fresh, *segment);
        else
            segment = define_segment(run, std::move(fresh));
    }
    if (!segment)
        return;
    run.current_segment = segment;
    run.current_space = segment_symbol_space(*segment);
    // A reopened segment goes on where it stopped: if its last block ended at 32, this one starts
    // at 32. A new segment starts from its initial size.
    run.location = g.line_start_location = segment->size;
}

void ends_line(AsmRun& run, bool named)
{
    SegmentDesc* segment = run.current_segment;
    // A name on the ENDS line must equal that of the open segment. A mismatch is reported, but the
    // block ends all the same.
    if (named && segment) {
        if (segment->name.empty())
            report_asm_message(run, msg::kInternal, "");
        else if (segment->name != run.scanner.value)
            report_asm_message(run, msg::kEndsMismatch, run.scanner.value);
    }
    // From here on define_label refuses labels until another segment is opened. current_segment
    // stays set, as segment_close still needs it.
    run.current_space = MEM_NONE;
    // A size equal to the limit passes: with T_INPARA 16 bytes are accepted and 17 are reported.
    if (segment && segment->size > largest_size(segment->in_page))
        report_asm_message(run, msg::kSegmentSizeOverflowed, "");
}

void segment_close(AsmRun& run)
{
    SegmentDesc* segment = run.current_segment;
    if (!segment)
        return;  // no segment was opened: nothing to close
    // The maximum keeps a location moved back by ORG from shrinking the segment. The stored size
    // is also where the next block of this segment continues.
    segment->size = std::max(segment->size, run.location);
    run.current_segment = nullptr;
    if (!run.first_pass)
        flush_content(run);
}
