// A generated link for the location benchmark: object modules holding a given number of
// segments of mixed classes, alignments, sizes and placements, and the parameter record that
// links them with the memory maps, a placement line per class, and memory ranges that leave
// reserved areas.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "record_lists.h"
#include "records.h"

enum class FitMode { First, Best, Overlap };

class LinkPlan {
public:
    // Writes the modules into `folder`; the outputs go there too.
    LinkPlan(const std::filesystem::path& folder, int segments, FitMode mode);
    LinkPlan(const LinkPlan&) = delete;
    LinkPlan& operator=(const LinkPlan&) = delete;

    const LinkFileSetStruct& record() const { return record_; }
    std::filesystem::path output() const { return folder_ / "out.hex"; }
    std::filesystem::path map() const { return folder_ / "out.map"; }

private:
    void write_modules(int segments, bool overlap);
    void add_placement_line(int which, const std::vector<std::string>& names);

    std::filesystem::path folder_;
    RecordStorage storage_;
    NodeChain<NameListNode> objects_;
    NodeChain<RangeListNode> code_ranges_, data_ranges_;
    std::deque<PlacementEntry> entries_;
    std::deque<PlacementLine> lines_;
    NodeChain<PlacementLine> placement_[3];
    std::vector<std::string> placed_names_[3];  // named in the placement lines, by class
    LinkFileSetStruct record_{};
};
