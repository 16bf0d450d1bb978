// Location: after pass 4 every relocatable segment gets its address. The partial segments are
// combined, the host's attributes and placement lists applied, the gaps of the memory maps
// reserved; then the groups are placed bank by bank, and the remaining segments space by
// space (XDATA, BIT, direct DATA, DATA, CODE), each into the gaps left between what is
// placed already. Nothing here stops the run: a segment without a place is error 7 and stays
// unlocated.
#pragma once

#include <vector>

#include "locate/gap_search.h"
#include "locate/groups.h"
#include "locate/segments.h"

struct LinkRun;

// What one space's location step leaves for its memory map: its segments as they stood right
// after the step, the placed ones in address order, then those it could not place (or took
// out as covered by another). They are copies, since a later space's step may still mark a
// segment of this one as overlapping, and the map shows each space as it was placed.
struct SpaceLayout {
    int space = 0;  // the effective space, or the overlap mode's shared range
    std::vector<LinkSegment> located;
    std::vector<LinkSegment> not_located;
};

// What location leaves for the memory maps: the layout of each space in the order the spaces
// were placed, and whether CODE and DATA shared one range.
struct LocationLayouts {
    bool overlapped = false;
    std::vector<SpaceLayout> spaces;
};

LocationLayouts locate_all(LinkRun& run);

// Places the segments of `space` (an effective space, or the overlap mode's shared range)
// that are in no group.
SpaceLayout locate_space(LinkRun& run, int space);

// Places the members of a group in one bank: its own, or the first that has room.
void locate_group(LinkRun& run, LinkGroup& group, int space);

// Reports what is wrong with where `s` stands (or that it stands nowhere); false when it is
// not located, or stands outside its window and is therefore no longer located.
bool check_placement(LinkRun& run, LinkSegment& s);
