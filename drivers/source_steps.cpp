// Removing a pipeline's files.
#include "source_steps.h"

#include "output_destination.h"

void remove_file_if_present(const std::string& name)
{
    remove_earlier_output(name);
}

void remove_stale_outputs(const std::string& object, const std::string& listing)
{
    remove_file_if_present(object);
    remove_file_if_present(listing);
}
