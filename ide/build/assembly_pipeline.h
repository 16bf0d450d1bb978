// The assembly pipeline: one assembly source through the preprocessor (when the assembler set
// asks for it) and the assembler. The .i file goes when it ends; on a failure the object file
// goes too.
#pragma once

#include "build_context.h"
#include "file_info.h"

// The result of the last tool that ran.
int AssembleFile(BuildContext& build, CFileInfo& file);
