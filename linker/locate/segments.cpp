// Segment definitions, the segment list and the segment lookup.
#include "locate/segments.h"

#include "object_format.h"
#include "object_format/segment_records.h"
#include "read/record_view.h"
#include "run.h"
#include "write/text_format.h"

// Turns segment definition records into a list of segments, indexes them by module id and by
// shared name, and later answers where a module's segment lies. Reading fills in every field
// before a segment enters the list, because indexing depends on them. Combination then makes a
// part's address an offset within its master, and location gives the masters their addresses. Only
// after that do the lookups give final addresses, which are added to the values of the publics.
uint32_t alignment_unit(unsigned code, unsigned addressing)
{
    if (addressing == ADDRESSING_BIT) {
        // These units are bits: code 3 is 128 bits, the same 16 bytes that the byte table gives.
        // Codes from 4 up stop at 256 bits, the length of a bank's bit-addressable range.
        static const uint32_t kBits[] = {1, 8, 16, 128};
        return code < 4 ? kBits[code] : 256;
    }
    static const uint32_t kBytes[] = {1, 1, 2, 16, 256, 4096, 65536};
    // A code outside the table gives unit 1, which asks for no alignment.
    return code < 7 ? kBytes[code] : 1;
}

LinkSegment& SegmentTable::append(LinkSegment segment)
{
    // The index stores pointers, so it must be given the element in the list and not the
    // parameter.
    LinkSegment& added = list_.emplace_back(std::move(segment));
    index(added, false);
    return added;
}

LinkSegment& SegmentTable::prepend(LinkSegment segment)
{
    LinkSegment& added = list_.emplace_front(std::move(segment));
    index(added, true);
    return added;
}

void SegmentTable::index(LinkSegment& segment, bool at_head)
{
    // Only a module's own segments answer to its segment ids; a "?LINK" segment carries the
    // module of its CODE segment but is never referred to by id.
    if (segment.kind == SegmentKind::Module)
        by_id_.try_emplace({segment.module, segment.id}, &segment);
    if (!segment.is_private() && !segment.name.empty()) {
        // This keeps the name pointing at the first segment in list order: a new head replaces the
        // entry, while a new tail leaves an earlier one alone. PRIVATE and unnamed segments never
        // get here.
        if (at_head)
            shared_by_name_[segment.name] = &segment;
        else
            shared_by_name_.try_emplace(segment.name, &segment);
    }
}

LinkSegment* SegmentTable::find(const LinkModule* module, uint16_t id) const
{
    LinkSegment* const* found = by_id_.find({module, id});
    return found ? *found : nullptr;
}

LinkSegment* SegmentTable::find_shared(const std::string& name) const
{
    auto it = shared_by_name_.find(name);
    return it == shared_by_name_.end() ? nullptr : it->second;
}

namespace {

uint8_t effective_space(uint8_t space, uint8_t addressing)
{
    // The addressing decides before the space does. Without it DATA becomes EFF_DATA (5), while
    // CODE (0) and XDATA (2) keep their numbers.
    if (addressing == ADDRESSING_DIRECT)
        return EFF_DATA_DIRECT;
    if (addressing == ADDRESSING_BIT)
        return EFF_BIT;
    return space == SPACE_DATA ? uint8_t{EFF_DATA} : space;
}

// The record's in-page code as the alignment code of its boundary unit; a PAGEZERO segment
// without one must not cross a 64 KB bank.
uint8_t in_page_unit_code(uint8_t in_page, bool pagezero)
{
    switch (in_page) {
    // PAGEZERO counts only here, so an explicit in-page code takes precedence over the 64 KB
    // limit.
    case INPAGE_NONE: return pagezero ? ALIGN_SEGPAGE : 0;
    case INPAGE_PARA: return ALIGN_PARA;
    case INPAGE_PAGE: return ALIGN_PAGE;
    case INPAGE_MEMPAGE: return ALIGN_MEMPAGE;
    case INPAGE_SEGPAGE: return ALIGN_SEGPAGE;
    default: return 0;
    }
}

}  // namespace

