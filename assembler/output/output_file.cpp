// Opening the object and listing files through a temporary, and putting them in place.
#include "output/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

// The file that `path` stands for: the one a symbolic link names, else the path itself.
std::string file_named_by(const std::string& path)
{
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    std::error_code ec;
    std::filesystem::path real = std::filesystem::canonical(path, ec);
    return ec ? path : real.string();
}

std::FILE* open_directly(const std::string& path)
{
    // Write access alone, as "wb" asks for; a device is never emptied.
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    std::FILE* file = ::fdopen(descriptor, "w");
    if (!file)
        ::close(descriptor);
    return file;
}

}  // namespace

bool AsmOutputFile::open(const std::string& path)
{
    drop();
    std::string target = file_named_by(path);
    struct stat info;
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return false;
        if (!S_ISREG(info.st_mode)) {
            direct_ = open_directly(target);
            return direct_ != nullptr;
        }
        // The older file is replaced, never written to, but one that may not be written
        // stays so.
        if (::access(target.c_str(), W_OK) != 0)
            return false;
    }
    staged_.emplace(target, StagedOutput::Replace::Exchange);
    if (staged_->open())
        return true;
    staged_.reset();
    return false;
}

bool AsmOutputFile::close()
{
    if (direct_) {
        CheckedWriter checked;
        bool done = checked.close(direct_);
        direct_ = nullptr;
        failure_ = checked.failure();
        return done;
    }
    if (!staged_ || !staged_->file())
        return true;
    bool done = staged_->commit() == StagedOutput::Commit::Done;
    failure_ = staged_->failure();
    staged_.reset();
    return done;
}

void AsmOutputFile::drop()
{
    if (direct_) {
        std::fclose(direct_);
        direct_ = nullptr;
    }
    staged_.reset();  // removes the temporary
}
