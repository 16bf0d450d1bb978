// Clean's work: the files a Build of the project leaves behind go, each only when it is there:
// every source's object, header list and listing, the pre-link step's C file, object, header
// list and listing when the project holds an Embedded C++ source, and the project's map, hex
// and absolute files. The intermediates are the pipelines' to remove; the project's library
// stays.
#pragma once

#include "build_context.h"

// The pre-link names are made from the project itself, so a Clean finds the files of a Build
// that ran in an earlier session or under another manager. A path that is one of the
// project's sources is never deleted, whatever name it lies at.
void DeleteOutputFiles(BuildContext& build);
