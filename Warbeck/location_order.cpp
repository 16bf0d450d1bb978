// Placement order, address order, contained and overlapping segments.
#include "location_order.h"

#include <algorithm>

#include "memory_space.h"
#include "object_format.h"
#include "run.h"
#include "text_format.h"

namespace {

bool has_placement(const LinkSegment& s)
{
    return s.placement != PLACE_NONE;
}

bool bit_first(const LinkSegment& a, const LinkSegment& b)
{
    return b.is_bit() && !a.is_bit();
}

bool direct_first(const LinkSegment& a, const LinkSegment& b)
{
    return b.effective == EFF_DATA_DIRECT && a.effective == EFF_DATA;
}

bool data_before_code(const LinkSegment& a, const LinkSegment& b)
{
    return b.space == SPACE_DATA && a.space == SPACE_CODE;
}

bool last_before_stack(const LinkSegment& a, const LinkSegment& b)
{
    return a.placement == PLACE_LAST && b.placement == PLACE_STACK;
}

}  // namespace

namespace {

// The rule of line positions: of two segments without a placement, the one at the lower
// position of the placement list goes first.
bool position_first(const LinkSegment& a, const LinkSegment& b)
{
    return a.position > b.position && !has_placement(a) && !has_placement(b);
}

// The rules besides the positions. They read the placement, the spaces and the PAGEZERO
// flag only, so they give the same answer for every two segments of the same kinds.
bool kind_after(const LinkSegment& a, const LinkSegment& b)
{
    if (bit_first(a, b) || direct_first(a, b))
        return true;
    if (b.pagezero() && !a.pagezero())
        return true;
    if (a.placement == PLACE_FIRST)
        return false;
    if (b.placement == PLACE_FIRST && a.effective == b.effective)
        return true;
    if (a.pagezero() && b.pagezero()) {
        if (!has_placement(a))
            return !has_placement(b) &&
                   (bit_first(a, b) || direct_first(a, b) || data_before_code(a, b));
        if (!has_placement(b))
            return true;
        return last_before_stack(a, b);
    }
    if (a.pagezero())
        return false;
    if (!has_placement(a) && !has_placement(b))
        return bit_first(a, b) || direct_first(a, b) || data_before_code(a, b);
    if (has_placement(a) && !has_placement(b))
        return true;
    return last_before_stack(a, b);
}

// The fields `kind_after` reads, as one number.
uint32_t kind_key(const LinkSegment& s)
{
    return s.placement | uint32_t{s.effective} << 8 | uint32_t{s.pagezero()} << 16 |
           uint32_t{s.space} << 24;
}

// Whether the position rule can bring `s` before an earlier segment: it has a line position
// and no placement.
bool passes_by_position(const LinkSegment& s)
{
    return !has_placement(s) && s.position != kNoPlace;
}

void exchange_all(std::vector<LinkSegment*>& segments)
{
    for (std::size_t i = 0; i < segments.size(); ++i) {
        for (std::size_t j = i + 1; j < segments.size(); ++j) {
            if (placed_after(*segments[i], *segments[j]))
                std::swap(segments[i], segments[j]);
        }
    }
}

// The exchange loop over segments of a few kinds. The row of segment i stops as soon as no
// segment ahead of it could change places with it: `ahead` counts the kinds of the segments
// after i, `rest` those after j, and `passable` how many of those the segment at i would
// change places with by kind. The skipped pairs would not have been exchanged, so the order
// is the loop's own.
class KindedExchange {
public:
    static constexpr std::size_t kMaxKinds = 16;

    // False when the segments are of too many kinds for the table.
    bool classify(const std::vector<LinkSegment*>& segments)
    {
        for (const LinkSegment* s : segments) {
            uint32_t key = kind_key(*s);
            std::size_t k = 0;
            while (k < keys_.size() && keys_[k] != key)
                ++k;
            if (k == keys_.size()) {
                if (keys_.size() == kMaxKinds)
                    return false;
                keys_.push_back(key);
                examples_.push_back(s);
            }
            kind_.push_back(static_cast<uint8_t>(k));
        }
        kinds_ = keys_.size();
        after_.resize(kinds_ * kinds_);
        for (std::size_t a = 0; a < kinds_; ++a) {
            for (std::size_t b = 0; b < kinds_; ++b)
                after_[a * kinds_ + b] = kind_after(*examples_[a], *examples_[b]);
        }
        return true;
    }

    void sort(std::vector<LinkSegment*>& segments)
    {
        std::size_t n = segments.size();
        std::vector<std::size_t> ahead(kinds_, 0), rest(kinds_);
        std::size_t positioned_ahead = 0;
        for (std::size_t j = 1; j < n; ++j) {
            ++ahead[kind_[j]];
            positioned_ahead += passes_by_position(*segments[j]);
        }
        for (std::size_t i = 0; i < n; ++i) {
            rest = ahead;
            std::size_t positioned_rest = positioned_ahead;
            std::size_t passable = count_passable(kind_[i], rest);
            for (std::size_t j = i + 1; j < n; ++j) {
                if (passable == 0 && !may_pass_by_position(*segments[i], positioned_rest))
                    break;
                --rest[kind_[j]];
                passable -= after(kind_[i], kind_[j]);
                positioned_rest -= passes_by_position(*segments[j]);
                // placed_after, with the kind rules from the table
                if (!position_first(*segments[i], *segments[j]) && !after(kind_[i], kind_[j]))
                    continue;
                // j takes the place of i among the segments ahead of the row
                ++ahead[kind_[i]];
                --ahead[kind_[j]];
                positioned_ahead += passes_by_position(*segments[i]);
                positioned_ahead -= passes_by_position(*segments[j]);
                std::swap(segments[i], segments[j]);
                std::swap(kind_[i], kind_[j]);
                passable = count_passable(kind_[i], rest);
            }
            if (i + 1 < n) {
                --ahead[kind_[i + 1]];
                positioned_ahead -= passes_by_position(*segments[i + 1]);
            }
        }
    }

private:
    bool after(uint8_t a, uint8_t b) const { return after_[a * kinds_ + b]; }

