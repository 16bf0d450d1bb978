// Combining partial segments. Each master walks only the parts of its own name that come
// after it, found through an index by name and effective space; parts it combines leave the
// index, so every part is combined once and a part of another space is reported once.
#include "locate/partial_segments.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "locate/memory_space.h"
#include "object_format.h"
#include "run.h"
#include "write/text_format.h"

namespace {

uint32_t gap_to_unit(uint64_t end, uint32_t unit)
{
    uint64_t rest = end % unit;
    return rest == 0 ? 0 : static_cast<uint32_t>(unit - rest);
}

struct Part {
    LinkSegment* segment;
    std::size_t position;  // in list order
};

// The parts of one name not yet combined, by effective space, in list order.
struct NameParts {
    static constexpr std::size_t kSpaces = 6;  // effective spaces 0 to 5
    std::array<std::vector<Part>, kSpaces> by_space;
    std::array<std::size_t, kSpaces> reported{};  // parts of each space already named in error
};

std::size_t space_slot(uint8_t effective)
{
    return effective < NameParts::kSpaces ? effective : NameParts::kSpaces - 1;
}

bool can_be_part(const LinkSegment& s)
{
    return s.relocatable() && !s.master && !s.is_private() && !s.name.empty();
}

// The first index in `parts` that lies after `position`.
std::size_t first_after(const std::vector<Part>& parts, std::size_t position)
{
    return std::upper_bound(parts.begin(), parts.end(), position,
                            [](std::size_t p, const Part& part) { return p < part.position; }) -
           parts.begin();
}

void report_combination(LinkRun& run, const char* format, const LinkSegment& part)
{
    run.report.error(ERR_SEGMENT_COMBINATION, format_text(format, part.name.c_str()));
}

// What a part of the master's own space brings to the master before anything is combined.
void merge_attributes(LinkRun& run, LinkSegment& m, const LinkSegment& p)
{
    if (p.combine == COMBINE_COMMON)
        m.combine = COMBINE_COMMON;
    if (m.relocatable() && p.alignment > m.alignment)
        m.alignment = p.alignment;
    if ((m.in_page == 0 && p.in_page != 0) || (p.in_page != 0 && p.in_page < m.in_page)) {
        m.in_page = p.in_page;
        report_combination(run, "partial segment '%s' defined with different boundary", p);
    }
    if (p.addressing > m.addressing) {
        m.addressing = p.addressing;
        report_combination(run, "partial segment '%s' defined with different addressing modes",
                           p);
    }
    if (m.line == kNoPlace && m.position == kNoPlace) {
        m.line = p.line;
        m.position = p.position;
    }
    if (p.pagezero())
        m.flags |= SEGFLAG_PAGEZERO;
}

void combine_into(LinkSegment& m, LinkSegment& p)
{
    if (m.combine == COMBINE_COMMON) {
        p.address = 0;  // a common part lies over the start of the whole segment
        m.size = p.size = std::max(m.size, p.size);
    } else {
        uint32_t gap = alignment_gap(m, p);
        p.address = m.size + gap;
        m.size = static_cast<uint32_t>(
            std::min<uint64_t>(uint64_t{m.size} + gap + p.size, kAddressSpaceSize));
    }
    p.master = &m;
}

// Step one looks at the parts in list order, whatever their space: parts of another space
// are reported (once each), parts of the master's space lend it their attributes. Step two
// then combines the master's own parts, now that its alignment is settled.
void combine_parts_of(LinkRun& run, LinkSegment& m, std::size_t position, NameParts& parts)
{
    std::vector<Part> seen;
    std::size_t own = space_slot(m.effective);
    for (std::size_t slot = 0; slot < NameParts::kSpaces; ++slot) {
        std::vector<Part>& list = parts.by_space[slot];
        std::size_t from = first_after(list, position);
        if (slot != own)  // a master of that space may have emptied the list since
            from = std::min(std::max(from, parts.reported[slot]), list.size());
        seen.insert(seen.end(), list.begin() + long(from), list.end());
        if (slot != own)
            parts.reported[slot] = list.size();
    }
    std::sort(seen.begin(), seen.end(),
              [](const Part& a, const Part& b) { return a.position < b.position; });
    for (const Part& p : seen) {
        if (space_slot(p.segment->effective) != own)
            report_combination(run, "partial segment '%s' belongs to different memory spaces",
                               *p.segment);
        else
            merge_attributes(run, m, *p.segment);
    }
    std::vector<Part>& mine = parts.by_space[own];
    std::size_t from = first_after(mine, position);
    for (std::size_t i = from; i < mine.size(); ++i)
        combine_into(m, *mine[i].segment);
    mine.resize(from);
}

}  // namespace

uint32_t alignment_gap(const LinkSegment& m, const LinkSegment& p)
{
    uint64_t end = m.end();
    bool master_bits = m.addressing == ADDRESSING_BIT;
    bool part_bits = p.addressing == ADDRESSING_BIT;
    if (master_bits && part_bits)
        return p.alignment == ALIGN_BIT ? 0 : gap_to_unit(end, alignment_unit(p.alignment, 2));
    if (!master_bits)
        return p.alignment <= ALIGN_BYTE ? 0 : gap_to_unit(end, alignment_unit(p.alignment, 0));
    if (p.alignment == ALIGN_BYTE)
        return 0;
    return gap_to_unit(bit_to_byte(end, true), alignment_unit(p.alignment, 0));
}

void combine_partial_segments(LinkRun& run)
{
    std::unordered_map<std::string, NameParts> by_name;
    std::size_t position = 0;
    for (LinkSegment& s : run.segments) {
        if (can_be_part(s))
            by_name[s.name].by_space[space_slot(s.effective)].push_back({&s, position});
        ++position;
    }
    position = 0;
    for (LinkSegment& m : run.segments) {
        if (!m.master && !m.is_private() && !m.name.empty()) {
            auto it = by_name.find(m.name);
            if (it != by_name.end())
                combine_parts_of(run, m, position, it->second);
        }
        ++position;
    }
}
