// Module naming for messages.
#include "modules.h"

#include "text_format.h"

std::string_view module_label(const LinkModule& module)
{
    return file_base_name(module.name.empty() ? module.input.name : module.name);
}
