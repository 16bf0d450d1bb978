// Segment descriptors, their checks and defaults, and groups.
#include "segments.h"

#include "messages.h"
#include "names.h"
#include "run.h"
#include "spaces.h"
#include "symbols.h"
#include "scan/tokens.h"

// Looks up, records and checks segment descriptors, and keeps groups that refer to them by id. The
// list owns the descriptors while by_name points into it, so the two are filled and cleared
// together. A descriptor starts with unset attributes; the attribute check refuses impossible
// mixes, and the defaults then fill what is still unset from the space and the models. Sizes are
// reset apart from the list, so they can be counted again for the same ids. Groups take their
// space from the first member and test later members against it.
SegmentDesc* AsmSegmentTable::find(std::string_view name) const
{
    auto it = by_name.find(std::string(name));
    return it == by_name.end() ? nullptr : it->second;
}

SegmentDesc* AsmSegmentTable::find_by_id(int32_t id) const
{
    // Ids start at 1, so id 3 is list[2]; an unnumbered descriptor's 0 and ids past the end give
    // null. This needs descriptors appended in id order.
    if (id < 1 || static_cast<std::size_t>(id) > list.size())
        return nullptr;
    return list[static_cast<std::size_t>(id) - 1].get();
}

std::unique_ptr<SegmentDesc> new_segment(std::string_view name)
{
    auto desc = std::make_unique<SegmentDesc>();
    desc->name = std::string(name);
    return desc;
}

SegmentDesc* append_segment(AsmRun& run, std::unique_ptr<SegmentDesc> desc)
{
    // The raw pointer is taken before the move and stays good as the vector grows, because the
    // descriptor itself sits on the heap. If the name is already indexed, emplace keeps the
    // earlier pointer.
    SegmentDesc* raw = desc.get();
    run.segments.by_name.emplace(raw->name, raw);
    run.segments.list.push_back(std::move(desc));
    return raw;
}

void reset_segment_list(AsmRun& run)
{
    run.segments.list.clear();
    run.segments.by_name.clear();
}

void reset_segment_sizes(AsmRun& run)
{
    for (auto& desc : run.segments.list)
        desc->size = 0;
}

void add_segment_size(AsmRun& run, int32_t id, uint32_t count)
{
    // An id outside the list, such as 0, is ignored without a message.
    if (SegmentDesc* desc = run.segments.find_by_id(id))
        desc->size += count;
}

void check_segment_redefinition(AsmRun& run, const SegmentDesc& fresh, const SegmentDesc& old)
{
    if (fresh.name != old.name) {
        report_asm_message(run, msg::kInternal, "");
        return;
    }
    // The attributes in the order they are compared; the first difference is reported.
    const int32_t SegmentDesc::*const compared[] = {
        &SegmentDesc::space,     &SegmentDesc::combine,        &SegmentDesc::alignment,
        &SegmentDesc::addressing, &SegmentDesc::in_page,       &SegmentDesc::placement,
        &SegmentDesc::align_exponent, &SegmentDesc::relocatable, &SegmentDesc::page_zero,
    };
    for (auto field : compared) {
        // Attributes left out of the repeated directive are skipped: alignment -1 against an old 2
        // passes, while 4 against 2 is reported. Address and size are not compared.
        if (fresh.*field != kNotGiven && fresh.*field != old.*field) {
            report_asm_message(run, msg::kSegmentRedefinitionIllegal, fresh.name);
            return;
        }
    }
}

