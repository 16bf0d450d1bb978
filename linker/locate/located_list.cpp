// The tree of places: a treap ordered by place, each node holding the count, widest gap,
// furthest and nearest end and STACK count of its subtree, and its parent, so that a node's
// place can be read upwards.
#include "locate/located_list.h"

#include <limits>

#include "locate/memory_space.h"
#include "object_format.h"

namespace {

// Keeps the segments of one space in order of place and answers, mostly without walking the whole
// list, where a wide enough gap is. Each node owns the slot below it, from the end of the segment
// before to its own start. insert and erase cut the treap at a place, correct the gap of the node
// above the cut and join the parts again, while pull renews the subtree sums that the searches
// prune by. The sets ordered by width hold copies of gap widths, so a gap has to leave them before
// it changes and return afterwards.
constexpr int64_t kOpen = std::numeric_limits<int64_t>::max();   // slot 0 and slot n

uint32_t line_key(uint16_t line, uint16_t position)
{
    return uint32_t{line} << 16 | position;
}

bool in_a_line(const LinkSegment& s)
{
    return s.line != kNoPlace && s.position != kNoPlace;
}

}  // namespace

LocatedList::LocatedList(int space, uint32_t on_chip_limit, Window bank_window,
                         bool orders_by_width)
    : space_(space), on_chip_limit_(on_chip_limit), bank_window_(bank_window),
      widths_(kAlignedUnits.size() + 1, WidthSet(WidthOrder{this})),
      bank_rooms_(RoomOrder{this}), orders_by_width_(orders_by_width)
{
}

// Whether the slot below `it` has its bottom in the window of its bank or its top in a higher
// bank than its bottom.
bool LocatedList::reaches_bank_window(const Item& it) const
{
    // The slot below the first segment has no real bottom, so nothing can be computed from its gap
    // and it passes.
    if (it.gap == kOpen)
        return true;
    int64_t bottom = it.start - it.gap;  // the end of the segment below
    // Starting below the window passes too. With a window ending at 0xFF, a bottom of 0x10200
    // fails here, and the slot then counts only if its top is in bank 2 or higher.
    if (bottom < 0 || (bottom & 0xFFFF) <= bank_window_.last)
        return true;
    return bank_of(uint64_t(it.start)) > bank_of(uint64_t(bottom));
}

// The index into kAlignedUnits of the largest unit that divides `alignment`, or kUnaligned.
int LocatedList::aligned_level(uint32_t alignment)
{
    for (int level = int(kAlignedUnits.size()); level-- > 0;) {
        if (alignment % kAlignedUnits[level] == 0)
            return level;
    }
    return kUnaligned;
}

int64_t LocatedList::width_unit(uint64_t size, uint32_t alignment)
{
    // An empty segment is treated as unaligned, because track_gap leaves aligned widths below 1
    // out of the sets while an unaligned width of 0 is kept.
    int level = size >= 1 ? aligned_level(alignment) : kUnaligned;
    return level == kUnaligned ? 1 : kAlignedUnits[std::size_t(level)];
}

// The width of the slot below `it` from its bottom raised to a multiple of the level's unit.
int64_t LocatedList::aligned_width(const Item& it, int level)
{
    if (level == kUnaligned || it.gap == kOpen)
        return it.gap;
    int64_t unit = kAlignedUnits[level];
    int64_t bottom = it.start - it.gap;
    // The masks need units that are powers of two; the outer one turns the padding of an already
    // aligned bottom from a whole unit into 0. For a unit of 16, a bottom of 0x103 and a start of
    // 0x120, the gap 0x1D loses 0xD and leaves 0x10. The result is negative when the padding is
    // more than the gap.
    return it.gap - ((unit - (bottom & (unit - 1))) & (unit - 1));
}

// Recomputes a node from its own item and its children, whose sums must already be right, so
// changes are pulled from the bottom up. It sets the children's parent but not the node's own.
void LocatedList::pull(Node n)
{
    Item& it = items_[n];
    it.count = 1;
    it.widest = it.gap;
    for (std::size_t level = 0; level < kAlignedUnits.size(); ++level)
        it.widest_aligned[level] = aligned_width(it, int(level));
    // The lowest value keeps a slot that can't reach a window from ever satisfying a query.
    it.widest_in_bank_windows =
        reaches_bank_window(it) ? it.gap : std::numeric_limits<int64_t>::min();
    it.furthest = it.end;
    it.nearest_end = it.end;
    it.stacks = it.segment->placement == PLACE_STACK;
    for (Node child : {it.left, it.right}) {
        if (child == kNone)
            continue;
        const Item& c = items_[child];
        items_[child].parent = n;
        it.count += c.count;
        it.widest = std::max(it.widest, c.widest);
        it.widest_in_bank_windows = std::max(it.widest_in_bank_windows, c.widest_in_bank_windows);
        for (std::size_t level = 0; level < kAlignedUnits.size(); ++level)
            it.widest_aligned[level] = std::max(it.widest_aligned[level], c.widest_aligned[level]);
        it.furthest = std::max(it.furthest, c.furthest);
        it.nearest_end = std::min(it.nearest_end, c.nearest_end);
        it.stacks += c.stacks;
    }
}

