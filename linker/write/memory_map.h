// The map file's memory maps: space by space, one line per placed segment and reserved area
// in address order, with the gaps, free areas and heap between them marked, then the
// segments that found no place; the groups of each group list; the "CLASS  CODE" list; and
// the two CODE/DATA maps of the overlap mode. Written during location, right after each
// space is placed, when the map is on with its memory maps.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "locate/groups.h"
#include "locate/locator.h"
#include "locate/segments.h"

struct LinkRun;

// Whether the map takes the memory maps, groups and segment detail.
bool map_takes_memory_maps(const LinkRun& run);

// After a space is placed: its memory map, for the spaces that have one of their own.
void map_space(LinkRun& run, int space, const SpaceLayout& layout);

// One group list.
void map_groups(LinkRun& run, const std::list<LinkGroup>& groups);

// The heading of the segment detail.
void map_segment_detail_head(LinkRun& run);

// In the overlap mode, after the shared range is placed.
void map_overlap_listing(LinkRun& run);

// One memory map of `entries`: located ones first in address order, then the others.
// `kind` is 0 CODE, 1 DATA, 2 XDATA or 10 CODE/DATA.
void map_memory(LinkRun& run, int kind, const std::vector<LinkSegment*>& entries);

// The line of one segment, without its marks and line end.
std::string segment_line(const LinkSegment& s);
