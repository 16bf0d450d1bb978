// The location test fixture.
#include "location_fixture.h"

#include <stdexcept>

#include "locate/groups.h"
#include "locate/locator.h"
#include "locate/segments.h"
#include "test_modules.h"

// The raw bytes stay whole, type byte included. An empty vector makes at(0) throw instead of
// giving a record without a type.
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

LinkRun& LayoutLink::run()
{
    // The list heads are taken over once, when the run is made. module() and segments() make it
    // too, so a test must add its ranges and placement lines, and set its maxima and flags, before
    // it calls them.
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

LinkModule& LayoutLink::module(const std::string& name)
{
    LinkRun& r = run();
    r.modules.push_back(std::make_unique<LinkModule>());
    // The vector holds pointers, so the reference returned here stays valid when later calls add
    // more modules.
    r.modules.back()->name = name;
    return *r.modules.back();
}

namespace {

// The first record of `type` of the module `builder` makes, laid out as the assembler writes it.
ObjectRecord record_of_type(const ModuleBuilder& builder, uint8_t type)
{
    std::vector<uint8_t> bytes = builder.bytes();
    for (std::size_t at : record_offsets(bytes)) {
        if (bytes[at] == type) {
            // A record is its type byte, two length bytes with the low one first, and as many
            // bytes as they say. Length bytes 05 and 01 give 105h, so the record spans 108h bytes.
            std::size_t end = at + 3 + (bytes[at + 1] | bytes[at + 2] << 8);
            return as_record(std::vector<uint8_t>(bytes.begin() + long(at),
                                                  bytes.begin() + long(end)));
        }
    }
    throw std::runtime_error("the module holds no record of that type");
}

}  // namespace

void LayoutLink::segments(LinkModule& m, const std::vector<SegmentSpec>& specs)
{
    ModuleBuilder builder(m.name);
    for (const SegmentSpec& s : specs)
        builder.segment(s);
    read_segment_record(run(), m, record_of_type(builder, REC_SEGMENT_DEF));
}

void LayoutLink::group(LinkModule& m, const std::string& name, const std::vector<uint16_t>& ids)
{
    ModuleBuilder builder(m.name);
    builder.group(name, ids);
    read_group_record(run(), m, record_of_type(builder, REC_GROUP_DEF));
}

void LayoutLink::locate()
{
    locate_all(run());
}

LinkSegment& LayoutLink::segment(const std::string& name, int nth)
{
    for (LinkSegment& s : run().segments) {
        // The count goes down only on a segment whose name matches, since && stops before it
        // otherwise. With nth 1 the first match is passed over and the second returned.
        if (s.name == name && nth-- == 0)
            return s;
    }
    throw std::runtime_error("no segment " + name);
}

void LayoutLink::placement_line(int which, const std::vector<PlacementEntry>& entries)
{
    NodeChain<PlacementEntry> chain;
    for (const PlacementEntry& e : entries) {
        // The chain links these copies, not the caller's entries. A deque keeps its elements in
        // place as it grows at the end, so links into earlier lines stay valid.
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
