// The location steps.
#include "locate/locator.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "locate/location_order.h"
#include "locate/memory_ranges.h"
#include "locate/memory_space.h"
#include "object_format.h"
#include "locate/partial_segments.h"
#include "run.h"
#include "locate/segment_options.h"
#include "write/text_format.h"

namespace {

constexpr uint32_t kLastBank = 0xFF;

bool is_known_space(int effective)
{
    return effective == EFF_CODE || effective == EFF_DATA_DIRECT || effective == EFF_XDATA ||
           effective == EFF_BIT || effective == EFF_DATA;
}

bool any_bit_segment(LinkRun& run)
{
    return std::any_of(run.segments.begin(), run.segments.end(),
                       [](const LinkSegment& s) { return s.is_bit(); });
}

// In the overlap mode CODE must stay below the DATA placed above on-chip memory.
void lower_code_end(LinkRun& run, const LinkSegment& s)
{
    if (!run.params.overlap_code_data() || s.space != SPACE_DATA)
        return;
    uint32_t limit = run.spaces.on_chip_limit();
    uint64_t start = view_start(s, EFF_DATA, limit);
    uint64_t end = view_end(s, EFF_DATA, limit);
    if (start < limit && end >= limit)
        run.code_end = std::min<uint64_t>(run.code_end, limit);
    else if (start >= limit)
        run.code_end = std::min(run.code_end, start);
}

// Puts `s` at its found place in `located`; a place outside its window (which the search never
// gives) would leave it unplaced in `not_located`.
void insert_located(LinkRun& run, LinkSegment& s, LocatedList& located, const Placement& place,
                    std::vector<LinkSegment*>* not_located)
{
    s.address = static_cast<uint32_t>(place.address);
    s.located = true;
    located.insert(place.index, s);
    if (!check_placement(run, s)) {
        located.erase(place.index);
        if (not_located)
            not_located->push_back(&s);
        return;
    }
    lower_code_end(run, s);
}

std::optional<Placement> find_place(LinkRun& run, const LinkSegment& s, const LocatedList& located,
                                    int space, std::optional<uint32_t> bank)
{
    return s.placement == PLACE_STACK ? stack_search(run, s, located, space, bank)
                                      : gap_search(run, s, located, space, bank);
}

// In the shared range of the overlap mode, a CODE segment may lie over the reserved areas of
// the DATA map and a DATA segment over those of the CODE map.
bool hidden_from(const LinkSegment& area, const LinkSegment& s)
{
    return area.kind == SegmentKind::Reserved && area.space != s.space;
}

// For direct DATA and BIT, their window in each bank; none for the other spaces.
Window bank_window(const LinkRun& run, int space)
{
    return per_bank(space) ? run.spaces.window(space) : Window{};
}

// The segments of one space's location step: placed, in address order, and not placed.
struct SpaceSegments {
    std::vector<LinkSegment*> located;
    std::vector<LinkSegment*> not_located;
};

// The placed segments of one location step while it places more.
class SpacePlacement {
public:
    SpacePlacement(LinkRun& run, int space, SpaceSegments& layout)
        : run_(run), space_(space), layout_(layout),
          located_(space, run.spaces.on_chip_limit(), bank_window(run, space),
                   run.params.best_fit())
    {
        located_.assign(layout.located);
        if (space == kSpaceOverlap) {
            for (LinkSegment* s : layout.located) {
                if (s->kind == SegmentKind::Reserved)
                    areas_.push_back(s);
            }
        }
    }

    void place(LinkSegment& s)
    {
        std::vector<LinkSegment*> hidden;
        for (LinkSegment* area : areas_) {
            if (hidden_from(*area, s))
                hidden.push_back(area);
        }
        for (LinkSegment* area : hidden)
            located_.erase(located_.place_of(*area));
        std::optional<uint32_t> bank;
        if (s.pagezero())
            bank = 0;
        if (std::optional<Placement> place = find_place(run_, s, located_, space_, bank)) {
            insert_located(run_, s, located_, *place, &layout_.not_located);
            in_order_ = in_order_ && keeps_order(place->index, s);
        } else {
            check_placement(run_, s);
            layout_.not_located.push_back(&s);
        }
        if (!hidden.empty())
            put_back(hidden);
    }

