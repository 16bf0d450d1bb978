// The ending that marks an assembler source.
#include "source_kind.h"

#include <cctype>

bool is_assembler_source(std::string_view file_name)
{
    constexpr std::string_view kEnding = ".asm";
    if (file_name.size() < kEnding.size())
        return false;
    const std::string_view tail = file_name.substr(file_name.size() - kEnding.size());
    for (std::size_t i = 0; i < kEnding.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tail[i])) != kEnding[i])
            return false;
    return true;
}
