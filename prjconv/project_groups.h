// The project settings of the previous format: the compiler groups, the linker groups L1 to
// L4, the assembler groups, then the librarian, make, unused and directory groups, read into
// the new project's settings. The old program wrote them last and checked nothing while
// reading them, so a file that ends among them leaves the remaining settings as the new
// project has them.
#pragma once

#include "common_prj_settings.h"
#include "old_file_reader.h"

void read_project_settings(OldFileReader& in, CCommonPrjSettings& settings);
