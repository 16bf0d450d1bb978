// The Embedded C++ pipeline and the pre-link step of an Embedded C++ project. The translator
// turns a source into a C file in the output directory, which the C pipeline then compiles;
// the pre-link step translates the project's link list into "<project>_lnk.c" once per Build
// and compiles that. Tools are given full paths; the working directory stays as it is.
#pragma once

#include "build_context.h"
#include "file_info.h"

// Translates and compiles one Embedded C++ source: 0 success, 1 failure. A failed translation
// leaves neither its C file nor an object behind.
int CompileEcppFile(BuildContext& build, CFileInfo& file);

// The pre-link step: 0 success, 1 failure (a failed translation or compile fails the Build).
// On success its object joins the build's objects, and its object and listing names are kept
// in the context. Its C file goes on every path.
int PrelinkEcpp(BuildContext& build);
