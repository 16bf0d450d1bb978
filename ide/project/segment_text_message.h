// The one message the segment location and attribute lists give when their text does not
// follow its syntax.
#pragma once

inline constexpr char kInvalidSegmentText[] = "Invalid input data!Please, try again.";
