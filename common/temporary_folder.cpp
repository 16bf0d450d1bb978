// The system's folder for temporary files.
#include "temporary_folder.h"

#include <cstdlib>

std::filesystem::path system_temporary_folder()
{
    const char* named = std::getenv("TMPDIR");
    return named && *named ? std::filesystem::path(named) : std::filesystem::path("/tmp");
}
