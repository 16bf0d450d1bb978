// Removing a pipeline's files.
#include "source_steps.h"

#include <system_error>

void remove_file_if_present(const std::string& name)
{
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
}
