// Reading inputs, and writing outputs through a staged temporary that replaces the target
// only once it is complete.
#include "file_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "regular_input.h"

namespace librarian {

InputFile::InputFile(Reporter& report, const char* path, LibMessage close_message)
    : report_(report), path_(path), close_message_(close_message),
      file_(open_file_input(path))
{
    if (!file_)
        report_.fatal(LIBMSG_CANNOT_OPEN, path_);
}

InputFile::~InputFile()
{
    if (file_)
        std::fclose(file_);
}

RecordStatus InputFile::read(ObjectRecord& out)
{
    RecordStatus status = read_record(file_, out);
    if (std::ferror(file_))
        report_.fatal(LIBMSG_CANNOT_READ, path_);
    return status;
}

void InputFile::read_rest(std::vector<uint8_t>& out)
{
    uint8_t buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
        out.insert(out.end(), buffer, buffer + got);
    if (std::ferror(file_))
        report_.fatal(LIBMSG_CANNOT_READ, path_);
}

void InputFile::close()
{
    int failed = std::fclose(file_);
    file_ = nullptr;
    if (failed != 0)
        report_.fatal(close_message_, path_);
}

ReplacementFile::ReplacementFile(Reporter& report, const std::string& target,
                                 LibMessage close_message)
    : report_(report), target_(target), close_message_(close_message),
      output_(target)
{
    if (!output_.open())
        report_.fatal(LIBMSG_CANNOT_OPEN, target_);
}

void ReplacementFile::failed(LibMessage number, const std::string& reason)
{
    report_.fatal(number, target_ + ": " + reason);
}

void ReplacementFile::write(std::span<const uint8_t> bytes)
{
    size_ += bytes.size();
    if (output_.direct()) {
        held_.insert(held_.end(), bytes.begin(), bytes.end());
        return;
    }
    if (!output_.write(bytes))
        failed(LIBMSG_CANNOT_WRITE, output_.failure());
}

void ReplacementFile::write(std::string_view text)
{
    write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

void ReplacementFile::write_at(std::size_t position, std::span<const uint8_t> bytes)
{
    if (output_.direct()) {
        std::copy(bytes.begin(), bytes.end(), held_.begin() + static_cast<std::ptrdiff_t>(position));
        return;
    }
    std::FILE* file = output_.file();
    if (std::fseek(file, static_cast<long>(position), SEEK_SET) != 0)
        failed(LIBMSG_CANNOT_WRITE, std::strerror(errno));
    if (!output_.write(bytes))
        failed(LIBMSG_CANNOT_WRITE, output_.failure());
    if (std::fseek(file, 0, SEEK_END) != 0)
        failed(LIBMSG_CANNOT_WRITE, std::strerror(errno));
}

void ReplacementFile::commit()
{
    if (output_.direct()) {
        if (!output_.write(held_))
            failed(LIBMSG_CANNOT_WRITE, output_.failure());
    } else {
        // On the disk before the rename, so a crash leaves the old file or the whole new one.
        std::FILE* file = output_.file();
        if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)
            failed(LIBMSG_CANNOT_WRITE, std::strerror(errno));
    }
    switch (output_.commit()) {
    case StagedOutput::Commit::Done:
        return;
    case StagedOutput::Commit::CloseFailed:
        failed(close_message_, output_.failure());
    case StagedOutput::Commit::RenameFailed:
        failed(LIBMSG_CANNOT_WRITE, output_.failure());
    }
}

}  // namespace librarian