// Every node of `a` must come before every node of `b`. The higher priority becomes the root,
// which keeps the tree shallow on average whatever the order of insertion.
LocatedList::Node LocatedList::merge(Node a, Node b)
{
    if (a == kNone)
        return b;
    if (b == kNone)
        return a;
    if (items_[a].priority > items_[b].priority) {
        items_[a].right = merge(items_[a].right, b);
        pull(a);
        return a;
    }
    items_[b].left = merge(a, items_[b].left);
    pull(b);
    return b;
}

// Puts the first left_count nodes into `left` and the rest into `right`. With 2 nodes in the left
// subtree and left_count 4, the node and that subtree make 3, so 1 more comes from the right
// subtree. The parents of the two new roots are stale until the trees are merged again.
void LocatedList::split(Node n, std::size_t left_count, Node& left, Node& right)
{
    if (n == kNone) {
        left = right = kNone;
        return;
    }
    if (count(items_[n].left) < left_count) {
        split(items_[n].right, left_count - count(items_[n].left) - 1, items_[n].right, right);
        pull(n);
        left = n;
    } else {
        split(items_[n].left, left_count, left, items_[n].left);
        pull(n);
        right = n;
    }
}

// A place at or past the end gives kNone, which insert and erase use to tell that nothing lies
// above.
LocatedList::Node LocatedList::node_at(std::size_t place) const
{
    Node n = root_;
    while (n != kNone) {
        std::size_t below = count(items_[n].left);
        if (place == below)
            return n;
        if (place < below) {
            n = items_[n].left;
        } else {
            place -= below + 1;
            n = items_[n].right;
        }
    }
    return kNone;
}

bool LocatedList::place_before(Node a, Node b) const
{
    // kNone sorts before every node and not before itself, which keeps the order strict.
    if (a == kNone || b == kNone)
        return a == kNone && b != kNone;
    if (items_[a].start != items_[b].start)
        return items_[a].start < items_[b].start;
    return rank(a) < rank(b);  // rare: segments of one start, such as empty ones
}

std::array<int64_t, 2> LocatedList::bank_rooms(const Item& it) const
{
    std::array<int64_t, 2> rooms{-1, -1};
    int64_t bottom = it.start - it.gap;
    // The open slot 0 ends here as well, since its gap is larger than its start. A negative room
    // means that there is none.
    if (bottom < 0)
        return rooms;
    int64_t top = it.start;
    uint32_t bank = bank_of(uint64_t(bottom));
    int64_t base = int64_t{bank} * kBankSize;
    // With a window of 0 to 0xFF and a gap from 0x10080 to 0x20040, the first room is 0x10100 -
    // 0x10080 = 0x80 and the second, in the bank of the top, 0x20040 - 0x20000 = 0x40.
    rooms[0] = std::min(top, base + bank_window_.last + 1) -
               std::max(bottom, base + bank_window_.first);
    uint32_t next_bank = bank_of(uint64_t(top));
    if (next_bank > bank) {
        int64_t next_base = int64_t{next_bank} * kBankSize;
        rooms[1] = std::min(top, next_base + bank_window_.last + 1) -
                   (next_base + bank_window_.first);
    }
    return rooms;
}

int64_t LocatedList::page_width(const Item& it, int64_t page)
{
    int64_t bottom = it.start - it.gap;
    if (bottom < 0 || it.gap < 0)
        return -1;
    int64_t boundary = (bottom / page + 1) * page;  // the first one above the bottom
    // The wider of the parts below and above that boundary. For pages of 0x100 and a gap from
    // 0x1F0 to 0x230 they are 0x10 and 0x30, so 0x30. If the gap ends before the boundary, the
    // second part is negative and the whole gap counts.
    return std::max(std::min(it.start, boundary) - bottom, it.start - boundary);
}

