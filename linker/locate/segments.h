// The link's segments: one per segment item of every module, in reading order, plus the
// reserved areas of the memory maps and the "?LINK" segments of the link-address list. Partial
// segments of one name are later combined into their first part (the master); every reference
// to a module's segment goes through `segment_address`, which knows about masters and link
// segments.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "resolve/flat_map.h"
#include "read/modules.h"
#include "object_record.h"

struct LinkRun;

// Where a segment is placed: its space and, for DATA, how it is addressed. BIT segments are
// sized and addressed in bits.
enum EffectiveSpace : uint8_t {
    EFF_CODE = 0,
    EFF_DATA_DIRECT = 1,  // directly addressable DATA: the low 1024 bytes of a bank
    EFF_XDATA = 2,
    EFF_BIT = 3,          // bit-addressable DATA, in bits 256 to 511 of a bank
    EFF_DATA = 5,         // DATA that is not directly addressable
};

// The whole 24-bit address space; no size grows beyond it, so ends never overflow.
constexpr uint32_t kAddressSpaceSize = 0x1000000;

constexpr uint16_t kNoPlace = 0xFFFF;        // no placement line or position in line
constexpr uint16_t kLinkSegmentId = 0xFFFF;  // the segment id of "?LINK" segments

enum class SegmentKind {
    Module,    // defined by a module
    Reserved,  // "@RESERVED_AREA": a gap of a memory map
    Link,      // "%s?LINK": where a CODE segment is addressed from DATA
};

enum GroupMark : uint8_t { GROUP_NONE = 0, GROUP_MEMBER = 1, GROUP_OVERLAP = 4 };

struct LinkSegment {
    std::string name;
    SegmentKind kind = SegmentKind::Module;
    uint16_t id = 0;
    uint8_t space = 0;       // segment space: 0 CODE, 1 DATA, 2 XDATA
    uint8_t effective = 0;   // EffectiveSpace
    uint8_t combine = 0;     // 0 PUBLIC, 1 PRIVATE, 2 COMMON
    uint8_t alignment = 0;   // 0 BIT ... 6 SEGPAGE
    uint8_t addressing = 0;  // 0 none, 1 direct, 2 bit addressable
    uint8_t in_page = 0;     // 0 none, else the alignment code of the boundary unit (3 to 6)
    uint8_t placement = 0;   // 0 none, 1 FIRST, 2 LAST, 3 STACK
    uint8_t flags = 0;       // bit 0 relocatable, bit 1 PAGEZERO
    // The AT address of an absolute segment, the located address once placed, or, for a part
    // combined into another, its offset within that segment.
    uint32_t address = 0;
    uint32_t size = 0;
    uint16_t line = kNoPlace;      // placement list line
    uint16_t position = kNoPlace;  // position in that line
    bool warned = false;           // an overlap warning named it
    bool located = false;
    uint8_t group_mark = GROUP_NONE;
    LinkSegment* link_segment = nullptr;  // its "?LINK" segment
    LinkSegment* master = nullptr;        // the segment it was combined into
    const LinkModule* module = nullptr;   // none for reserved areas

    bool relocatable() const { return flags & 0x01; }
    bool pagezero() const { return flags & 0x02; }
    bool is_bit() const { return effective == EFF_BIT; }
    bool is_private() const { return combine == 1; }
    bool is_real() const { return kind == SegmentKind::Module; }
    // Whether it takes part in a location step: not combined into another, not empty.
    bool takes_part() const { return !master && size != 0; }
    uint64_t end() const { return uint64_t{address} + size; }
};

// The boundary unit of an alignment (or in-page) code, in bits for a bit-addressable segment
// and in bytes otherwise.
uint32_t alignment_unit(unsigned code, unsigned addressing);

// All segments in list order. A deque keeps every segment in place while the list grows at
// either end, so segments, groups and modules can point at them.
class SegmentTable {
public:
    using iterator = std::deque<LinkSegment>::iterator;

    LinkSegment& append(LinkSegment segment);
    LinkSegment& prepend(LinkSegment segment);

    iterator begin() { return list_.begin(); }
    iterator end() { return list_.end(); }
    bool empty() const { return list_.empty(); }
    std::size_t size() const { return list_.size(); }

    // The first segment of `module` with `id`, or none.
    LinkSegment* find(const LinkModule* module, uint16_t id) const;
    // The first non-PRIVATE segment named `name` in list order, or none.
    LinkSegment* find_shared(const std::string& name) const;

private:
    struct ModuleId {
        const LinkModule* module;
        uint16_t id;
        bool operator==(const ModuleId&) const = default;
    };
    struct ModuleIdHash {
        uint64_t operator()(const ModuleId& key) const
        {
            return mix_bits(reinterpret_cast<uintptr_t>(key.module) ^ uint64_t{key.id} << 48);
        }
    };

    void index(LinkSegment& segment, bool at_head);

    std::deque<LinkSegment> list_;
    FlatMap<ModuleId, LinkSegment*, ModuleIdHash> by_id_;
    std::unordered_map<std::string, LinkSegment*> shared_by_name_;
};

// Pass 1: appends a segment for each item of a segment definition record.
void read_segment_record(LinkRun& run, LinkModule& module, const ObjectRecord& record);

// How `segment_address` looks a segment up.
struct SegmentLookup {
    const char* symbol_name = nullptr;  // a public named like a combined part means the whole
    bool use_link = false;              // take the "?LINK" segment's address where there is one
    bool exact = false;                 // report the part itself, not its master
};

// Where segment `id` of `module` lies: its address (the master's address plus the part's
// offset for a combined part, the link segment's with `use_link`), with the segment record
// the lookup settled on in `found`. An unknown id is error 10 and gives nothing.
std::optional<uint32_t> segment_address(LinkRun& run, const LinkModule& module, uint16_t id,
                                        const SegmentLookup& how, LinkSegment** found = nullptr);

// After location: every combined part takes its master's located flag.
void mark_combined_located(LinkRun& run);

// After location: each public of a segment becomes an address.
void relocate_publics(LinkRun& run);
