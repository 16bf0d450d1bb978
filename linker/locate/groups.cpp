// Group records, group membership and the groups the linker makes itself.
#include "locate/groups.h"

#include "locate/memory_space.h"
#include "object_format.h"
#include "object_format/segment_records.h"
#include "read/record_view.h"
#include "run.h"
#include "write/text_format.h"

// Gathers segments into groups, from group definition records and by the linker's own choice, and
// checks that the members can share one bank. Everything goes through add_to_group, which marks
// the segment, then has check_bank settle the group's bank or add up its size. The mark on the
// segment is the state all paths share: a marked segment joins no other group, so the order in
// which groups are made decides who gets it. Named groups are found by name and space, so a later
// record can add to an existing group.
LinkGroup* GroupLists::find(const std::string& name, int space)
{
    auto it = named_.find({name, slot(space)});
    return it == named_.end() ? nullptr : it->second;
}

// The pointers in named_ and the returned reference stay valid because a std::list never moves its
// elements. With leading banks 0, 2 and 5, a group of bank 2 lands between the 2 and the 5; one of
// unknown bank (-1) goes to the front.
LinkGroup& GroupLists::insert(LinkGroup group)
{
    std::list<LinkGroup>& list = lists_[slot(group.space)];
    auto at = list.begin();
    if (!list.empty() && list.front().bank != kUnknownBank && list.front().bank <= group.bank) {
        while (at != list.end() && at->bank != kUnknownBank && at->bank <= group.bank)
            ++at;
    }
    LinkGroup& added = *list.insert(at, std::move(group));
    // An entry already there is left alone, so find keeps giving the first group of that name in a
    // space.
    if (added.named)
        named_.try_emplace({added.name, slot(added.space)}, &added);
    return added;
}

namespace {

void discard(LinkRun& run, LinkGroup& group, const std::string& why)
{
    group.discarded = true;
    run.report.error(ERR_GROUP, format_text("Group '%s' discarded. %s", group.name.c_str(),
                                            why.c_str()));
}

void check_bank(LinkRun& run, LinkGroup& group, const LinkSegment& s)
{
    // Done before the address is looked at, so that bank 0 is already fixed: a PAGEZERO segment
    // located at 0x10000 then fails the comparison below, even as first member.
    if (s.pagezero()) {
        if (group.bank == kUnknownBank || group.bank == 0)
            group.bank = 0;
        else if (group.named)
            discard(run, group,
                    format_text("Segment '%s' can not belong to group.", s.name.c_str()));
    }
    if (group.discarded)
        return;
    if (s.located) {
        int first = static_cast<int>(bank_of(s.address));
        // The bank of its last byte: a segment that ends right at a bank's end is inside it.
        int last = static_cast<int>(bank_of(s.size ? s.end() - 1 : s.address));
        if (group.bank == kUnknownBank)
            group.bank = first;
        // A segment across two banks can share a bank with nothing, even as the first member.
        if ((first != group.bank || last != group.bank) && group.named)
            discard(run, group,
                    format_text("Segment '%s' can not belong to group.", s.name.c_str()));
    } else {
        // Two members of 0x8000 bytes make 0x10000, which is already too much. Located members are
        // not counted.
        group.size += s.size;
        if (group.size >= kGroupSizeLimit && group.named)
            discard(run, group, "Size exceed 64K.");
    }
}

}  // namespace

void add_to_group(LinkRun& run, LinkGroup& group, LinkSegment& segment, uint8_t mark)
{
    // Combined segments share the mark of their master, so two parts of one master in a record
    // count as the same segment grouped twice.
    LinkSegment& s = segment.master ? *segment.master : segment;
    if (s.group_mark != GROUP_NONE) {
        if (group.named)
            run.report.warning(WARN_NAMED_14, "Can not group twice segment", s.name);
        return;
    }
    s.group_mark = mark;
    if (group.members.empty())
        group.space = s.space;
    if (!group.discarded)  // a discarded group still takes its members, unchecked
        check_bank(run, group, s);
    group.members.push_back(&s);
}

namespace {

void enter_group(LinkRun& run, const LinkModule& module, const GroupEntry& entry)
{
    // Built on its own first, because the space that find needs is known only from the first
    // member.
    LinkGroup group;
    group.name = entry.name;
    group.named = true;
    for (uint16_t id : entry.members) {
        LinkSegment* member = nullptr;
        if (segment_address(run, module, id, SegmentLookup{}, &member))
            add_to_group(run, group, *member);
    }
    if (group.discarded)
        return;
    if (LinkGroup* existing = run.groups.find(group.name, group.space)) {
        for (LinkSegment* member : group.members) {
            // The mark comes from the temporary group; left in place, it would make add_to_group
            // warn and skip the member.
            member->group_mark = GROUP_NONE;
            add_to_group(run, *existing, *member);
        }
        return;
    }
    run.groups.insert(std::move(group));
}

}  // namespace

void read_group_record(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    RecordView view(run.report, module, record);
    ByteCursor head_cursor = view.cursor();
    GroupRecordHead head = GroupRecordHead::decode(head_cursor);
    if (!view.inside(head_cursor))
        return;
    std::size_t offset = head.first_entry();
    // Stops at the announced count or at the end of the body, whichever comes first. An entry that
    // can't be read ends the record, but groups entered before it stay.
    for (unsigned g = 0; g < head.count && offset < view.body().size(); ++g) {
        ByteCursor length_field = view.cursor(offset);
        std::size_t length = GroupEntry::entry_size(length_field);
        if (!view.inside(length_field))
            return;
        std::optional<std::span<const uint8_t>> item = view.sized_item(offset, length);
        if (!item)
            return;
        std::optional<GroupEntry> entry = GroupEntry::decode(*item, head.entry_fixed);
        if (!entry) {
            view.report_overrun();
            return;
        }
        enter_group(run, module, *entry);
        offset += length;
    }
}

// Takes only unmarked segments, so it has to run after the group records: run earlier, it would
// claim segments that a named group lists.
void make_pagezero_groups(LinkRun& run)
{
    std::array<LinkGroup, 3> classes;  // CODE, XDATA, the DATA spaces
    for (LinkSegment& s : run.segments) {
        if (!s.pagezero() || !s.takes_part() || s.group_mark != GROUP_NONE)
            continue;
        std::size_t c = s.effective == EFF_CODE ? 0 : s.effective == EFF_XDATA ? 1 : 2;
        add_to_group(run, classes[c], s);
    }
    for (LinkGroup& group : classes) {
        if (!group.members.empty())
            run.groups.insert(std::move(group));
    }
}

// The group is returned, not put into run.groups. Its members are marked all the same, so no later
// group takes them.
LinkGroup make_overlap_group(LinkRun& run, OverlapGroupKind kind)
{
    LinkGroup group;
    for (LinkSegment& s : run.segments) {
        if (!s.is_real() || !s.takes_part() || s.group_mark != GROUP_NONE)
            continue;
        bool member = kind == OverlapGroupKind::Data
                          ? s.space == SPACE_DATA &&
                                (s.effective == EFF_BIT || s.effective == EFF_DATA_DIRECT ||
                                 (s.effective == EFF_DATA && s.placement == PLACE_FIRST))
                          : s.space == SPACE_CODE && s.addressing == ADDRESSING_NONE;
        if (member)
            add_to_group(run, group, s, GROUP_OVERLAP);
    }
    return group;
}