// Builds the set for a page size on first request. From then on track_gap keeps it up to date,
// which it does only while orders_by_width_ is set.
const LocatedList::WidthSet& LocatedList::page_widths(uint32_t page) const
{
    auto found = page_widths_.find(page);
    if (found != page_widths_.end())
        return found->second;
    WidthSet& widths = page_widths_.emplace(page, WidthSet(WidthOrder{this})).first->second;
    // Starts at 1 because slot 0 is open and has no width to order by.
    for (std::size_t k = 1; k < size(); ++k) {
        Node n = node_at(k);
        int64_t width = page_width(items_[n], page);
        if (width >= 0)
            widths.insert({width, n});
    }
    return widths;
}

std::size_t LocatedList::rank(Node n) const
{
    if (n == kNone)
        return static_cast<std::size_t>(-1);
    std::size_t place = count(items_[n].left);
    // Climbing from a right child adds the parent and its left subtree, all of which come before
    // the node. This relies on correct parents up to a root whose parent is kNone.
    for (Node child = n, up = items_[n].parent; up != kNone; child = up, up = items_[up].parent) {
        if (items_[up].right == child)
            place += count(items_[up].left) + 1;
    }
    return place;
}

LocatedList::Node LocatedList::first_node(Node n) const
{
    while (n != kNone && items_[n].left != kNone)
        n = items_[n].left;
    return n;
}

LocatedList::Node LocatedList::last_node(Node n) const
{
    while (n != kNone && items_[n].right != kNone)
        n = items_[n].right;
    return n;
}

// Sets the gap of the first node of `tree` and the sums on the way down to it.
void LocatedList::set_first_gap(Node tree, int64_t gap)
{
    // The tree must not be empty. The nodes on the way down are remembered because each of them
    // has sums that include the changed gap.
    std::vector<Node> path;
    for (Node n = tree; n != kNone; n = items_[n].left)
        path.push_back(n);
    items_[path.back()].gap = gap;
    for (std::size_t i = path.size(); i-- > 0;)
        pull(path[i]);
}

// The gaps between two segments that some segment could take are kept in order of width, as
// they are and from bottoms raised to each kept unit (where a segment of such an alignment takes
// 1 byte or more), and so are the rooms the bank windows leave in them; slot 0 is always open.
void LocatedList::track_gap(Node n, bool add)
{
    if (n == kNone || items_[n].gap == kOpen || !orders_by_width_)
        return;
    for (int level = kUnaligned; level < int(kAlignedUnits.size()); ++level) {
        WidthSet& widths = widths_[std::size_t(level + 1)];
        // The key is computed from the current gap, for removal too: if the gap had changed in
        // between, the old entry would not be found and would stay in the set.
        std::pair<int64_t, Node> key{aligned_width(items_[n], level), n};
        if (key.first < (level == kUnaligned ? 0 : 1))
            continue;
        if (add)
            widths.insert(key);
        else
            widths.erase(key);
    }
    for (auto& [page, widths] : page_widths_) {
        std::pair<int64_t, Node> key{page_width(items_[n], page), n};
        if (key.first < 0)
            continue;
        if (add)
            widths.insert(key);
        else
            widths.erase(key);
    }
    if (bank_window_.last < 0)
        return;
    std::array<int64_t, 2> rooms = bank_rooms(items_[n]);
    for (int which = 0; which < 2; ++which) {
        if (rooms[std::size_t(which)] < 0)
            continue;
        // `which` tells the room at the bottom from the one at the top, so both rooms of one gap
        // can be in the set.
        BankRoom room{rooms[std::size_t(which)], n, which};
        if (add)
            bank_rooms_.insert(room);
        else
            bank_rooms_.erase(room);
    }
}

LocatedList::Node LocatedList::make(LinkSegment& s)
{
    // A xorshift step gives the priority. It needs a seed other than 0, since 0 would stay 0 and
    // give all nodes the same priority.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // Start and end are copied from the segment here, so a segment that moves has to be erased and
    // inserted again. The gap stays open unless insert finds a segment below.
    Item it{&s, int64_t(view_start(s, space_, on_chip_limit_)),
            int64_t(view_end(s, space_, on_chip_limit_)), kOpen, seed_};
    Node n;
    if (!free_.empty()) {
        n = free_.back();
        free_.pop_back();
        items_[n] = it;
    } else {
        n = static_cast<Node>(items_.size());
        // This can move the items, so no reference to one may be held across a call; node numbers
        // stay valid.
        items_.push_back(it);
    }
    pull(n);
    node_of_[&s] = n;
    if (in_a_line(s)) {
        items_[n].lined = true;
        // The key is kept in the item, so that forget finds the same entry even if the segment's
        // line or position has changed since.
        items_[n].line_key = line_key(s.line, s.position);
        by_line_[items_[n].line_key].push_back(n);
    }
    return n;
}

