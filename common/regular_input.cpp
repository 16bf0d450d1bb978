// Opening input files: files, never pipes or devices.
#include "regular_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Vets a path and reads it whole: read_input_file first has input_refusal judge the path by name,
// then open_file_input judges the opened descriptor, so a path swapped for a pipe in between is
// still turned away.
std::FILE* open_file_input(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    struct stat info;
    // A failed fstat counts as a stream, so a descriptor of unknown kind is closed.
    bool stream = ::fstat(fd, &info) != 0 || S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) ||
                  S_ISBLK(info.st_mode) || S_ISSOCK(info.st_mode);
    // Reads wait as usual again; for a file the flag changes nothing anyway.
    if (stream || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    // fdopen takes over the descriptor only on success; after that fclose closes both.
    if (!file)
        ::close(fd);
    return file;
}

std::optional<std::string> input_refusal(const std::string& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return std::string(std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        return std::string("is a folder");
    if (!S_ISREG(info.st_mode))
        return std::string("is not a regular file");
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> read_input_file(const std::string& path)
{
    if (input_refusal(path))
        return std::nullopt;
    std::FILE* file = open_file_input(path);
    if (!file)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t block[64 * 1024];
    std::size_t got;
    // fread returns 0 at the end and on an error alike: 100 KiB arrives as 65536, 36864, then 0.
    // An empty file yields an empty vector, not nullopt.
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    // Asked before fclose, which ends the stream and its error flag.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed)
        return std::nullopt;
    return bytes;
}
