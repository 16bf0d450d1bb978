// Memory maps. Addresses and lengths are hex with an "H"; BIT segments are shown as the byte
// and bit that hold their start, and their length in bytes and bits.
#include "write/memory_map.h"

#include <algorithm>
#include <cstdint>
#include <list>
#include <vector>

#include "locate/location_order.h"
#include "write/map_file.h"
#include "locate/memory_space.h"
#include "object_format.h"
#include "run.h"
#include "write/text_format.h"

namespace {

// Turns the layouts that location leaves into lines of the run's map file. `write_memory_maps` is
// the way in: it hands each layout to `map_space`, which gathers and sorts pointers to the
// segments, and `map_memory` then walks that list once, carrying a running end from which gaps,
// heap and free areas are measured. The walk needs the located entries first and in address order.
// BIT segments count address and size in bits, the others in bytes, so much of the arithmetic
// converts between the two. Segments are only read here; what changes is the map.
constexpr int kMapCode = 0;
constexpr int kMapData = 1;
constexpr int kMapXdata = 2;
// Not a space to filter by: `map_memory` lets segments of every space through for this kind. The
// other three are compared with a segment's `space`, so they must keep the values of the space
// codes.
constexpr int kMapCodeData = 10;

// The attribute field, always 23 zeros.
const std::string kZeros(23, '0');

// Keeps the low 32 bits, so that a 64-bit address or difference suits `%lX` whatever the width of
// `unsigned long`. A negative difference wraps: -1 prints as FFFFFFFF.
unsigned long hex(int64_t value)
{
    return static_cast<unsigned long>(value) & 0xFFFFFFFFUL;
}

// A text of a code's table, or "?" filled to the field's width for a code it does not have.
template <std::size_t N>
std::string code_text(const char* const (&table)[N], unsigned code, std::size_t width)
{
    if (code < N)
        return table[code];
    std::string unknown = "?";
    unknown.resize(width, ' ');
    return unknown;
}

// The tables are indexed by the segment's codes, so the order of their texts matters. Fields of 2,
// 7, 3, 3, 1 and 2 characters with five blanks between them make 23, the length of `kZeros`; this
// keeps the names and the area marks in one column.
std::string attributes(const LinkSegment& s)
{
    static const char* const kAddressing[] = {"  ", "DA", "BA"};
    static const char* const kAlignment[] = {"BIT    ", "BYTE   ", "WORD   ", "PARA   ",
                                             "PAGE   ", "MEMPAGE", "SEGPAGE"};
    static const char* const kCombine[] = {"PUB", "PRV", "COM"};
    static const char* const kPlacement[] = {" ", "F", "L", "S"};
    return code_text(kAddressing, s.addressing, 2) + " " + code_text(kAlignment, s.alignment, 7) +
           " " + code_text(kCombine, s.combine, 3) + " " + (s.relocatable() ? "   " : "ABS") +
           " " + code_text(kPlacement, s.placement, 1) + " " + (s.pagezero() ? "PZ" : "  ");
}

std::string area_line(int64_t start, int64_t length, const char* mark)
{
    return format_text(" %06lXH    %06lXH    ", hex(start), hex(length)) + kZeros + "    " + mark +
           "\n";
}

// One past the last unit, in bits for a BIT segment and in bytes for the others. The address is
// widened before the addition, so the sum cannot wrap at 32 bits.
int64_t end_of(const LinkSegment& s)
{
    return int64_t{s.address} + s.size;
}

int64_t byte_of(int64_t bits)
{
    return map_bit_to_byte(static_cast<uint32_t>(bits));
}

std::string bit_gap(int64_t from_byte, int64_t from_bit, int64_t bytes, int64_t bits)
{
    return format_text(" %06lXH.%1d  %06lXH.%1d  ", hex(from_byte), int(from_bit), hex(bytes),
                       int(bits)) +
           kZeros + "    ** G A P **\n";
}

std::string byte_to_bit_gap(int64_t from, int64_t bytes, int64_t bits)
{
    return format_text(" %06lXH    %06lXH.%1d  ", hex(from), hex(bytes), int(bits)) + kZeros +
           "    ** G A P **\n";
}

// The gap before entry `i`, counted from the end of the last listed entry `last`.
void gap_line(MapFile& map, int64_t running_end, const std::vector<const LinkSegment*>& e,
              std::size_t i, std::size_t last)
{
    const LinkSegment& c = *e[i];
    // `map_memory` marks the stretch before a reserved area as free itself; a gap line here would
    // list it a second time.
    if (c.kind == SegmentKind::Reserved)
        return;
    const LinkSegment* before = i == 0 ? nullptr : e[last];
    int64_t end = before ? end_of(*before) : 0;
    // An earlier, longer entry can reach past the last one. With entries 0 to 100H and 10H to 20H
    // the running end stays 100H, and measuring from 20H would show a gap inside the first entry.
    if (end < running_end || (before && before->is_bit() && running_end > byte_of(end)))
        return;
    int64_t a = c.address;
    // With nothing before it, the gap is measured from address 0. A byte segment that starts at 1
    // gets no line, one that starts at 2 gets a gap of length 2.
    if (!before) {
        if (c.is_bit())
            map.print(byte_to_bit_gap(0, byte_of(a), a % 8));
        else if (a >= 2)
            map.print(area_line(0, a, "** G A P **"));
        return;
    }
    if (before->is_bit() && c.is_bit()) {
        // Both ends are in bits. Bytes are subtracted with a borrow when the start's bit is below
        // the end's: from bit 5 of one byte to bit 2 two bytes on is 2 - 1 = 1 byte and 13 % 8 = 5
        // bits.
        if (a - end > 0)
            map.print(bit_gap(byte_of(end), end % 8,
                              byte_of(a) - byte_of(end) - (a % 8 < end % 8 ? 1 : 0),
                              (a - end) % 8));
    } else if (before->is_bit() && end % 8 > 0) {
        // The rest of the partly used byte is shown as bits, the whole bytes after it as bytes: an
        // end at 21H.3 before a start at 24H gives 24H - 21H - 1 = 2 bytes and 8 - 3 = 5 bits.
        map.print(bit_gap(byte_of(end), end % 8, a - byte_of(end) - 1, 8 - end % 8));
    } else if (c.is_bit() && a % 8 > 0) {
        // Here the entry before is a byte segment, so `end` is already a byte address; the bits
        // are those below the start within its own byte.
        map.print(byte_to_bit_gap(end, byte_of(a) - end, a % 8));
    } else {
        if (before->is_bit())
            end = byte_of(end);
        if (c.is_bit())
            a = byte_of(a);
        // Both ends are byte addresses by now. A single unused byte gets no line; the gap must be
        // at least 2 long.
        if (a - end >= 2)
            map.print(area_line(end, a - end, "** G A P **"));
    }
}

// The running end is in bytes and never moves back, so a segment lying inside an earlier one
// leaves it alone. The end of a BIT segment is turned into the byte that holds it.
int64_t running_end_after(int64_t running_end, const LinkSegment& s)
{
    int64_t end = end_of(s);
    if (s.is_bit())
        end = byte_of(end);
    return std::max(running_end, end);
}

// True for the first stack segment of a run of them, and again where the stack goes from page zero
// to segments outside it. `previous` is the entry just before in the list, whether the map lists
// it or not.
bool heap_before(const LinkSegment& s, const LinkSegment* previous)
{
    if (s.placement != PLACE_STACK)
        return false;
    return !previous || previous->placement != PLACE_STACK ||
           (previous->pagezero() && !s.pagezero());
}

// A warned segment counts as overlapping a reserved area only when the next entry is reserved and
// starts below the segment's end; touching it exactly is a plain overlap. Both marks can stand on
// one line.
std::string marks(const LinkSegment& s, const LinkSegment* next)
{
    std::string text;
    if (s.warned) {
        bool into_reserved = next && next->kind == SegmentKind::Reserved &&
                             end_of(s) > int64_t{next->address};
        text += into_reserved ? " *** Overlap Reserved ***" : " *** Overlap ***";
    }
    if (!s.located)
        text += " *** Cannot be allocated ***";
    return text;
}

const char* banner(int kind)
{
    switch (kind) {
    case kMapCode: return "        * * * *   CODE   * * * *\n";
    case kMapData: return "        * * * *   DATA   * * * *\n";
    case kMapXdata: return "        * * * *   XDATA   * * * *\n";
    default: return "        * * * *   CODE/DATA   * * * *\n";
    }
}

// Written raw, so these lines are neither cut nor counted for paging. The first number is the low
// 16 bits of the address, the second the whole: 12345H shows as 2345 and 012345.
void map_class_code(LinkRun& run, const std::vector<const LinkSegment*>& entries)
{
    MapFile& map = run.map;
    map.print_raw("\nCLASS  CODE\n");
    auto line = [&](const LinkSegment& s) {
        map.print_raw(format_text("       %-20s   %04X   %06lX   %06lX\n", s.name.c_str(),
                                  s.address & 0xFFFF, hex(s.address), hex(s.size)));
    };
    for (const LinkSegment* s : entries) {
        if (!s->located || s->name.empty() || s->id == 0)
            continue;
        line(*s);
        // The segment linked to this one follows it directly, replaced by its master when it has
        // one, and only if that was located.
        if (s->link_segment) {
            const LinkSegment& link = s->link_segment->master ? *s->link_segment->master
                                                               : *s->link_segment;
            if (link.located)
                line(link);
        }
    }
}

// Whether the map takes the memory maps, groups and segment detail.
bool map_takes_memory_maps(const LinkRun& run)
{
    return run.params.map_on() && run.params.map_memory_maps() && run.map.has_file();
}

// One memory map of `e`: located ones first in address order, then the others. `kind` is
// kMapCode, kMapData, kMapXdata or kMapCodeData.
void map_memory(LinkRun& run, int kind, const std::vector<const LinkSegment*>& e)
{
    if (e.empty())
        return;
    MapFile& map = run.map;
    map.print("\n");
    map.print(banner(kind));
    map.print("\n");
    int64_t running_end = 0;
    std::size_t last = 0;
    bool any_listed = false;
    bool last_previous_marked = false;
    std::size_t i = 0;
    // Stops at the first entry without a place; `i` stays there, and the second loop goes on from
    // it. An entry without a place ahead of a located one would push the latter into the wrong
    // part.
    for (; i < e.size() && e[i]->located; ++i) {
        const LinkSegment& c = *e[i];
        if (kind != kMapCodeData && c.space != kind)
            continue;
        const LinkSegment* previous = i == 0 ? nullptr : e[i - 1];
        bool previous_marked = previous && previous->warned;
        bool heap = heap_before(c, previous);
        if (heap)
            map.print(area_line(running_end, c.address - running_end, "** H E A P **"));
        // The free stretch runs from the running end to the reserved area. It is left out when the
        // entry before is warned of an overlap, as the running end may then lie past this start.
        if (!previous_marked && c.kind == SegmentKind::Reserved && c.space == kind &&
            c.address - running_end != 0)
            map.print(area_line(running_end, c.address - running_end, "** F R E E **"));
        // The heap line already covers the stretch before a stack segment, and a warned segment
        // has no meaningful gap before it.
        if (!heap && !c.warned)
            gap_line(map, running_end, e, i, last);
        if (c.kind == SegmentKind::Reserved)
            map.print(area_line(c.address, c.size, "** R E S E R V E D **"));
        else if (!c.name.empty())
            map.print(segment_line(c) + marks(c, i + 1 < e.size() ? e[i + 1] : nullptr) + "\n");
        // Entries without a name print no line but still count here, so the space they take is not
        // shown as free.
        running_end = running_end_after(running_end, c);
        last = i;
        any_listed = true;
        last_previous_marked = previous_marked;
    }
    int64_t last_address = run.params.max_address(kind);
    // `last_address` is the last usable one, hence the + 1: a running end of 100H with a last
    // address of FFFFH leaves FF00H free. A space filled to the end gets no line.
    if (any_listed && !last_previous_marked && running_end <= last_address)
        map.print(area_line(running_end, last_address + 1 - running_end, "** F R E E **"));
    map.print("\n");
    for (; i < e.size(); ++i) {
        if (!e[i]->name.empty())
            map.print(segment_line(*e[i]) + marks(*e[i], nullptr) + "\n");
    }
}

// The memory map of one placed space, for the spaces that have one of their own.
void map_space(LinkRun& run, const SpaceLayout& layout)
{
    int space = layout.space;
    if (space == EFF_DATA_DIRECT || space == EFF_BIT)
        return;
    uint32_t limit = run.spaces.on_chip_limit();
    std::vector<const LinkSegment*> entries;
    for (const LinkSegment& s : layout.located)
        entries.push_back(&s);
    // This list can hold segments that have a place all the same; they are sorted in among the
    // others.
    for (const LinkSegment& s : layout.not_located) {
        if (s.located)
            entries.push_back(&s);
    }
    sort_by_address(entries, space, limit);
    // Added only after the sort, so that those without a place stay at the tail, as `map_memory`
    // needs.
    for (const LinkSegment& s : layout.not_located) {
        if (!s.located)
            entries.push_back(&s);
    }
    switch (space) {
    case EFF_CODE:
        map_memory(run, kMapCode, entries);
        if (run.params.class_code_list())
            map_class_code(run, entries);
        break;
    case EFF_XDATA:
        map_memory(run, kMapXdata, entries);
        break;
    case EFF_DATA:
        map_memory(run, kMapData, entries);
        break;
    // The entries are sorted, so the first one at or above the on-chip limit ends the DATA map;
    // the shared range above has a listing of its own in `map_overlap_listing`.
    case kSpaceOverlap: {
        auto end = std::find_if(entries.begin(), entries.end(),
                                [&](const LinkSegment* s) { return s->address >= limit; });
        map_memory(run, kMapData, std::vector<const LinkSegment*>(entries.begin(), end));
        break;
    }
    default:
        break;
    }
}

// One group list.
void map_groups(LinkRun& run, const std::list<LinkGroup>& groups)
{
    if (groups.empty() ||
        (groups.size() == 1 && !groups.front().named))
        return;
    static const char* const kSpaceNames[] = {"CODE", "DATA", "XDATA"};
    MapFile& map = run.map;
    map.print("\n");
    // The heading takes its space from the first group, so a list must hold groups of one space
    // only.
    map.print(std::string(code_text(kSpaceNames, groups.front().space, 4)) + " space groups:\n");
    for (const LinkGroup& group : groups) {
        if (!group.named)
            continue;
        map.print("\n  " + group.name + "  G R O U P  ");
        for (const LinkSegment* member : group.members)
            map.print(member->name + " ");
        if (!group.located)
            map.print("** not located **");
    }
    map.print("\n");
}

void map_segment_detail_head(LinkRun& run)
{
    MapFile& map = run.map;
    map.print("\n");
    map.print("Detailed Map of Segments:\n");
    map.print("\n");
    map.print("  Base      Length           Attributes           Name\n");
    map.print(" " + std::string(72, '-') + "\n");
}

// The two CODE/DATA maps of the overlap mode: what stands in the shared range, and what
// found no place.
void map_overlap_listing(LinkRun& run)
{
    // Reads the run's own segment list instead of the layouts, and so has to drop the segments
    // that take no part itself.
    uint32_t limit = run.spaces.on_chip_limit();
    std::vector<const LinkSegment*> placed, unplaced;
    for (const LinkSegment& s : run.segments) {
        if (!s.takes_part())
            continue;
        if (in_space(s, kSpaceOverlapMap, limit))
            placed.push_back(&s);
        if (!s.located)
            unplaced.push_back(&s);
    }
    if (placed.empty() && unplaced.empty())
        return;
    sort_by_address(placed, kSpaceOverlapMap, limit);
    // Two separate maps, each under its own banner; an empty list prints nothing. The second holds
    // no located segment, so it comes out as plain lines without gaps or free areas.
    map_memory(run, kMapCodeData, placed);
    map_memory(run, kMapCodeData, unplaced);
}

void map_all_groups(LinkRun& run)
{
    for (int space : {SPACE_CODE, SPACE_DATA, SPACE_XDATA})
        map_groups(run, run.groups.of_space(space));
}

}  // namespace

std::string segment_line(const LinkSegment& s)
{
    // Only the first 60 characters of a name are shown.
    std::string name = s.name.substr(0, 60);
    // Start and length are split into bytes and bits: a size of 13 shows as 000001H.5.
    if (s.is_bit())
        return format_text(" %06lXH.%01u  %06lXH.%01u  ", hex(map_bit_to_byte(s.address)),
                           s.address % 8, hex(s.size / 8), s.size % 8) +
               attributes(s) + "    " + name;
    return format_text(" %06lXH    %06lXH    ", hex(s.address), hex(s.size)) + attributes(s) +
           "    " + name;
}

void write_memory_maps(LinkRun& run, const LocationLayouts& layouts)
{
    if (!map_takes_memory_maps(run))
        return;
    if (!layouts.overlapped)
        map_all_groups(run);
    map_segment_detail_head(run);
    for (const SpaceLayout& layout : layouts.spaces)
        map_space(run, layout);
    if (layouts.overlapped) {
        map_overlap_listing(run);
        map_all_groups(run);
    }
}