void LocatedList::forget(Node n)
{
    node_of_.erase(items_[n].segment);
    if (items_[n].lined) {
        auto found = by_line_.find(items_[n].line_key);
        std::vector<Node>& nodes = found->second;
        nodes.erase(std::find(nodes.begin(), nodes.end(), n));
        if (nodes.empty())
            by_line_.erase(found);
    }
    free_.push_back(n);
}

void LocatedList::assign(const std::vector<LinkSegment*>& located)
{
    items_.clear();
    free_.clear();
    node_of_.clear();
    by_line_.clear();
    for (WidthSet& widths : widths_)
        widths.clear();
    bank_rooms_.clear();
    page_widths_.clear();
    root_ = kNone;
    // insert can only turn this off and erase leaves it alone, so once lost it comes back only
    // here.
    starts_in_order_ = true;
    for (LinkSegment* s : located)
        insert(size(), *s);
}

std::vector<LinkSegment*> LocatedList::segments() const
{
    std::vector<LinkSegment*> list;
    list.reserve(size());
    std::vector<Node> path;
    // An in-order walk with its own stack: go left as far as possible, take the node, then turn to
    // its right subtree.
    for (Node n = root_; n != kNone || !path.empty();) {
        if (n != kNone) {
            path.push_back(n);
            n = items_[n].left;
            continue;
        }
        n = path.back();
        path.pop_back();
        list.push_back(items_[n].segment);
        n = items_[n].right;
    }
    return list;
}

LinkSegment& LocatedList::at(std::size_t place) const
{
    // The place must be below size(): node_at gives kNone otherwise, which is no index into the
    // items. The same holds for start_of and end_of.
    return *items_[node_at(place)].segment;
}

int64_t LocatedList::start_of(std::size_t place) const
{
    return items_[node_at(place)].start;
}

int64_t LocatedList::end_of(std::size_t place) const
{
    return items_[node_at(place)].end;
}

void LocatedList::insert(std::size_t place, LinkSegment& s)
{
    Node above = node_at(place);  // the segment whose slot the new one splits
    // Removed while its old gap is still stored. A new segment at 0x140 to 0x180 between an end of
    // 0x100 and a start of 0x200 turns the gap 0x100 into 0x40 below itself and 0x80 above.
    track_gap(above, false);
    Node left, right;
    split(root_, place, left, right);
    Node n = make(s);
    Node below = last_node(left);
    if (below != kNone) {
        items_[n].gap = items_[n].start - items_[below].end;
        pull(n);
        starts_in_order_ = starts_in_order_ && items_[below].start <= items_[n].start;
    }
    if (above != kNone)
        starts_in_order_ = starts_in_order_ && items_[n].start <= items_[above].start;
    if (right != kNone) {
        set_first_gap(right, items_[first_node(right)].start - items_[n].end);
    }
    root_ = merge(merge(left, n), right);
    // The merged root may still carry a parent from its former position, and rank would climb past
    // the root along it.
    items_[root_].parent = kNone;
    track_gap(n, true);
    track_gap(above, true);
}

void LocatedList::erase(std::size_t place)
{
    // The place must hold a segment. Both its slot and the one above leave the sets, as the two
    // become one.
    Node gone = node_at(place);
    Node above = node_at(place + 1);
    track_gap(gone, false);
    track_gap(above, false);
    Node left, middle, right;
    split(root_, place, left, middle);
    split(middle, 1, middle, right);
    if (right != kNone) {
        Node below = last_node(left);
        // With nothing left below, the next segment becomes the first one and its slot opens;
        // otherwise its gap grows by the erased segment and the gap under that.
        set_first_gap(right, below == kNone
                                 ? kOpen
                                 : items_[first_node(right)].start - items_[below].end);
    }
    root_ = merge(left, right);
    if (root_ != kNone)
        items_[root_].parent = kNone;
    forget(gone);
    track_gap(above, true);
}

// Gives size() for a segment that is not in the list, as place_in_line does when nothing matches.
std::size_t LocatedList::place_of(const LinkSegment& s) const
{
    auto found = node_of_.find(&s);
    return found == node_of_.end() ? size() : rank(found->second);
}

