// A link set up in memory for the segment and location tests: modules whose segment and group
// records are read as pass 1 and pass 2 would read them, then located.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "module_builder.h"
#include "record_lists.h"
#include "run.h"

// Not a test fixture itself, so that a table of cases can make one per row.
class LayoutLink {
public:
    LayoutLink();
    LayoutLink(const LayoutLink&) = delete;
    LayoutLink& operator=(const LayoutLink&) = delete;

    // The run; made when first asked for, so that a test sets `record` up before.
    LinkRun& run();
    LinkModule& module(const std::string& name);
    void segments(LinkModule& m, const std::vector<SegmentSpec>& specs);
    void group(LinkModule& m, const std::string& name, const std::vector<uint16_t>& ids);
    void locate();

    // The `nth` segment named `name`, in list order.
    LinkSegment& segment(const std::string& name, int nth = 0);
    std::vector<std::string> kept() { return run().report.kept_messages(); }

    // One placement line per call, in the list `which` (0 CODE, 1 DATA, 2 XDATA, 3 link).
    void placement_line(int which, const std::vector<PlacementEntry>& entries);
    void range(int which, uint32_t start, uint32_t end);  // 0 CODE map, 1 DATA map

    LinkFileSetStruct record{};
    RecordStorage storage;

private:
    std::unique_ptr<LinkRun> run_;
    std::deque<PlacementEntry> entries_;
    std::deque<PlacementLine> lines_;
    std::array<NodeChain<PlacementLine>, 4> placement_;
    std::array<NodeChain<RangeListNode>, 2> ranges_;
};

// The same as a test fixture.
class LocationTest : public ::testing::Test, public LayoutLink {};

ObjectRecord as_record(const std::vector<uint8_t>& raw);
