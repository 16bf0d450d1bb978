// The location test fixture.
#include "location_fixture.h"

#include <stdexcept>

#include "groups.h"
#include "locator.h"
#include "segments.h"

// An empty vector throws std::out_of_range from at(), so a test cannot pass a record without a
// type.
ObjectRecord as_record(const std::vector<uint8_t>& raw)
{
    ObjectRecord record;
    record.raw = raw;
    record.type = raw.at(0);
    return record;
}

LayoutLink::LayoutLink()
{
    record.codeMax = 0xFFFF;
    record.dataMax = 0xFFFF;
    record.xdataMax = 0xFFFF;
    record.dataOnChipMax = 0x3FF;
}

// The run is built on the first call, after the list heads have been put into the record. Limits,
// ranges and placement lines therefore belong before the first call of this or of module(),
// segments(), group(), locate() or segment(), which all come through here.
LinkRun& LayoutLink::run()
{
    if (!run_) {
        record.codeRanges = ranges_[0].head();
        record.dataRanges = ranges_[1].head();
        record.codeSegList = placement_[0].head();
        record.dataSegList = placement_[1].head();
        record.xdataSegList = placement_[2].head();
        record.linkCodeSegList = placement_[3].head();
        run_ = std::make_unique<LinkRun>(record);
    }
    return *run_;
}

// The reference stays good as more modules are added, since the list holds pointers to them.
LinkModule& LayoutLink::module(const std::string& name)
{
    LinkRun& r = run();
    r.modules.push_back(std::make_unique<LinkModule>());
    r.modules.back()->name = name;
    return *r.modules.back();
}

void LayoutLink::segments(LinkModule& m, const std::vector<SegmentSpec>& specs)
{
    RecordBuilder rec(REC_SEGMENT_DEF);
    // The fixed part of an item: 2 bytes of id, seven single bytes, two 4-byte numbers and the
    // placement byte make 18.
    rec.u8(18);
    for (const SegmentSpec& s : specs) {
        rec.u16(s.id).u8(s.space).u8(s.combine).u8(s.alignment).u8(s.addressing);
        rec.u8(s.in_page).u8(s.flags).u8(0).u32(s.address).u32(s.size).u8(s.placement);
        rec.name(s.name);
    }
    read_segment_record(run(), m, as_record(rec.finish()));
}

void LayoutLink::group(LinkModule& m, const std::string& name, const std::vector<uint16_t>& ids)
{
    RecordBuilder rec(REC_GROUP_DEF);
    rec.u8(3).u8(4).u16(1);
    // The length covers the id count (2 bytes), the name with its length byte, and 2 bytes for
    // each id. A group G1 of two segments gives 2 + 4 + 3 = 9.
    rec.u16(static_cast<unsigned>(name.size() + 2 * ids.size() + 3))
        .u16(static_cast<unsigned>(ids.size()))
        .name(name);
    for (uint16_t id : ids)
        rec.u16(id);
    read_group_record(run(), m, as_record(rec.finish()));
}

void LayoutLink::locate()
{
    locate_all(run());
}

// `nth` counts from 0 and goes down only on a segment whose name matches.
LinkSegment& LayoutLink::segment(const std::string& name, int nth)
{
    for (LinkSegment& s : run().segments) {
        if (s.name == name && nth-- == 0)
            return s;
    }
    throw std::runtime_error("no segment " + name);
}

// `which` is 0 for code, 1 for data, 2 for xdata and 3 for link code, as run() hooks them up. The
// chain links the kept copies, not the caller's entries, so those may go after the call.
void LayoutLink::placement_line(int which, const std::vector<PlacementEntry>& entries)
{
    NodeChain<PlacementEntry> chain;
    for (const PlacementEntry& e : entries) {
        PlacementEntry& kept = entries_.emplace_back(e);
        kept.segmentName = storage.keep(e.segmentName);
        chain.append(kept);
    }
    PlacementLine& line = lines_.emplace_back(PlacementLine{chain.head(), nullptr});
    placement_[which].append(line);
}

void LayoutLink::range(int which, uint32_t start, uint32_t end)
{
    storage.append_range(ranges_[which], start, end);
}
