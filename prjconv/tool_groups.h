// The compiler groups C1 to C6 and the assembler groups A1 to A5 of the previous format, read
// into a compiler or assembler option set: a source file's own set or the project's. The
// override fields are taken in both; the project's sets do not store them.
#pragma once

#include "assembler_settings.h"
#include "compiler_settings.h"
#include "old_file_reader.h"

void read_compiler_groups(OldFileReader& in, CCompilerSettings& set);
void read_assembler_groups(OldFileReader& in, CAssemblerSettings& set);
// The group X, of the optimization group's form, which the new format has no place for.
void skip_unused_group(OldFileReader& in);