    // The placed segments in address order.
    std::vector<LinkSegment*> located() const { return located_.segments(); }

private:
    bool before(const LinkSegment& a, const LinkSegment& b) const
    {
        return address_before(a, b, space_, run_.spaces.on_chip_limit());
    }

    // Whether `s`, at `index` if it stayed there, stands in address order with its neighbours.
    bool keeps_order(std::size_t index, const LinkSegment& s) const
    {
        if (index >= located_.size() || &located_.at(index) != &s)
            return true;  // taken out again
        return (index == 0 || !before(s, located_.at(index - 1))) &&
               (index + 1 == located_.size() || !before(located_.at(index + 1), s));
    }

    // Merges the hidden areas back into the address order, each before the first segment it
    // comes before and after those it ties with. While the list is in address order each place
    // is found by descending the tree; otherwise the whole list is merged.
    void put_back(const std::vector<LinkSegment*>& hidden)
    {
        if (!in_order_) {
            std::vector<LinkSegment*> shown = located_.segments(), all;
            std::merge(shown.begin(), shown.end(), hidden.begin(), hidden.end(),
                       std::back_inserter(all),
                       [this](const LinkSegment* a, const LinkSegment* b) { return before(*a, *b); });
            located_.assign(all);
            return;
        }
        for (LinkSegment* area : hidden) {
            std::size_t at = located_.first_place_where(
                [this, area](const LinkSegment& v) { return before(*area, v); });
            located_.insert(at, *area);
        }
    }

    LinkRun& run_;
    int space_;
    SpaceSegments& layout_;
    LocatedList located_;
    std::vector<LinkSegment*> areas_;  // the reserved areas of the overlap mode's shared range
    bool in_order_ = true;
};

}  // namespace

bool check_placement(LinkRun& run, LinkSegment& s)
{
    if (s.in_page && alignment_unit(s.in_page, s.addressing) < s.size)
        run.report.warning(WARN_NAMED_14,
                           format_text("Segment %s overflow: size not compatible with boundary",
                                       s.name.c_str()));
    if (!s.located) {
        run.report.error(ERR_ALLOCATION,
                         format_text("Segment %s cannot be allocated", s.name.c_str()));
        return false;
    }
    if (!s.relocatable() && s.address % alignment_unit(s.alignment, s.addressing) != 0)
        run.report.warning(WARN_NAMED_14, "Aligned address not compatible with alignment in segment",
                           s.name);
    Window w = run.spaces.window(s.effective);
    bool outside;
    if (per_bank(s.effective)) {
        int64_t low = s.address & 0xFFFF;
        uint64_t end = s.is_bit() ? bit_to_byte(s.end(), true) : s.end();
        outside = low < w.first || low > w.last || low + int64_t{s.size} > w.last + 1 ||
                  end > uint64_t{run.spaces.data_max()} + 1;
    } else {
        outside = int64_t{s.address} < w.first || int64_t(s.end()) > w.last + 1;
    }
    if (outside) {
        run.report.error(ERR_ALLOCATION, format_text("Segment %.30s does not fit", s.name.c_str()));
        s.located = false;
        return false;
    }
    return true;
}

namespace {

std::vector<LinkSegment> copies_of(const std::vector<LinkSegment*>& segments)
{
    std::vector<LinkSegment> copies;
    copies.reserve(segments.size());
    for (const LinkSegment* s : segments)
        copies.push_back(*s);
    return copies;
}

}  // namespace

