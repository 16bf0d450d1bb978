// Opening, putting in place and withdrawing an output or a map.
#include "write/output_target.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "messages.h"

namespace {

// The file that `name` stands for: the one a symbolic link names, else the name itself.
std::string file_named_by(const std::string& name, struct stat& link_info)
{
    if (!S_ISLNK(link_info.st_mode))
        return name;
    std::error_code ec;
    std::filesystem::path real = std::filesystem::canonical(name, ec);
    return ec ? name : real.string();
}

}  // namespace

void OutputTarget::open(linker::Reporter& report, const std::string& name)
{
    struct stat info;
    bool exists = ::lstat(name.c_str(), &info) == 0;
    path_ = exists ? file_named_by(name, info) : name;
    exists = exists && ::stat(path_.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode))
            report.fatal(ERR_CANNOT_OPEN, name);
        direct_ = open_file_checked(report, name, "wb");
        return;
    }
    // The old file is replaced, never written to, but one that may not be written stays so.
    if (exists && ::access(path_.c_str(), W_OK) != 0)
        report.fatal(ERR_CANNOT_OPEN, name);
    // Swapping names spares the file system writing a small output out at once.
    staged_.emplace(path_, StagedOutput::Replace::Exchange);
    if (!staged_->open()) {
        staged_.reset();
        report.fatal(ERR_CANNOT_OPEN, name);
    }
}

bool OutputTarget::write(std::string_view bytes)
{
    if (staged_)
        return staged_->write(bytes);
    return direct_ && checked_.write(direct_.get(), bytes);
}

bool OutputTarget::write(std::span<const uint8_t> bytes)
{
    return write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool OutputTarget::commit()
{
    if (direct_) {
        std::FILE* file = direct_.get();
        bool written = checked_.flush(file);
        return direct_.close() && written;
    }
    if (!staged_ || !staged_->file())
        return true;
    return staged_->commit() == StagedOutput::Commit::Done;
}

void OutputTarget::withdraw()
{
    if (direct_) {
        direct_.close();
        return;
    }
    if (!staged_ || !staged_->file())
        return;
    staged_->discard();
}

std::filesystem::path OutputTarget::flush_staged()
{
    if (!staged_ || !staged_->file())
        return {};
    std::fflush(staged_->file());
    return staged_->temporary();
}
