// Opening the link's files, with the one error every failure gives.
#include "open_file.h"

#include <sys/stat.h>

#include "messages.h"

OpenFile open_file_checked(Reporter& report, const std::string& name, const char* mode)
{
    OpenFile file(std::fopen(name.c_str(), mode));
    struct stat info;
    if (file && fstat(fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode))
        file.close();
    if (!file)
        report.fatal(ERR_CANNOT_OPEN, name);
    return file;
}
