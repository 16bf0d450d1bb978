// Segment groups: segments that must share one 64 KB bank. Modules name groups in their group
// records; the linker makes unnamed ones itself for PAGEZERO segments (bank 0) and, in the
// overlap mode, for the CODE and the DATA segments. There is one list of groups per segment
// space, kept with the groups whose bank is known in rising bank order after the ones whose
// bank is not.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "object_record.h"
#include "locate/segments.h"

struct LinkRun;

constexpr int kUnknownBank = -1;
// A group holds less than one bank.
constexpr uint64_t kGroupSizeLimit = 0x10000;

struct LinkGroup {
    std::string name;
    bool named = false;                // from a group record; the linker's own have none
    uint8_t space = 1;                 // the segment space of its first member
    std::vector<LinkSegment*> members;
    bool located = false;
    bool discarded = false;
    int bank = kUnknownBank;           // the bank all members must share
    uint64_t size = 0;                 // of the members that are not located
};

class GroupLists {
public:
    // The list of a segment space (0 CODE, 1 DATA, 2 XDATA); other spaces share DATA's.
    std::list<LinkGroup>& of_space(int space) { return lists_[slot(space)]; }

    // The named group `name` of `space`, or none.
    LinkGroup* find(const std::string& name, int space);

    // Puts a group into the list of its space: before the first group when that one's bank is
    // unknown or higher, else after the leading groups of known banks not higher than its own.
    LinkGroup& insert(LinkGroup group);

private:
    static std::size_t slot(int space) { return space >= 0 && space <= 2 ? space : 1; }

    std::array<std::list<LinkGroup>, 3> lists_;
    std::map<std::pair<std::string, std::size_t>, LinkGroup*> named_;
};

// Pass 2: the groups of a group definition record. A member id the module does not define is
// error 10 and is left out.
void read_group_record(LinkRun& run, LinkModule& module, const ObjectRecord& record);

// Adds a segment (its master, when it was combined) to a group, checking that the group still
// fits one bank; a named group that cannot is discarded with error 19.
void add_to_group(LinkRun& run, LinkGroup& group, LinkSegment& segment,
                  uint8_t mark = GROUP_MEMBER);

// The unnamed bank-0 groups of the PAGEZERO segments that are in no group: one for CODE, one
// for XDATA, one for the DATA spaces.
void make_pagezero_groups(LinkRun& run);

enum class OverlapGroupKind { Data, Code };

// The overlap mode's unnamed group of DATA segments (bit-addressable, directly addressable,
// and FIRST ones) or of CODE segments, marked as overlap members.
LinkGroup make_overlap_group(LinkRun& run, OverlapGroupKind kind);
