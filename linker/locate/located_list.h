// The segments placed in a space so far, in address order, as the gap search needs them: the
// segment at a place, a segment put in at any place, and the gaps between neighbours found
// without walking the list. Slot k is the gap below the segment at place k (slot n the room
// above the last); its width is the start of segment k less the end of segment k - 1, as seen
// from the space being located. Slots 0 and n are always candidates, since their bounds depend
// on the segment's own window. A candidate start is never below the end of the segment under
// its gap nor its top above the start of the one over it, so a gap narrower than the segment
// can never take it: skipping such gaps changes no result.
//
// The list is a tree of the places (each node knows how many segments lie below it and the
// widest gap, the furthest end and the STACK segments among them), so finding, putting in and
// taking out cost logarithmic time; the gaps are also kept in order of width for best fit, and
// for direct DATA and BIT the rooms the bank windows leave in them. Gaps of one width are kept
// in the order of their places, which the segments' starts give (their places are compared
// only when two starts are equal), so that keeping them costs logarithmic time too.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "locate/memory_space.h"
#include "locate/segments.h"

class LocatedList {
public:
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    // `bank_window`: for direct DATA and BIT, their window in a bank (low 16 bits), which tells
    // the gaps where such a segment may go; none for the other spaces. `orders_by_width`: the
    // gaps (and the rooms in the bank windows) are kept in order of width for `by_width` and
    // `by_bank_room`, which only best fit needs.
    LocatedList(int space, uint32_t on_chip_limit, Window bank_window = {},
                bool orders_by_width = true);
    LocatedList(const LocatedList&) = delete;
    LocatedList& operator=(const LocatedList&) = delete;

    // Takes `located`, in address order, as the whole list.
    void assign(const std::vector<LinkSegment*>& located);
    std::vector<LinkSegment*> segments() const;

    std::size_t size() const { return count(root_); }
    bool empty() const { return root_ == kNone; }
    LinkSegment& at(std::size_t place) const;
    // The start and end of the segment at `place` as seen from the space.
    int64_t start_of(std::size_t place) const;
    int64_t end_of(std::size_t place) const;

    void insert(std::size_t place, LinkSegment& s);
    void erase(std::size_t place);

    // The place of `s`, or the size when it is not in the list.
    std::size_t place_of(const LinkSegment& s) const;
    // The first place holding a segment of placement line `line` at `position`, or the size.
    std::size_t place_in_line(uint16_t line, uint16_t position) const;
    // The first place whose segment is a STACK segment, or the size.
    std::size_t first_stack() const;
    // The first place whose segment ends at or after `end`, or the size.
    std::size_t first_reaching(int64_t end) const;
    // Whether the starts rise (or stay) from each place to the next, as the address order
    // has them unless a segment's view of the space sees it elsewhere.
    bool starts_in_order() const { return starts_in_order_; }
    // The first place whose segment starts at or after `start` (the starts in order), or the
    // size.
    std::size_t first_starting_at(int64_t start) const;
    // True when every segment ends above address 0, so that no gap below one can take a
    // segment larger than the gap.
    bool all_end_above_zero() const;
    // The first place whose segment `before` says the segment `s` goes before; `before` must
    // hold from some place on and not below it.
    template <typename Before>
    std::size_t first_place_where(Before before) const;