bool check_segment_attributes(AsmRun& run, SegmentDesc& desc)
{
    if (desc.space < MEM_CODE || desc.space > MEM_XDATA)
        return false;
    // With overlapping spaces a CODE segment follows the looser DATA rules below. Otherwise CODE,
    // like XDATA, refuses BIT alignment and both direct and bit addressing. An attribute still at
    // -1 passes these tests.
    bool code_as_data = desc.space == MEM_CODE && run.options.overlap_spaces;
    if (desc.space == MEM_XDATA || (desc.space == MEM_CODE && !code_as_data))
        return desc.alignment != 0 && desc.addressing != 1 && desc.addressing != 2;
    if (desc.addressing != 2)
        return desc.alignment != 0;
    // Bit addressing accepts alignments 0 to 2 or none given; 3 and above are refused. The in_page
    // value written next replaces whatever the directive gave.
    if (desc.alignment != kNotGiven && desc.alignment > 2)
        return false;
    desc.in_page = 4;  // a bit-addressable segment lies within one segment page
    return true;
}

namespace {

SegmentDesc defaults_for(const AsmRun& run, const SegmentDesc& desc)
{
    SegmentDesc d;
    d.placement = 0;
    d.relocatable = 1;
    // A segment that is relocatable, or does not say, defaults to PUBLIC; an absolute one defaults
    // to PRIVATE.
    d.combine = (desc.relocatable == 1 || desc.relocatable == kNotGiven) ? 0 : 1;
    d.addressing = 0;
    d.alignment = 2;
    switch (desc.space) {
    case MEM_CODE:
        d.align_exponent = 1;
        d.page_zero = run.options.code_model == 2 ? 1 : 0;
        d.in_page = (run.options.code_model == 2 || run.options.code_model == 4) ? 4 : 0;
        break;
    case MEM_DATA: {
        d.align_exponent = 0;
        bool plain = desc.addressing == kNotGiven || desc.addressing == 0;
        // DATA drops the in-page limit only when data model 5 meets a segment without special
        // addressing; a direct segment in model 5 still gets 4.
        d.in_page = (plain && run.options.data_model == 5) ? 0 : 4;
        d.page_zero = run.options.data_model == 1 ? 1 : 0;
        break;
    }
    default:  // XDATA
        d.align_exponent = 0;
        d.in_page = 4;
        d.page_zero = 1;
        break;
    }
    return d;
}

int32_t alignment_for_exponent(int32_t e)
{
    // Tests run upwards and the first bound that holds wins, so an exponent between two steps
    // rounds up: 4 gives 3, 5 gives 4, 13 gives 6.
    if (e <= 1)
        return 2;   // WORD
    if (e <= 4)
        return 3;   // PARA
    if (e <= 8)
        return 4;   // PAGE
    if (e <= 12)
        return 5;   // MEMPAGE
    return 6;       // SEGPAGE
}

}  // namespace

void apply_segment_defaults(AsmRun& run, SegmentDesc& desc)
{
    // The space must be settled first, since defaults_for would treat an unset one as XDATA. After
    // the message the work goes on as CODE.
    if (desc.space == kNotGiven) {
        report_asm_message(run, msg::kSegmentDefinitionIllegal, desc.name);
        desc.space = MEM_CODE;
    }
    SegmentDesc d = defaults_for(run, desc);
    int32_t SegmentDesc::*const defaulted[] = {
        &SegmentDesc::placement, &SegmentDesc::combine,        &SegmentDesc::in_page,
        &SegmentDesc::addressing, &SegmentDesc::align_exponent, &SegmentDesc::page_zero,
        &SegmentDesc::relocatable,
    };
    for (auto field : defaulted)
        if (desc.*field == kNotGiven)
            desc.*field = d.*field;
    // This comes after the loop because it needs the filled-in exponent: CODE without one has just
    // received 1, which gives alignment 2.
    if (desc.alignment == kNotGiven)
        desc.alignment = alignment_for_exponent(desc.align_exponent);
}

int segment_symbol_space(const SegmentDesc& desc)
{
    switch (desc.space) {
    case MEM_CODE:
        return MEM_CODE;
    case MEM_XDATA:
        return MEM_XDATA;
    case MEM_DATA:
        return desc.addressing == 2 ? MEM_BIT : MEM_DATA;
    default:
        return MEM_NUMBER;
    }
}

