// Removing a pipeline's files.
#include "source_steps.h"

#include <system_error>

void remove_file_if_present(const std::string& name)
{
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
}

void remove_stale_outputs(const std::string& object, const std::string& listing)
{
    remove_file_if_present(object);
    remove_file_if_present(listing);
}
