// Which option page a source file's own settings show: an assembler source ends in ".asm" (any
// case) and shows the assembler page; every other file shows the compiler page.
#pragma once

#include <string_view>

bool is_assembler_source(std::string_view file_name);
