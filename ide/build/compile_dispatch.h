// Compiling one source of the project through the pipeline its extension chooses (".cpp" the
// Embedded C++ pipeline, ".asm" the assembly pipeline, anything else the C pipeline, the
// extensions in any case). Before the pipeline runs, the Build list shows the source's path
// relative to the project directory followed by "...".
#pragma once

#include "build_context.h"
#include "file_info.h"

// 0 success, 1 failure. Creates the output directory when it is missing. A stopped operation
// compiles nothing and answers 1.
int CompileOneFile(BuildContext& build, CFileInfo& file);

// Creates the project's output directory when it is missing; one that cannot be created is
// reported by the tools that fail to write there.
void CreateOutputDir(const BuildContext& build);

// True when the file's status can be read.
bool FileExists(const std::string& path);
