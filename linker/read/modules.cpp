// Module naming for messages.
#include "read/modules.h"

#include "write/text_format.h"

// Gives messages a printable label; callers copy it into a string before formatting.
std::string_view module_label(const LinkModule& module)
{
    return file_base_name(module.name.empty() ? module.input.name : module.name);
}
