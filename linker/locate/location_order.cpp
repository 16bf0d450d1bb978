// Placement order, address order, contained and overlapping segments.
#include "locate/location_order.h"

#include <algorithm>
#include <bitset>

#include "locate/memory_space.h"
#include "object_format.h"
#include "run.h"
#include "write/text_format.h"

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

// The fields `kind_after` reads, as one number, with only the distinctions it draws: a
// placement other than none, FIRST, LAST and STACK counts as one more placement, and a space
// other than CODE and DATA as one more space. The raw bytes come from the object file, so
// without that a file could make up more kinds than the jumping loop takes.
uint32_t kind_key(const LinkSegment& s)
{
    uint32_t placement = std::min<uint32_t>(s.placement, PLACE_STACK + 1);
    uint32_t space = std::min<uint32_t>(s.space, SPACE_XDATA);
    return placement | uint32_t{s.effective} << 8 | uint32_t{s.pagezero()} << 16 | space << 24;
}

// The position key of a segment for the position rule: its line position when it has no
// placement, above every position otherwise, so that only the first kind can pass another.
uint32_t position_key(const LinkSegment& s)
{
    return has_placement(s) ? uint32_t{kNoPlace} + 1 : s.position;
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

// The exchange loop, jumping from one exchange to the next. The segment at i changes places
// only with a later segment of a kind it goes after, or, when it has no placement, one of a
// lower line position without placement; two trees over the places in the list find the
// first such segment after a place: one holds the kinds below each node, the other the lowest
// position key. Every exchange the loop makes is made, in its order, and no other, so the
// order is the loop's own; only the pairs it would compare in vain are not looked at.
class JumpingExchange {
public:
    static constexpr std::size_t kMaxKinds = 128;
    using KindSet = std::bitset<kMaxKinds>;

    // False when the segments are of too many kinds for the sets.
    bool classify(const std::vector<LinkSegment*>& segments)
    {
        std::vector<uint32_t> keys;
        std::vector<const LinkSegment*> examples;
        for (const LinkSegment* s : segments) {
            uint32_t key = kind_key(*s);
            auto found = std::find(keys.begin(), keys.end(), key);
            if (found == keys.end()) {
                if (keys.size() == kMaxKinds)
                    return false;
                keys.push_back(key);
                examples.push_back(s);
                found = keys.end() - 1;
            }
            kind_.push_back(static_cast<uint8_t>(found - keys.begin()));
        }
        passed_by_.assign(keys.size(), KindSet{});
        for (std::size_t a = 0; a < keys.size(); ++a) {
            for (std::size_t b = 0; b < keys.size(); ++b) {
                if (kind_after(*examples[a], *examples[b]))
                    passed_by_[a].set(b);
            }
        }
        return true;
    }

    void sort(std::vector<LinkSegment*>& segments)
    {
        std::size_t n = segments.size();
        leaves_ = 1;
        while (leaves_ < n)
            leaves_ *= 2;
        kinds_.assign(2 * leaves_, KindSet{});
        lowest_.assign(2 * leaves_, kNoKey);
        for (std::size_t i = 0; i < n; ++i)
            set_leaf(i, *segments[i], kind_[i]);
        for (std::size_t node = leaves_; node-- > 1;)
            pull(node);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            for (std::size_t j = next_exchange(*segments[i], kind_[i], i + 1); j < n;
                 j = next_exchange(*segments[i], kind_[i], j + 1)) {
                std::swap(segments[i], segments[j]);
                std::swap(kind_[i], kind_[j]);
                update(i, *segments[i], kind_[i]);
                update(j, *segments[j], kind_[j]);
            }
        }
    }

private:
    static constexpr uint32_t kNoKey = 0xFFFFFFFF;

    void set_leaf(std::size_t place, const LinkSegment& s, uint8_t kind)
    {
        kinds_[leaves_ + place] = KindSet().set(kind);
        lowest_[leaves_ + place] = position_key(s);
    }

    void pull(std::size_t node)
    {
        kinds_[node] = kinds_[2 * node] | kinds_[2 * node + 1];
        lowest_[node] = std::min(lowest_[2 * node], lowest_[2 * node + 1]);
    }

    void update(std::size_t place, const LinkSegment& s, uint8_t kind)
    {
        set_leaf(place, s, kind);
        for (std::size_t node = (leaves_ + place) / 2; node >= 1; node /= 2)
            pull(node);
    }

    // The first place from `from` on whose segment the segment `s` at hand goes after, or a
    // place past the list.
    std::size_t next_exchange(const LinkSegment& s, uint8_t kind, std::size_t from) const
    {
        uint32_t below = has_placement(s) ? 0 : s.position;
        return first_from(1, 0, leaves_ - 1, from, passed_by_[kind], below);
    }

    // Descends into the halves that hold a place from `from` on with a kind in `kinds` or a
    // position key below `below`.
    std::size_t first_from(std::size_t node, std::size_t low, std::size_t high, std::size_t from,
                           const KindSet& kinds, uint32_t below) const
    {
        if (high < from || !((kinds_[node] & kinds).any() || lowest_[node] < below))
            return kNoPlaceInList;
        if (low == high)
            return low;
        std::size_t middle = (low + high) / 2;
        std::size_t found = first_from(2 * node, low, middle, from, kinds, below);
        return found != kNoPlaceInList ? found
                                       : first_from(2 * node + 1, middle + 1, high, from, kinds,
                                                    below);
    }

    static constexpr std::size_t kNoPlaceInList = static_cast<std::size_t>(-1);

    std::vector<uint8_t> kind_;         // by place in the list, moved with the segments
    std::vector<KindSet> passed_by_;    // by kind: the kinds it goes after
    std::size_t leaves_ = 1;
    std::vector<KindSet> kinds_;        // the tree of kinds
    std::vector<uint32_t> lowest_;      // the tree of position keys
};

}  // namespace

bool placed_after(const LinkSegment& a, const LinkSegment& b)
{
    return position_first(a, b) || kind_after(a, b);
}

void sort_for_location(std::vector<LinkSegment*>& segments)
{
    JumpingExchange exchange;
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