    // The first slot from `from` up to `last` (both at most the size) whose gap is at least
    // `size` wide, or `last` + 1 when there is none. With `in_bank_windows`, only the slots
    // whose bottom lies in the window of its bank or whose top lies in a higher bank count:
    // in any other a direct DATA or BIT segment has no candidate. With an `alignment` unit,
    // the gap must still be that wide from its bottom raised to a multiple of the largest of
    // 2, 16 and 256 that divides the unit, the least a segment of that alignment is raised.
    std::size_t first_wide(std::size_t from, std::size_t last, uint64_t size,
                           bool in_bank_windows = false, uint32_t alignment = 1) const;
    int64_t bank_window_last() const { return bank_window_.last; }
    const Window& bank_window() const { return bank_window_; }
    // The last slot at most `last` whose gap is at least `size` wide, or `kNoSlot`.
    std::size_t last_wide(std::size_t last, uint64_t size) const;
    // Calls `visit`(slot, width) for the slots between two segments (1 to n - 1) whose gap is
    // at least `size` wide, the narrowest first and, among gaps of one width, the lowest first,
    // until it answers false. With an `alignment` unit and a `size` of at least 1, the width
    // is the one from the gap's bottom raised as for `first_wide`, which is what must be at
    // least `size` and what orders them. Only for a list made `orders_by_width`.
    template <typename Visit>
    void by_width(uint64_t size, Visit visit, uint32_t alignment = 1) const;
    // The unit to which `by_width` raises the gaps' bottoms for `size` and `alignment` (1 when
    // it raises none): a candidate start lies at most `alignment` less this above it.
    static int64_t width_unit(uint64_t size, uint32_t alignment);

    // What a search by width looks at: the gaps at least `size` wide, as `by_width` sees them
    // for `alignment`, in the slots `first` to `last` only. With `page`, for a segment that must
    // not cross a boundary of `page` bytes, a gap's width is instead the wider of its part up
    // to the first boundary above its bottom and its part above that boundary: a segment that
    // fits the gap fits one of them, and stands in the first or at that boundary.
    struct WidthQuery {
        uint64_t size = 0;
        uint32_t alignment = 1;
        uint32_t page = 0;
        std::size_t first = 0;
        std::size_t last = kNoSlot;
    };
    // As `by_width`, for the query's gaps; the gaps outside its slots are passed over a width
    // at a time, so they cost no more than the widths they have.
    template <typename Visit>
    void by_width(const WidthQuery& query, Visit visit) const;
    // For a list made with a bank window: calls `visit`(slot, which, room) for the rooms of the
    // slots between two segments that are at least `size` wide, the narrowest first and, among
    // rooms of one width, by slot and then by `which`, until it answers false. A slot has up to
    // two rooms: 0, in the window of the bank of its bottom, from its bottom (raised into the
    // window) to its top or the window's end; 1, when its top lies in a higher bank, from the
    // window's start in that bank to the top or the window's end.
    template <typename Visit>
    void by_bank_room(uint64_t size, std::size_t first, Visit visit) const;

private:
    using Node = int32_t;
    static constexpr Node kNone = -1;
    // The alignment units whose gaps the tree keeps apart: a gap between two segments is
    // narrower for a segment that must start at such a multiple when the lower one ends
    // between two, and many such gaps would otherwise be tried and fail one by one.
    static constexpr std::array<int64_t, 3> kAlignedUnits{2, 16, 256};
    static constexpr int kUnaligned = -1;

    struct Item {
        LinkSegment* segment;
        int64_t start, end;
        int64_t gap;  // the width of the slot below it
        uint32_t priority;
        bool lined = false;  // in a placement line when put in: `line_key` holds its place there
        uint32_t line_key = 0;
        Node left = kNone, right = kNone, parent = kNone;
        std::size_t count = 1;
        int64_t widest = 0, furthest = 0, nearest_end = 0;  // over the subtree
        int64_t widest_in_bank_windows = 0;                 // of the slots that reach one
        std::array<int64_t, kAlignedUnits.size()> widest_aligned{};  // from a raised bottom
        std::size_t stacks = 0;                 // STACK segments in the subtree
    };

    // Gaps ordered by width, then by place.
    struct WidthOrder {
        const LocatedList* list;
        bool operator()(const std::pair<int64_t, Node>& a, const std::pair<int64_t, Node>& b) const
        {
            if (a.first != b.first)
                return a.first < b.first;
            return list->place_before(a.second, b.second);
        }
    };

