// Stands in for the C grammar until it exists: reads the unit's tokens to the end of the
// input and closes the unit as the grammar's end-of-unit rule will.
#pragma once

struct CompileRun;

// Clears what the parser's start rule clears before the first token is read.
void reset_parse_state(CompileRun& run);

void parse_unit(CompileRun& run);