SpaceLayout locate_space(LinkRun& run, int space)
{
    SpaceSegments layout;
    std::vector<LinkSegment*> to_place;
    uint32_t limit = run.spaces.on_chip_limit();
    for (LinkSegment& s : run.segments) {
        if (!s.takes_part() || !in_space(s, space, limit))
            continue;
        if (s.located) {
            bool own = !s.relocatable() && s.effective == space;
            if (own && !check_placement(run, s)) {
                layout.not_located.push_back(&s);
                continue;
            }
            layout.located.push_back(&s);
            lower_code_end(run, s);
        } else if ((s.effective == space || space == kSpaceOverlap) && s.group_mark == GROUP_NONE) {
            to_place.push_back(&s);
        } else {
            layout.not_located.push_back(&s);
        }
    }
    sort_for_location(to_place);
    sort_by_address(layout.located, space, limit);
    remove_contained(run, layout.located, space, true, &layout.not_located);
    SpacePlacement placement(run, space, layout);
    for (LinkSegment* s : to_place)
        placement.place(*s);
    layout.located = placement.located();
    report_overlaps(run, layout.located, space);
    return {space, copies_of(layout.located), copies_of(layout.not_located)};
}

namespace {

// The bytes of `s` that lie in `bank`.
uint64_t bank_portion(uint32_t bank, const LinkSegment& s)
{
    uint64_t low = uint64_t{bank} * kBankSize, high = low + kBankSize;
    uint64_t start = s.address, end = s.end();
    uint64_t from = std::max(start, low), to = std::min(end, high);
    return to > from ? to - from : 0;
}

void unplace(const std::vector<LinkSegment*>& members)
{
    for (LinkSegment* m : members) {
        m->address = 0;
        m->located = false;
    }
}

// The located segments of one bank as the members' searches see them. A BIT segment is sized
// and addressed in bits, so it searches a list seen from the BIT space, where the bytes 20h to
// 3Fh that other segments hold show as the bits they cover; every other member searches the
// list seen from the group's space. A member placed goes into both lists, so each search keeps
// clear of the members placed before it in the other units.
class BankPlacement {
public:
    BankPlacement(LinkRun& run, int space, uint32_t bank,
                  const std::vector<LinkSegment*>& located_in_space,
                  const std::vector<LinkSegment*>& members)
        : run_(run), space_(space), bank_(bank)
    {
        std::vector<LinkSegment*> in_bank;
        for (LinkSegment* s : located_in_space) {
            if (bank_portion(bank, *s) > 0)
                in_bank.push_back(s);
        }
        bool bits = false, others = false;
        for (const LinkSegment* m : members)
            (search_space(*m) == space_ ? others : bits) = true;
        if (others)
            make(group_view_, space_, in_bank);
        if (bits)
            make(bit_view_, EFF_BIT, in_bank);
    }

    // Places `m` in the bank; true when it found a place.
    bool place(LinkSegment& m)
    {
        bool bit = search_space(m) != space_;
        LocatedList& located = bit ? *bit_view_ : *group_view_;
        std::optional<Placement> place = find_place(run_, m, located, bit ? EFF_BIT : space_,
                                                    bank_);
        if (!place)
            return false;
        insert_located(run_, m, located, *place, nullptr);
        if (!m.located)
            return false;
        int other = bit ? space_ : EFF_BIT;
        std::optional<LocatedList>& seen = bit ? group_view_ : bit_view_;
        if (seen && in_space(m, other, limit()))
            seen->insert(seen->first_place_where([&](const LinkSegment& v) {
                return address_before(m, v, other, limit());
            }), m);
        return true;
    }

private:
    uint32_t limit() const { return run_.spaces.on_chip_limit(); }

    int search_space(const LinkSegment& m) const { return m.is_bit() ? EFF_BIT : space_; }