    // A room of a slot in a bank window: its width, the slot's node and which room it is.
    struct BankRoom {
        int64_t width;
        Node node;
        int which;
    };
    // Rooms ordered by width, then by place, then by which.
    struct RoomOrder {
        const LocatedList* list;
        bool operator()(const BankRoom& a, const BankRoom& b) const
        {
            if (a.width != b.width)
                return a.width < b.width;
            if (a.node != b.node)
                return list->place_before(a.node, b.node);
            return a.which < b.which;
        }
    };

    std::size_t count(Node n) const { return n == kNone ? 0 : items_[n].count; }
    // The first place whose item `holds` answers true for; it must hold from some place on.
    template <typename Holds>
    std::size_t first_item_where(Holds holds) const;
    // The first place whose item `is` answers true for, found through the subtrees that
    // `holds_one` says hold such an item; the size when there is none.
    template <typename HoldsOne, typename Is>
    std::size_t first_item_in(HoldsOne holds_one, Is is) const;
    void pull(Node n);
    Node merge(Node a, Node b);
    void split(Node n, std::size_t left_count, Node& left, Node& right);
    Node node_at(std::size_t place) const;
    std::size_t rank(Node n) const;  // the place of a node; -1 as a size_t for kNone
    // Whether node `a` stands before node `b`: by their starts, and by their places where the
    // starts are equal.
    bool place_before(Node a, Node b) const;
    // The rooms the bank window leaves in the slot below `it` (width -1: no such room).
    std::array<int64_t, 2> bank_rooms(const Item& it) const;
    // The width of the slot below `it` for a segment kept within pages of `page` bytes.
    static int64_t page_width(const Item& it, int64_t page);
    // The gaps in order of their width within pages of `page` bytes, made on first use.
    const std::set<std::pair<int64_t, Node>, WidthOrder>& page_widths(uint32_t page) const;
    // The node of an ordered entry, the entry's key with another node (the first entry of that
    // width at or after the node), and the key of the next width.
    static Node node_of_key(const std::pair<int64_t, Node>& gap) { return gap.second; }
    static Node node_of_key(const BankRoom& room) { return room.node; }
    static std::pair<int64_t, Node> with_node(const std::pair<int64_t, Node>& gap, Node n)
    {
        return {gap.first, n};
    }
    static BankRoom with_node(const BankRoom& room, Node n) { return {room.width, n, -1}; }
    static std::pair<int64_t, Node> next_width(const std::pair<int64_t, Node>& gap)
    {
        return {gap.first + 1, kNone};
    }
    static BankRoom next_width(const BankRoom& room) { return {room.width + 1, kNone, -1}; }
    // Visits the entries of `ordered` from `from` on whose node lies in the slots `first` to
    // `last`, passing over the others a key at a time.
    template <typename Set, typename Key, typename Visit>
    void visit_in_slots(const Set& ordered, Key from, std::size_t first, std::size_t last,
                        Visit visit) const;
    Node first_node(Node n) const;
    Node last_node(Node n) const;
    void set_first_gap(Node tree, int64_t gap);
    void track_gap(Node n, bool add);
    Node make(LinkSegment& s);
    void forget(Node n);
    bool reaches_bank_window(const Item& it) const;
    static int aligned_level(uint32_t alignment);
    static int64_t aligned_width(const Item& it, int level);
    struct WideQuery {
        std::size_t from;
        int64_t size;
        bool in_bank_windows;
        int level;  // an index into kAlignedUnits, or kUnaligned
    };
    int64_t widest_of(Node n, const WideQuery& q) const;
    bool slot_wide(const Item& it, const WideQuery& q) const;
    std::size_t first_wide_from(Node n, std::size_t offset, const WideQuery& q) const;
    std::size_t last_wide_to(Node n, std::size_t offset, std::size_t last, int64_t size) const;

