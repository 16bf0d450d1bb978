// Telling a file that is replaced from a device or pipe that is written directly.
#include "output_destination.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace {

// The file that `name` stands for: the one a symbolic link names, else the name itself. A
// link that names nothing stands for itself.
std::filesystem::path file_named_by(const std::filesystem::path& name)
{
    struct stat info;
    if (::lstat(name.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return name;
    std::error_code ec;
    std::filesystem::path real = std::filesystem::canonical(name, ec);
    return ec ? name : real;
}

}  // namespace

OutputDestination find_output_destination(const std::filesystem::path& name)
{
    OutputDestination destination{file_named_by(name), OutputDestination::Kind::Absent};
    struct stat info;
    if (::stat(destination.file.c_str(), &info) != 0)
        return destination;
    if (S_ISREG(info.st_mode))
        destination.kind = OutputDestination::Kind::Regular;
    else if (S_ISDIR(info.st_mode))
        destination.kind = OutputDestination::Kind::Folder;
    else
        destination.kind = OutputDestination::Kind::Direct;
    return destination;
}

std::FILE* open_direct_output(const std::filesystem::path& file)
{
    // Write access alone: no O_CREAT, so a device that went away is not made a file, and no
    // O_TRUNC, which means nothing to a device or pipe.
    int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return nullptr;
    std::FILE* stream = ::fdopen(descriptor, "wb");
    if (!stream)
        ::close(descriptor);
    return stream;
}

void remove_earlier_output(const std::filesystem::path& name)
{
    OutputDestination::Kind kind = find_output_destination(name).kind;
    if (kind == OutputDestination::Kind::Direct || kind == OutputDestination::Kind::Folder)
        return;
    std::error_code ignored;
    std::filesystem::remove(name, ignored);
}
