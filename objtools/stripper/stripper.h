// The stripping: decides from the first module header whether the file holds an absolute or a
// relocatable module, refuses a library, then copies the records the table keeps, up to the
// first module end, into a temporary in the output's folder and renames it over the output.
// The input is never deleted: when it is the output, the rename replaces it; otherwise it
// stays as it was.
#pragma once

struct StripRun;

// Reports a failure and ends the run.
void strip(StripRun& run);