    int space_;
    uint32_t on_chip_limit_;
    Window bank_window_;
    std::vector<Item> items_;
    std::vector<Node> free_;
    Node root_ = kNone;
    uint32_t seed_ = 0x9E3779B9u;
    std::unordered_map<const LinkSegment*, Node> node_of_;
    std::unordered_map<uint32_t, std::vector<Node>> by_line_;  // line and position as one key
    using WidthSet = std::set<std::pair<int64_t, Node>, WidthOrder>;
    // The gaps between two segments in order of width, and of width from a bottom raised to
    // each of kAlignedUnits: the set of level l is at l + 1.
    std::vector<WidthSet> widths_;  // only the gaps a segment could take: 0 or more wide, and
                                    // 1 or more from a raised bottom
    std::set<BankRoom, RoomOrder> bank_rooms_;  // only for a list made with a bank window
    // The gaps by their width within pages, for each page size a search has asked for: made
    // on the first search, which may only read the list, and kept as the list changes.
    mutable std::map<uint32_t, WidthSet> page_widths_;
    bool orders_by_width_;
    bool starts_in_order_ = true;
};

template <typename Holds>
std::size_t LocatedList::first_item_where(Holds holds) const
{
    std::size_t offset = 0, found = size();
    for (Node n = root_; n != kNone;) {
        const Item& it = items_[n];
        if (holds(it)) {
            found = offset + count(it.left);
            n = it.left;
        } else {
            offset += count(it.left) + 1;
            n = it.right;
        }
    }
    return found;
}

template <typename HoldsOne, typename Is>
std::size_t LocatedList::first_item_in(HoldsOne holds_one, Is is) const
{
    std::size_t offset = 0;
    for (Node n = root_; n != kNone && holds_one(items_[n]);) {
        const Item& it = items_[n];
        if (it.left != kNone && holds_one(items_[it.left])) {
            n = it.left;
        } else if (is(it)) {
            return offset + count(it.left);
        } else {
            offset += count(it.left) + 1;
            n = it.right;
        }
    }
    return size();
}

template <typename Before>
std::size_t LocatedList::first_place_where(Before before) const
{
    return first_item_where([&](const Item& it) { return before(*it.segment); });
}

template <typename Visit>
void LocatedList::by_width(uint64_t size, Visit visit, uint32_t alignment) const
{
    by_width(WidthQuery{size, alignment}, visit);
}

template <typename Visit>
void LocatedList::by_width(const WidthQuery& query, Visit visit) const
{
    int64_t wanted = static_cast<int64_t>(std::min<uint64_t>(query.size, uint64_t(INT64_MAX)));
    int level = wanted >= 1 ? aligned_level(query.alignment) : kUnaligned;
    const WidthSet& widths =
        query.page ? page_widths(query.page) : widths_[std::size_t(level + 1)];
    visit_in_slots(widths, std::pair<int64_t, Node>{wanted, kNone}, query.first, query.last,
                   [&](const std::pair<int64_t, Node>& gap, std::size_t k) {
                       return visit(k, gap.first);
                   });
}

template <typename Visit>
void LocatedList::by_bank_room(uint64_t size, std::size_t first, Visit visit) const
{
    int64_t wanted = static_cast<int64_t>(std::min<uint64_t>(size, uint64_t(INT64_MAX)));
    visit_in_slots(bank_rooms_, BankRoom{wanted, kNone, -1}, first, kNoSlot,
                   [&](const BankRoom& room, std::size_t k) {
                       return visit(k, room.which, room.width);
                   });
}

template <typename Set, typename Key, typename Visit>
void LocatedList::visit_in_slots(const Set& ordered, Key from, std::size_t first,
                                 std::size_t last, Visit visit) const
{
    Node first_node = first < size() ? node_at(first) : kNone;
    for (auto it = ordered.lower_bound(from); it != ordered.end();) {
        std::size_t k = rank(node_of_key(*it));
        if (k < first) {  // on to the first slot in range of this width
            if (first_node == kNone)
                return;
            it = ordered.lower_bound(with_node(*it, first_node));
            continue;
        }
        if (k > last) {  // on to the next width
            it = ordered.lower_bound(next_width(*it));
            continue;
        }
        if (!visit(*it, k))
            return;
        ++it;
    }
}
