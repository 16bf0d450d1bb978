// Segment blocks: the SEGMENT line and the nine default segment directives with their
// attributes, the opening of the segment (new in pass 1, found again in pass 2), ENDS with its
// size check, and the close.
#pragma once

struct AsmRun;

void segment_named(AsmRun& run);
void default_segment_named(AsmRun& run, int token);
void set_segment_space(AsmRun& run, int space);
void set_segment_attribute(AsmRun& run, int token);
void segment_at(AsmRun& run);
void segment_align(AsmRun& run);
void segment_open(AsmRun& run);
void ends_line(AsmRun& run, bool named);
void segment_close(AsmRun& run);