void read_segment_record(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    RecordView view(run.report, module, record);
    // The first byte is needed to decode the items, which start at offset 1.
    if (view.body().empty())
        return;
    std::size_t fixed = view.body()[0];
    view.for_each_item(1, [&](ByteCursor& c) {
        SegmentItem item = SegmentItem::decode(c, fixed);
        // An item that could not be read whole is dropped before anything of it reaches the list.
        if (c.failed())
            return;
        LinkSegment s;
        s.id = item.id;
        s.space = item.space;
        s.combine = item.combine;
        s.alignment = item.alignment;
        s.addressing = item.addressing;
        s.flags = item.flags;
        s.address = item.address & 0xFFFFFF;  // addresses and sizes are 24 bits wide
        s.size = item.size & 0xFFFFFF;
        s.placement = item.placement;
        s.name = item.name;
        s.module = &module;
        s.effective = effective_space(s.space, s.addressing);
        // This reads the PAGEZERO flag, so the flags must be set before it.
        s.in_page = in_page_unit_code(item.in_page, s.pagezero());
        s.located = !s.relocatable();  // an absolute segment keeps its AT address
        if (s.placement == PLACE_STACK && s.addressing != ADDRESSING_NONE) {
            run.report.warning(WARN_NAMED_14,
                               format_text("Segment '%s' can not be STACK", s.name.c_str()));
            s.placement = PLACE_NONE;
        }
        run.segments.append(std::move(s));
    });
}

std::optional<uint32_t> segment_address(LinkRun& run, const LinkModule& module, uint16_t id,
                                        const SegmentLookup& how, LinkSegment** found)
{
    LinkSegment* s = run.segments.find(&module, id);
    if (!s) {
        std::string label(module_label(module));
        run.report.error(ERR_SEGMENT_NOT_FOUND,
                         format_text("reference to segment id %d in module '%s'", id,
                                     label.c_str()));
        return std::nullopt;
    }
    // `exact` changes only the segment reported here, not the address returned below. After an
    // unknown id `found` is left untouched.
    if (found) {
        if (how.use_link && s->link_segment)
            *found = !how.exact && s->link_segment->master ? s->link_segment->master
                                                            : s->link_segment;
        else
            *found = !how.exact && s->master ? s->master : s;
    }
    if (!s->master) {
        // An empty segment answers with its own address even if it has a link segment.
        if (s->size != 0 && how.use_link && s->link_segment)
            return s->link_segment->address;
        return s->address;
    }
    const LinkSegment& whole = *s->master;
    // With the master at 0x4000 and the part at offset 0x20, other lookups without a link segment
    // give 0x4020, but this one gives 0x4000. It comes before the link test, so such a public does
    // not get the link address.
    if (how.symbol_name && s->name == how.symbol_name)
        return whole.address;  // a public named like its segment is the whole segment's start
    if (how.use_link && whole.link_segment)
        return whole.link_segment->address + s->address;
    // For a combined part `s->address` is the offset within the master, so both have to be added.
    return whole.address + s->address;
}

void mark_combined_located(LinkRun& run)
{
    for (LinkSegment& s : run.segments) {
        // A combined part takes part in no location step, so its own flag would not show whether
        // the whole was placed.
        if (s.master)
            s.located = s.master->located;
    }
}

void relocate_publics(LinkRun& run)
{
    for (const auto& module : run.modules) {
        for (LinkSymbol& p : module->publics) {
            if (p.index == 0)
                continue;  // a plain number
            SegmentLookup how{.symbol_name = p.name.c_str(), .use_link = true};
            // The value is an offset until now: 0x10 in a part at offset 0x20 of a master at
            // 0x4000 becomes 0x4030. This must run once, since a second pass would add the base
            // again. If the id is unknown, the error is reported and the value stays.
            if (std::optional<uint32_t> base = segment_address(run, *module, p.index, how))
                p.value += *base;
        }
    }
}