    // The bank's located segments that belong to `space`, in its address order.
    void make(std::optional<LocatedList>& view, int space, const std::vector<LinkSegment*>& in_bank)
    {
        std::vector<LinkSegment*> seen;
        for (LinkSegment* s : in_bank) {
            if (space == space_ || in_space(*s, space, limit()))
                seen.push_back(s);
        }
        sort_by_address(seen, space, limit());
        remove_contained(run_, seen, space, false, nullptr);
        view.emplace(space, limit(), Window{}, run_.params.best_fit());
        view->assign(seen);
    }

    LinkRun& run_;
    int space_;
    uint32_t bank_;
    std::optional<LocatedList> group_view_, bit_view_;
};

// One try to place the group's unplaced members in `bank`; true when all of a named group
// (or whatever of an unnamed one) found a place. The members placed are in `placed`.
bool place_group_in_bank(LinkRun& run, LinkGroup& group, int space, uint32_t bank,
                         const std::vector<LinkSegment*>& located_in_space,
                         std::vector<LinkSegment*>& members, std::vector<LinkSegment*>& placed)
{
    sort_for_location(members);
    BankPlacement bank_placement(run, space, bank, located_in_space, members);
    bool all = true;
    for (LinkSegment* m : members) {
        if (bank_placement.place(*m))
            placed.push_back(m);
        if (!m->located && group.named)
            all = false;
    }
    return all;
}

}  // namespace

void locate_group(LinkRun& run, LinkGroup& group, int space)
{
    if (group.discarded)
        return;
    uint32_t limit = run.spaces.on_chip_limit();
    std::vector<LinkSegment*> located_in_space, members;
    for (LinkSegment& s : run.segments) {
        if (s.takes_part() && s.located && in_space(s, space, limit))
            located_in_space.push_back(&s);
    }
    for (LinkSegment* m : group.members) {
        if (!m->located)
            members.push_back(m);
    }
    bool bank_known = group.bank != kUnknownBank;
    uint32_t bank = bank_known ? static_cast<uint32_t>(group.bank) : 0;
    for (;;) {
        uint64_t whole = kBankSize - (space == kSpaceOverlap && bank == 0 ? limit : 0);
        uint64_t used = 0;
        for (const LinkSegment* s : located_in_space)
            used += bank_portion(bank, *s);
        uint64_t room = whole > used ? whole - used : 0;
        bool may_try_next = !bank_known && bank < kLastBank;
        if (room < group.size) {
            if (group.named && may_try_next) {
                ++bank;
                continue;
            }
            group.discarded = true;
            break;
        }
        std::vector<LinkSegment*> placed;
        if (place_group_in_bank(run, group, space, bank, located_in_space, members, placed)) {
            group.located = true;
            group.bank = static_cast<int>(bank);
            break;
        }
        unplace(placed);  // a group is placed whole or not at all
        if (may_try_next && room != whole) {
            ++bank;
            continue;
        }
        group.discarded = true;
        break;
    }
    if (group.discarded && group.named)
        run.report.error(ERR_GROUP,
                         format_text("Group %s can not be located.", group.name.c_str()));
    if (!group.named && bank == 0) {
        for (LinkSegment* m : members) {
            if (!m->located)
                check_placement(run, *m);
        }
    }
}

