// Reading inputs, and writing outputs through a staged temporary that replaces the target
// only once it is complete.
#include "file_io.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "regular_input.h"

namespace librarian {

namespace {

// "<file>: <the system's reason>", as every message of a failed file operation reads.
std::string with_reason(const std::string& file, const std::string& reason)
{
    return file + ": " + reason;
}

// The reason of an errno value; a stream's error flag alone (no errno) is an input/output
// error.
std::string reason_of(int error)
{
    return std::strerror(error != 0 ? error : EIO);
}

}  // namespace

InputFile::InputFile(Reporter& report, const char* path, LibMessage close_message)
    : report_(report), path_(path), close_message_(close_message),
      file_(open_file_input(path))
{
    if (!file_) {
        // Saved at once, since the calls made while building the message may overwrite errno.
        int error = errno;
        // A refusal worded by input_refusal comes first; the text of the saved errno is used when
        // it gives none.
        report_.fatal(LIBMSG_CANNOT_OPEN,
                      with_reason(path_, input_refusal(path_).value_or(reason_of(error))));
    }
}

InputFile::~InputFile()
{
    // Null after close(), so a stream is not closed twice. A failing close goes unnoticed here;
    // only close() reports one.
    if (file_)
        std::fclose(file_);
}

RecordStatus InputFile::read(ObjectRecord& out)
{
    // Cleared so that a value left by an earlier call is not given as the reason; if it stays 0,
    // reason_of falls back to EIO.
    errno = 0;
    RecordStatus status = read_record(file_, out);
    // Tested before the status is handed back, so a failed read ends the run instead of reaching
    // the caller as a record status.
    if (std::ferror(file_))
        report_.fatal(LIBMSG_CANNOT_READ, with_reason(path_, reason_of(errno)));
    return status;
}

void InputFile::read_rest(std::vector<uint8_t>& out)
{
    uint8_t buffer[65536];
    std::size_t got;
    errno = 0;
    // A short count does not end the loop, only a count of 0 does; the error flag then tells a
    // failure from the end of the file.
    while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0)
        out.insert(out.end(), buffer, buffer + got);
    if (std::ferror(file_))
        report_.fatal(LIBMSG_CANNOT_READ, with_reason(path_, reason_of(errno)));
}

void InputFile::close()
{
    errno = 0;
    int failed = std::fclose(file_);
    // fclose gives up the stream even when it fails, and fatal() unwinds through the destructor,
    // which would close it a second time if the pointer were still set.
    file_ = nullptr;
    if (failed != 0)
        report_.fatal(close_message_, with_reason(path_, reason_of(errno)));
}

ReplacementFile::ReplacementFile(Reporter& report, const std::string& target,
                                 LibMessage close_message)
    : report_(report), target_(target), close_message_(close_message),
      output_(target)
{
    if (!output_.open())
        failed(LIBMSG_CANNOT_OPEN, output_.failure());
}

void ReplacementFile::failed(LibMessage number, const std::string& reason)
{
    report_.fatal(number, with_reason(target_, reason));
}

void ReplacementFile::write(std::span<const uint8_t> bytes)
{
    // Counted for a direct target too, so size() is the right position while the bytes are still
    // only held.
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

// Changes neither size_ nor the length of held_, so position plus the length of `bytes` must not
// exceed size(). Rewriting 10 bytes at 0 needs at least 10 bytes written before.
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
    // Without this the next write would land right behind the patched bytes and overwrite what
    // follows them.
    if (std::fseek(file, 0, SEEK_END) != 0)
        failed(LIBMSG_CANNOT_WRITE, std::strerror(errno));
}

void ReplacementFile::commit()
{
    if (output_.direct()) {
        // The held bytes go out only now, when every write_at has already been applied to them.
        if (!output_.write(held_))
            failed(LIBMSG_CANNOT_WRITE, output_.failure());
    } else {
        // On the disk before the rename, so a crash leaves the old file or the whole new one.
        std::FILE* file = output_.file();
        // The order matters: fflush hands the stream's buffer to the system and fsync puts it on
        // the disk, so syncing first would miss buffered bytes.
        if (std::fflush(file) != 0 || ::fsync(::fileno(file)) != 0)
            failed(LIBMSG_CANNOT_WRITE, std::strerror(errno));
    }
    switch (output_.commit()) {
    case StagedOutput::Commit::Done:
        return;
    // failed() does not return, so this case cannot run on into the next.
    case StagedOutput::Commit::CloseFailed:
        failed(close_message_, output_.failure());
    case StagedOutput::Commit::RenameFailed:
        failed(LIBMSG_CANNOT_WRITE, output_.failure());
    }
}

}  // namespace librarian