std::size_t LocatedList::place_in_line(uint16_t line, uint16_t position) const
{
    auto found = by_line_.find(line_key(line, position));
    std::size_t first = size();
    if (found != by_line_.end()) {
        // Several segments can share a line and position; the lowest place counts.
        for (Node n : found->second)
            first = std::min(first, rank(n));
    }
    return first;
}

std::size_t LocatedList::first_stack() const
{
    return first_item_in([](const Item& it) { return it.stacks != 0; },
                         [](const Item& it) { return it.segment->placement == PLACE_STACK; });
}

std::size_t LocatedList::first_reaching(int64_t end) const
{
    // Ends need not rise with the places, since a long segment can reach past later ones, so the
    // subtree's furthest end decides where to look.
    return first_item_in([end](const Item& it) { return it.furthest >= end; },
                         [end](const Item& it) { return it.end >= end; });
}

std::size_t LocatedList::first_starting_at(int64_t start) const
{
    return first_item_where([start](const Item& it) { return it.start >= start; });
}

bool LocatedList::all_end_above_zero() const
{
    return root_ == kNone || items_[root_].nearest_end > 0;
}

// The widest slot of the subtree of `n` that the query can take, or at least no narrower.
int64_t LocatedList::widest_of(Node n, const WideQuery& q) const
{
    const Item& it = items_[n];
    int64_t widest = q.in_bank_windows ? it.widest_in_bank_windows : it.widest;
    // Only an upper bound: the widest slot reaching a bank window and the widest aligned one may
    // be different slots. slot_wide therefore tests each candidate itself.
    return q.level == kUnaligned ? widest : std::min(widest, it.widest_aligned[q.level]);
}

bool LocatedList::slot_wide(const Item& it, const WideQuery& q) const
{
    return it.gap >= q.size && aligned_width(it, q.level) >= q.size &&
           (!q.in_bank_windows || reaches_bank_window(it));
}

std::size_t LocatedList::first_wide_from(Node n, std::size_t offset, const WideQuery& q) const
{
    // `offset` is the number of places before this subtree; one that lies wholly below q.from, or
    // has no slot wide enough, is left out.
    if (n == kNone || widest_of(n, q) < q.size || offset + count(n) <= q.from)
        return kNoSlot;
    const Item& it = items_[n];
    std::size_t here = offset + count(it.left);
    if (q.from < here) {
        std::size_t found = first_wide_from(it.left, offset, q);
        if (found != kNoSlot)
            return found;
    }
    if (here >= q.from && slot_wide(it, q))
        return here;
    return first_wide_from(it.right, here + 1, q);
}

// The mirror image of first_wide_from, trying the right subtree first so that the highest place
// wins. It looks at plain widths only, without alignment or bank windows.
std::size_t LocatedList::last_wide_to(Node n, std::size_t offset, std::size_t last,
                                      int64_t size) const
{
    if (n == kNone || items_[n].widest < size || offset > last)
        return kNoSlot;
    const Item& it = items_[n];
    std::size_t here = offset + count(it.left);
    if (last > here) {
        std::size_t found = last_wide_to(it.right, here + 1, last, size);
        if (found != kNoSlot)
            return found;
    }
    if (here <= last && it.gap >= size)
        return here;
    return last_wide_to(it.left, offset, last, size);
}

std::size_t LocatedList::first_wide(std::size_t from, std::size_t last, uint64_t size,
                                    bool in_bank_windows, uint32_t alignment) const
{
    // Limited before the cast, as a size above the signed range would turn negative and fit every
    // gap.
    int64_t wanted = static_cast<int64_t>(std::min<uint64_t>(size, uint64_t(kOpen)));
    std::size_t n = this->size();
    WideQuery query{from, wanted, in_bank_windows, aligned_level(alignment)};
    std::size_t found = from <= last ? first_wide_from(root_, 0, query) : kNoSlot;
    if (found == kNoSlot && from <= last && last >= n)
        found = n;  // the room above the last segment
    // last + 1 stands for no slot: a search from 3 to 5 without success gives 6.
    return found == kNoSlot || found > last ? last + 1 : found;
}

std::size_t LocatedList::last_wide(std::size_t last, uint64_t size) const
{
    int64_t wanted = static_cast<int64_t>(std::min<uint64_t>(size, uint64_t(kOpen)));
    // The room above the last segment is taken without a width test. Below that the search always
    // finds something, as slot 0 is open and as wide as the largest size asked for.
    if (last >= this->size())
        return this->size();
    return last_wide_to(root_, 0, last, wanted);
}
