// The C pipeline: one C source through the preprocessor (when the compiler set asks for it),
// the compiler, the optimizer (under basic optimization) and the assembler, or, when the
// source is compiled via the assembler, through the assembly path of the file's assembler
// sets. The first failing tool ends it. Its intermediates (.i, .asm, .dbg, .opt) go when it
// ends; on a failure the object file goes too, so a failed source is never linked from an
// older object.
#pragma once

#include "build_context.h"
#include "file_info.h"

// Compiles the file's own C source; the result of the last tool that ran.
int CompileCFile(BuildContext& build, CFileInfo& file);

// Compiles the translator's C file of an Embedded C++ source. That file is the build's own: it
// goes once the preprocessor has read it and on every failure; without the preprocessor it
// stays after a successful compile, where the compiler's debug information names it.
int CompileTranslatedCFile(BuildContext& build, CFileInfo& file);
