// The end of a unit's declarations.
#pragma once

struct CompileRun;

// Frees every list of declarations, reporting what only the end of the unit can tell
// (unused statics, zero-sized objects, undefined tags). Each list is detached from the run
// before it is walked, and a message raised meanwhile does not unwind, so a fatal stop
// during the freeing cannot bring the freeing back to a list it is halfway through.
void free_all_records(CompileRun& run);