namespace {

void locate_groups(LinkRun& run, std::list<LinkGroup>& groups, int space)
{
    for (LinkGroup& group : groups)
        locate_group(run, group, space);
}

void clear_overlap_marks(LinkGroup& group)
{
    for (LinkSegment* m : group.members) {
        if (m->group_mark == GROUP_OVERLAP)
            m->group_mark = GROUP_NONE;
    }
}

void locate_normal(LinkRun& run, std::vector<SpaceLayout>& layouts)
{
    make_pagezero_groups(run);
    locate_groups(run, run.groups.of_space(SPACE_CODE), EFF_CODE);
    locate_groups(run, run.groups.of_space(SPACE_DATA), EFF_DATA_DIRECT);
    locate_groups(run, run.groups.of_space(SPACE_XDATA), EFF_XDATA);
    layouts.push_back(locate_space(run, EFF_XDATA));
    if (any_bit_segment(run))
        layouts.push_back(locate_space(run, EFF_BIT));
    layouts.push_back(locate_space(run, EFF_DATA_DIRECT));
    layouts.push_back(locate_space(run, EFF_DATA));
    layouts.push_back(locate_space(run, EFF_CODE));
}

void locate_overlap_group(LinkRun& run, OverlapGroupKind kind, int space)
{
    LinkGroup group = make_overlap_group(run, kind);
    if (!group.members.empty())
        locate_group(run, group, space);
    clear_overlap_marks(group);
}

// In the shared range the groups whose bank is known go first, CODE before DATA.
void locate_groups_in_shared_range(LinkRun& run)
{
    std::list<LinkGroup>& code = run.groups.of_space(SPACE_CODE);
    std::list<LinkGroup>& data = run.groups.of_space(SPACE_DATA);
    auto first_unknown = [](std::list<LinkGroup>& list) {
        return std::find_if(list.begin(), list.end(),
                            [](const LinkGroup& g) { return g.bank == kUnknownBank; });
    };
    auto code_rest = first_unknown(code);
    auto data_rest = first_unknown(data);
    for (auto it = code.begin(); it != code_rest; ++it)
        locate_group(run, *it, kSpaceOverlap);
    for (auto it = data.begin(); it != data_rest; ++it)
        locate_group(run, *it, kSpaceOverlap);
    for (auto it = code_rest; it != code.end(); ++it)
        locate_group(run, *it, kSpaceOverlap);
    for (auto it = data_rest; it != data.end(); ++it)
        locate_group(run, *it, kSpaceOverlap);
}

void locate_overlapped(LinkRun& run, std::vector<SpaceLayout>& layouts)
{
    locate_overlap_group(run, OverlapGroupKind::Data, EFF_DATA_DIRECT);
    layouts.push_back(locate_space(run, EFF_XDATA));
    if (any_bit_segment(run))
        layouts.push_back(locate_space(run, EFF_BIT));
    layouts.push_back(locate_space(run, EFF_DATA_DIRECT));
    locate_overlap_group(run, OverlapGroupKind::Code, EFF_CODE);
    make_pagezero_groups(run);
    locate_groups_in_shared_range(run);
    layouts.push_back(locate_space(run, kSpaceOverlap));
}

// A segment of a space no record should name is never placed; it is reported like any other
// segment without a place.
void report_unknown_spaces(LinkRun& run)
{
    for (LinkSegment& s : run.segments) {
        if (s.takes_part() && !is_known_space(s.effective))
            check_placement(run, s);
    }
}

}  // namespace

LocationLayouts locate_all(LinkRun& run)
{
    LocationLayouts layouts;
    run.code_end = uint64_t{run.params.max_address(0)} + 1;
    combine_partial_segments(run);
    apply_attributes(run);
    uint16_t line = 0;  // runs on through all four lists
    apply_placement_list(run, run.params.code_placement(), line, PlacementMode::Place);
    apply_placement_list(run, run.params.data_placement(), line, PlacementMode::Place);
    apply_placement_list(run, run.params.xdata_placement(), line, PlacementMode::Place);
    apply_placement_list(run, run.params.link_code_placement(), line, PlacementMode::LinkAddress);
    combine_partial_segments(run);
    if (!run.segments.empty()) {
        make_reserved_areas(run, run.params.code_ranges(), EFF_CODE);
        make_reserved_areas(run, run.params.data_ranges(), EFF_DATA);
    }
    layouts.overlapped = run.params.overlap_code_data();
    if (layouts.overlapped)
        locate_overlapped(run, layouts.spaces);
    else
        locate_normal(run, layouts.spaces);
    report_unknown_spaces(run);
    mark_combined_located(run);
    return layouts;
}
