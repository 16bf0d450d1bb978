// Where string constants and const objects go when their declarations leave it open: the
// unit's options may put string-initialized pointers, string arguments and const objects in
// CODE; otherwise they stay in the default data space.
#pragma once

struct CompileRun;

// `given` when it names a space; else CODE when the unit keeps such strings there, else the
// default data space.
int string_pointer_space(const CompileRun& run, int given);
int string_argument_space(const CompileRun& run, int given);
// CODE when the unit keeps const objects there, else the default data space.
int const_space(const CompileRun& run);
