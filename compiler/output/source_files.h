// The source file a "#line" line names: a change of file mid-unit is marked in the output.
#pragma once

struct CompileRun;

// The scanner's "#line" naming a file: the change is marked in the output.
void source_file_changed(CompileRun& run, const char* name);
