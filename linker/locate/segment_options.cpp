// Attribute and placement lists.
#include "locate/segment_options.h"

#include "link_params.h"
#include "object_format.h"
#include "run.h"
#include "write/text_format.h"

namespace {

// Applies the host's attribute and placement lists to segments found by name. A name leads to the
// combined segment, so a change reaches the whole of it and not a single part. Attributes
// overwrite the fields they give. A placement line hands out consecutive positions and fixed
// addresses, either to the named segment or, in link mode, to a new "?LINK" segment. Entries are
// applied in list order, so a later one overwrites what an earlier one set.
constexpr uint32_t kNoAddress = 0xFFFFFFFF;
constexpr uint16_t kNoBitOffset = 0xFFFF;

// The non-PRIVATE segment a list names, as combined.
LinkSegment* named_segment(LinkRun& run, const char* name)
{
    // Once a part is combined its address is only an offset, so changes must go to the master. A
    // null or unknown name gives null, which both callers answer with a warning.
    LinkSegment* s = name ? run.segments.find_shared(name) : nullptr;
    return s && s->master ? s->master : s;
}

void make_absolute(LinkSegment& s, uint32_t address)
{
    // These three fields change together: a fixed address makes the segment absolute and located,
    // the state an absolute segment has after reading.
    s.address = address;
    s.flags &= static_cast<uint8_t>(~SEGFLAG_RELOCATABLE);
    s.located = true;
}

uint8_t in_page_code(uint32_t given)
{
    // Codes 1 to 4 become alignment codes 3 to 6, so 1 gives a 16-byte boundary unit and 4 gives
    // 65536 bytes; other values mean no boundary.
    return given >= 1 && given <= 4 ? static_cast<uint8_t>(given + 2) : 0;
}

void apply_attribute(LinkRun& run, LinkSegment& s, const AttributeListNode& a)
{
    if (alignment_given(a))
        s.alignment = static_cast<uint8_t>(a.alignment);
    if (in_page_given(a))
        s.in_page = in_page_code(a.inPage);
    if (pagezero_given(a)) {
        if (pagezero_value(a))
            s.flags |= SEGFLAG_PAGEZERO;
        else
            s.flags &= static_cast<uint8_t>(~SEGFLAG_PAGEZERO);
    }
    if (address_given(a))
        make_absolute(s, a.address);
    if (placement_given(a)) {
        // A placement and a position in a line exclude each other; apply_entry clears the
        // placement in turn, so the one applied last holds.
        s.position = kNoPlace;
        s.placement = static_cast<uint8_t>(a.placement);
        if (s.placement == PLACE_STACK && s.addressing != ADDRESSING_NONE) {
            run.report.warning(WARN_NAMED_14,
                               format_text("Specified in command line segment '%s' can not be STACK",
                                           s.name.c_str()));
            s.placement = PLACE_NONE;
        }
    }
}

// Where a placement line stands while its entries are applied.
struct LineState {
    uint16_t line;
    uint16_t position = 0;
    uint64_t running_end = 0;  // the end of the line's last addressed entry
};

void place_at(LinkSegment& s, const PlacementEntry& entry, LineState& state)
{
    uint64_t address = entry.address;
    if (s.is_bit()) {
        uint32_t offset = entry.bitOffset == kNoBitOffset ? 0 : entry.bitOffset;
        // The bank stays in bits 16 to 23 and only the offset within it is turned into bits: byte
        // 0x010020 with bit offset 3 becomes 0x010000 + 0x100 + 3 = 0x010103. Bit entries neither
        // use nor move the running end.
        address = (address & 0xFF0000) + (address & 0xFFFF) * 8 + offset;
    } else {
        // Address 0 means "go on from here": after an entry at 0x1000 of size 5 the running end is
        // 0x1005, and the next entry is raised to 0x1006.
        if (address == 0)
            address = state.running_end;  // follows the previous addressed entry
        address += address & 1;           // raised to an even address
        state.running_end = address + s.size;
    }
    // The sum is kept in 64 bits so that it cannot wrap to a low address before it is capped.
    make_absolute(s, static_cast<uint32_t>(std::min<uint64_t>(address, 0xFFFFFFFF)));
}

void apply_entry(LinkRun& run, LinkSegment& s, const PlacementEntry& entry, LineState& state,
                 PlacementMode mode)
{
    bool addressed = entry.address != kNoAddress;
    if (addressed && entry.bitOffset != kNoBitOffset && !s.is_bit())
        run.report.warning(
            WARN_NAMED_14,
            format_text("Segment '%s' specified in command line is not bit addressable",
                        s.name.c_str()));
    if (mode == PlacementMode::LinkAddress) {
        if (addressed && s.space != SPACE_CODE) {
            run.report.warning(
                WARN_NAMED_14,
                format_text("Segment '%s' specified in command line is can not have link address",
                            s.name.c_str()));
            return;
        }
        std::optional<uint32_t> address;
        if (addressed)
            address = entry.address;
        // The line and position go to the link segment; the CODE segment keeps its own place.
        LinkSegment& link = make_link_segment(run, s, address);
        link.position = state.position++;
        link.line = state.line;
        return;
    }
    if (addressed)
        place_at(s, entry, state);
    s.position = state.position++;
    s.line = state.line;
    s.placement = PLACE_NONE;
}

}  // namespace

void apply_attributes(LinkRun& run)
{
    for (const AttributeListNode* a = run.params.attributes(); a; a = a->next) {
        if (LinkSegment* s = named_segment(run, a->segmentName))
            apply_attribute(run, *s, *a);
        else
            run.report.warning(WARN_NAMED_10,
                               format_text("'%s' (non PRIVATE) specified in command line",
                                           a->segmentName ? a->segmentName : ""));
    }
}

void apply_placement_list(LinkRun& run, const PlacementLine* list, uint16_t& line,
                          PlacementMode mode)
{
    for (const PlacementLine* node = list; node; node = node->next, ++line) {
        LineState state{line};
        for (const PlacementEntry* entry = node->first; entry; entry = entry->next) {
            LinkSegment* s = named_segment(run, entry->segmentName);
            if (!s) {
                run.report.warning(WARN_NAMED_13,
                                   "Cannot find specified in command line non PRIVATE segment",
                                   entry->segmentName ? entry->segmentName : "");
                // An unknown name takes up no position, so the entries after it close the gap.
                continue;
            }
            apply_entry(run, *s, *entry, state, mode);
        }
    }
}

LinkSegment& make_link_segment(LinkRun& run, LinkSegment& code, std::optional<uint32_t> address)
{
    LinkSegment link;
    link.name = code.name + "?LINK";
    link.kind = SegmentKind::Link;
    link.id = kLinkSegmentId;
    link.space = SPACE_DATA;
    link.effective = EFF_DATA;
    link.module = code.module;
    link.combine = code.combine;
    link.alignment = code.alignment;
    link.in_page = code.in_page;
    link.size = code.size;
    link.flags = SEGFLAG_RELOCATABLE;
    if (address)
        make_absolute(link, *address);
    // At the head, an absolute link segment also becomes the one its name finds, unless it is
    // PRIVATE.
    LinkSegment& added = address ? run.segments.prepend(std::move(link))
                                 : run.segments.append(std::move(link));
    code.link_segment = &added;
    return added;
}