    std::size_t count_passable(uint8_t kind, const std::vector<std::size_t>& counts) const
    {
        std::size_t passable = 0;
        for (std::size_t k = 0; k < kinds_; ++k)
            passable += after(kind, static_cast<uint8_t>(k)) ? counts[k] : 0;
        return passable;
    }

    // Whether the position rule could still put a segment ahead before `s`: one of those
    // ahead has a line position and no placement, and `s` has neither a placement nor the
    // lowest position.
    static bool may_pass_by_position(const LinkSegment& s, std::size_t positioned_rest)
    {
        return positioned_rest != 0 && !has_placement(s) && s.position != 0;
    }

    std::vector<uint32_t> keys_;               // by kind number
    std::vector<const LinkSegment*> examples_;  // a segment of each kind
    std::vector<uint8_t> kind_;                // by place in the list, moved with the segments
    std::vector<bool> after_;                  // kind_after between kinds
    std::size_t kinds_ = 0;
};

}  // namespace

bool placed_after(const LinkSegment& a, const LinkSegment& b)
{
    return position_first(a, b) || kind_after(a, b);
}

void sort_for_location(std::vector<LinkSegment*>& segments)
{
    KindedExchange exchange;
    if (exchange.classify(segments))
        exchange.sort(segments);
    else
        exchange_all(segments);
}

bool address_before(const LinkSegment& a, const LinkSegment& b, int space,
                    uint32_t on_chip_limit)
{
    uint64_t sa = view_start(a, space, on_chip_limit);
    uint64_t sb = view_start(b, space, on_chip_limit);
    if (sa != sb)
        return sa < sb;
    bool ra = a.kind == SegmentKind::Reserved;
    bool rb = b.kind == SegmentKind::Reserved;
    if (ra != rb)
        return ra;
    return view_end(a, space, on_chip_limit) < view_end(b, space, on_chip_limit);
}

void sort_by_address(std::vector<LinkSegment*>& located, int space, uint32_t on_chip_limit)
{
    std::stable_sort(located.begin(), located.end(),
                     [space, on_chip_limit](const LinkSegment* a, const LinkSegment* b) {
                         return address_before(*a, *b, space, on_chip_limit);
                     });
}

namespace {

// Neighbours that are not compared: two BIT segments (they share bytes bit by bit), in the
// BIT space two byte segments (their own space compares them), and a reserved area or link
// segment beside a segment of another space.
bool compared(const LinkSegment& a, const LinkSegment& b, int space)
{
    if (a.is_bit() && b.is_bit())
        return false;
    if (space == EFF_BIT && !a.is_bit() && !b.is_bit())
        return false;
    return (a.is_real() && b.is_real()) || a.space == b.space;
}

// Warns about `later`, which `earlier` reaches into, and marks the segment named.
void warn_overlap(LinkRun& run, LinkSegment& earlier, LinkSegment& later, int space)
{
    if (later.kind != SegmentKind::Reserved) {
        if (later.warned)
            return;
        if (earlier.is_real()) {
            uint64_t start = view_start(later, space, run.spaces.on_chip_limit());
            run.report.warning(WARN_MEMORY_OVERLAP,
                               format_text("%06llXH", static_cast<unsigned long long>(start)));
        } else {
            run.report.warning(WARN_RESERVED_OVERLAP, later.name);
        }
        later.warned = true;
    } else if (!earlier.warned) {
        run.report.warning(WARN_RESERVED_OVERLAP, earlier.name);
        earlier.warned = true;
    }
}

}  // namespace

void remove_contained(LinkRun& run, std::vector<LinkSegment*>& located, int space, bool report,
                      std::vector<LinkSegment*>* removed)
{
    uint32_t limit = run.spaces.on_chip_limit();
    std::vector<LinkSegment*> kept;
    kept.reserve(located.size());
    for (LinkSegment* s : located) {
        if (!kept.empty()) {
            LinkSegment& earlier = *kept.back();
            if (compared(earlier, *s, space) &&
                view_end(earlier, space, limit) >= view_end(*s, space, limit)) {
                if (report)
                    warn_overlap(run, earlier, *s, space);
                if (removed)
                    removed->push_back(s);
                continue;
            }
        }
        kept.push_back(s);
    }
    located = std::move(kept);
}

void report_overlaps(LinkRun& run, const std::vector<LinkSegment*>& located, int space)
{
    uint32_t limit = run.spaces.on_chip_limit();
    for (std::size_t i = 0; i + 1 < located.size(); ++i) {
        LinkSegment& earlier = *located[i];
        LinkSegment& later = *located[i + 1];
        if (compared(earlier, later, space) &&
            view_end(earlier, space, limit) > view_start(later, space, limit))
            warn_overlap(run, earlier, later, space);
    }
}
