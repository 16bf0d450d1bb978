// Writing the converted project over the old project file with the IDE's own project writer.
#pragma once

#include "convert_run.h"

// kConverted, or kCantWriteFile when the new file could not be made complete; the old file is
// then as it was.
int write_new_project(ConvertRun& run);
