// Segments and groups. A segment directive makes a descriptor in pass 1 with the attributes it
// names (-1 for those it leaves out); the checks here refuse impossible combinations, fill in
// the defaults of the space and the code and data models, and number the segments in the
// order of their first definition. Pass 2 finds the same descriptors by name and grows their
// sizes again, so both passes give every label the same address. GROUP collects segments of
// one memory space under a name.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct AsmRun;

constexpr int32_t kNotGiven = -1;

struct SegmentDesc {
    std::string name;
    int32_t space = kNotGiven;         // 0 CODE, 1 DATA, 2 XDATA
    int32_t combine = kNotGiven;       // 0 PUBLIC, 1 PRIVATE, 2 COMMON
    int32_t alignment = kNotGiven;     // 0 BIT ... 6 SEGPAGE
    int32_t addressing = kNotGiven;    // 0 none, 1 direct, 2 bit addressable
    int32_t in_page = kNotGiven;       // 0 none, 1 INPARA ... 4 INSEGPAGE
    int32_t placement = 0;             // 0 none, 1 FIRST, 2 LAST, 3 STACK
    int32_t align_exponent = kNotGiven;
    int32_t relocatable = kNotGiven;   // 1 relocatable, 0 absolute (AT)
    uint32_t address = 0;              // start of an absolute segment
    int32_t page_zero = kNotGiven;
    uint32_t size = 0;                 // bytes so far (bits in a bit-addressable segment)
    int32_t segment_id = 0;            // 1, 2, 3 ... in the order of first definition
};

struct GroupDesc {
    std::string name;
    std::vector<uint16_t> members;     // segment ids in the order they were added
    int32_t space = kNotGiven;
};

struct AsmSegmentTable {
    std::vector<std::unique_ptr<SegmentDesc>> list;  // in the order of first definition
    std::unordered_map<std::string, SegmentDesc*> by_name;
    std::deque<GroupDesc> groups;                    // newest group first
    std::unordered_map<std::string, GroupDesc*> group_by_name;     // upper-cased names
    std::unordered_map<int32_t, GroupDesc*> group_of_segment;      // by segment id

    SegmentDesc* find(std::string_view name) const;  // exact letter case
    SegmentDesc* find_by_id(int32_t id) const;
    SegmentDesc* first() const { return list.empty() ? nullptr : list.front().get(); }
};

std::unique_ptr<SegmentDesc> new_segment(std::string_view name);
// Appends a checked, numbered descriptor to the list.
SegmentDesc* append_segment(AsmRun& run, std::unique_ptr<SegmentDesc> desc);
void reset_segment_list(AsmRun& run);
void reset_segment_sizes(AsmRun& run);
void add_segment_size(AsmRun& run, int32_t id, uint32_t count);

// The first attribute a repeated directive gives differently reports message 31.
void check_segment_redefinition(AsmRun& run, const SegmentDesc& fresh, const SegmentDesc& old);
// 1 when the attribute combination is allowed; a bit-addressable DATA segment gets INSEGPAGE.
bool check_segment_attributes(AsmRun& run, SegmentDesc& desc);
void apply_segment_defaults(AsmRun& run, SegmentDesc& desc);
// CODE 0, XDATA 2, DATA 3 when bit addressable else 1; anything else 32.
int segment_symbol_space(const SegmentDesc& desc);

// The name a default segment directive (TEXTSEG ... BSSSEG) opens, from the parameter record.
std::string asm_default_segment_name(AsmRun& run, int token);

void reset_group_list(AsmRun& run);
void new_group(AsmRun& run, std::string_view name);
void add_group_member(AsmRun& run, std::string_view group_name, std::string_view segment_name);
