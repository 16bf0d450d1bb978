// Opening output files without emptying them, and cutting them to length when they close.
#include "output/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Everything behind the current position goes; false when the file cannot be cut.
bool cut_at_position(std::FILE* file)
{
    int descriptor = fileno(file);
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return false;
    if (!S_ISREG(status.st_mode))
        return true;
    off_t end = ftello(file);
    if (end < 0)
        return false;
    return end == status.st_size || ftruncate(descriptor, end) == 0;
}

// Buffered bytes out, the rest cut off, the file closed; false when a step fails. An older
// file's tail goes even when writing failed, so that it never passes for part of this output.
bool finish(std::FILE* file)
{
    bool written = std::fflush(file) == 0 && !std::ferror(file);
    bool cut = cut_at_position(file);
    bool closed = std::fclose(file) == 0;
    return written && cut && closed;
}

}  // namespace

void OutputCloser::operator()(std::FILE* file) const
{
    finish(file);
}

OutputFile open_output(const std::string& path)
{
    // Write access alone, as "wb" asks for: a file the user may write but not read is an
    // output all the same.
    int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    // A stream over a descriptor never empties the file, whatever its mode.
    std::FILE* file = fdopen(descriptor, "w");
    if (!file) {
        close(descriptor);
        return nullptr;
    }
    return OutputFile(file);
}

bool close_output(OutputFile& file)
{
    return finish(file.release());
}
