// The end of a unit's declarations.
#pragma once

struct CompileRun;

// The file-level objects declared before their structure or union was completed take their
// size and storage before the module is written; one whose type is still incomplete is 244
// " zero %s type size" unless it is extern, an array, used or initialized (the use or the
// initializer has been refused).
void settle_file_objects(CompileRun& run);

// Frees every list of declarations, reporting what only the end of the unit can tell
// (unused statics, enumerations never defined). Each list is detached from the run
// before it is walked, and a message raised meanwhile does not unwind, so a fatal stop
// during the freeing cannot bring the freeing back to a list it is halfway through.
void free_all_records(CompileRun& run);