std::string asm_default_segment_name(AsmRun& run, int token)
{
    const RunOptions& o = run.options;
    auto named = [](const std::optional<std::string>& name) { return name ? *name : "?ERR"; };
    switch (token) {
    case T_TEXTSEG:
        return named(o.text_seg_name);
    case T_CODESEG:
        return named(o.code_seg_name);
    case T_CODE0SEG:
        // The suffix is added after the fallback, so a missing code segment name yields "?ERR0".
        return named(o.code_seg_name) + "0";
    case T_DATASEG:
        return named(o.data_seg_name);
    case T_DDATASEG:
        return named(o.ddata_seg_name);
    case T_XDATASEG:
        return named(o.xdata_seg_name);
    case T_BDATASEG:
        return named(o.bdata_seg_name);
    case T_BITSEG:
        return named(o.bit_seg_name);
    case T_BSSSEG:
        // In data model 5, BSSSEG opens the same segment name as DATASEG.
        return named(o.data_model == 5 ? o.data_seg_name : o.bss_seg_name);
    default:
        report_asm_message(run, msg::kInternal, "");
        return "ERROR";
    }
}

void reset_group_list(AsmRun& run)
{
    // Both maps point into this deque, so the three are cleared together.
    run.segments.groups.clear();
    run.segments.group_by_name.clear();
    run.segments.group_of_segment.clear();
}

namespace {

GroupDesc* find_group(AsmRun& run, std::string_view name)
{
    // Group names ignore letter case, unlike segment names: "grp" and "GRP" are one group.
    auto it = run.segments.group_by_name.find(upper_ascii(name));
    return it == run.segments.group_by_name.end() ? nullptr : it->second;
}

const GroupDesc* group_of_segment(const AsmRun& run, int32_t id)
{
    auto it = run.segments.group_of_segment.find(id);
    return it == run.segments.group_of_segment.end() ? nullptr : it->second;
}

bool space_fits_group(const AsmRun& run, int32_t group_space, int32_t segment_space)
{
    bool overlap = run.options.overlap_spaces;
    switch (group_space) {
    case MEM_XDATA:
        return segment_space == MEM_XDATA;
    case MEM_DATA:
        return segment_space == MEM_DATA || (overlap && segment_space == MEM_CODE);
    case MEM_CODE:
        return segment_space == MEM_CODE || (overlap && segment_space == MEM_DATA);
    default:
        return false;
    }
}

}  // namespace

void new_group(AsmRun& run, std::string_view name)
{
    // Naming an existing group again is silent and keeps its members, its space and its first
    // spelling.
    if (find_group(run, name))
        return;
    GroupDesc& group = run.segments.groups.emplace_front();  // references stay valid
    group.name = std::string(name);
    run.segments.group_by_name.emplace(upper_ascii(name), &group);
}

void add_group_member(AsmRun& run, std::string_view group_name, std::string_view segment_name)
{
    SegmentDesc* segment = run.segments.find(segment_name);
    if (!segment) {
        report_asm_message(run, msg::kSegmentNotPredefined, segment_name);
        return;
    }
    GroupDesc* group = find_group(run, group_name);
    // Ownership is looked up by id, so the segment must be numbered before it joins a group.
    // Membership of another group is reported; an unknown group or a repeated member returns
    // silently further down.
    const GroupDesc* owner = group_of_segment(run, segment->segment_id);
    if (owner && owner != group) {
        report_asm_message(run, msg::kSegmentAlreadyGrouped, segment_name);
        return;
    }
    if (!group || owner == group)
        return;
    // The first member fixes the group's space. After a DATA member, a CODE segment is accepted
    // only with overlapping spaces.
    if (group->space == kNotGiven) {
        group->space = segment->space;
    } else if (!space_fits_group(run, group->space, segment->space)) {
        report_asm_message(run, msg::kGroupSpaceMismatch, segment_name);
        return;
    }
    group->members.push_back(static_cast<uint16_t>(segment->segment_id));
    run.segments.group_of_segment.emplace(segment->segment_id, group);
}
