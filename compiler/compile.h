// One compile run: open the files, parse the whole unit, close, and tell the host the end.
#pragma once

struct CompileRun;

// Leaves the outcome in run.report. A missing file name or a file that cannot be opened ends
// the run with 3 before any progress call.
void compile(CompileRun& run);
