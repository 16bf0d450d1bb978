// The ending that marks an assembler source.
#include "source_kind.h"

#include "project_paths.h"

bool is_assembler_source(std::string_view file_name)
{
    return has_extension(file_name, ".asm");
}
