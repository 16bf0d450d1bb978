// A Build's work on the project: the pre-link step of an Embedded C++ project, every source
// that is not up to date compiled in project order, then the make setting's action after
// compiling: "Linking..." and the link step, "Librarian..." and the library step, or nothing.
//
// A source is up to date when its last-write time equals the time stamp its record keeps (a
// time that went backwards counts as a change too) and its object file exists; a source that
// cannot be read counts as unchanged. With "Check Auto Dependencies" ticked, the headers it
// read when it was last compiled must not have changed either (header_dependencies.h). A changed source's record takes the new time before it
// is compiled. Headers in the file list (".h", ".hpp", ".inc") are skipped. The first failing
// source ends the Build: nothing after it is compiled, linked or archived.
#pragma once

#include "build_context.h"

// 0 success, 1 failure. Two sources that would write the same file fail the Build before
// anything is compiled; a stopped operation answers 1 before the next source or step.
int MakeProject(BuildContext& build);

// The make setting's action after compiling.
enum class AfterCompileAction { Stop = 0, RunLinker = 1, RunLibrarian = 2 };
AfterCompileAction after_compile_action(const CPrjInfo& project);
