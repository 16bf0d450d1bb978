// The map file's memory maps: space by space, one line per placed segment and reserved area
// in address order, with the gaps, free areas and heap between them marked, then the
// segments that found no place; the groups of each group list; the "CLASS  CODE" list; and
// the two CODE/DATA maps of the overlap mode. Written after location from the layouts it
// left, when the map is on with its memory maps.
#pragma once

#include <string>

#include "locate/locator.h"
#include "locate/segments.h"

struct LinkRun;

// The groups, the heading of the segment detail and the maps of the spaces, in the order the
// map has always shown them: in the overlap mode the groups come last, after the CODE/DATA
// maps.
void write_memory_maps(LinkRun& run, const LocationLayouts& layouts);

// The line of one segment, without its marks and line end.
std::string segment_line(const LinkSegment& s);
