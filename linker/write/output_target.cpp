// Opening, putting in place and withdrawing an output or a map.
#include "write/output_target.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "messages.h"
#include "output_destination.h"

void OutputTarget::open(linker::Reporter& report, const std::string& name)
{
    OutputDestination destination = find_output_destination(name);
    if (destination.kind == OutputDestination::Kind::Folder)
        report.fatal_because(ERR_CANNOT_OPEN, name, "is a folder");
    // The old file is replaced, never written to, but one that may not be written stays so.
    if (destination.kind == OutputDestination::Kind::Regular &&
        ::access(destination.file.c_str(), W_OK) != 0)
        report.fatal_because(ERR_CANNOT_OPEN, name, std::strerror(errno));
    // Swapping names spares the file system writing a small output out at once.
    staged_.emplace(destination.file, StagedOutput::Replace::Exchange);
    if (!staged_->open()) {
        std::string reason = staged_->failure();
        staged_.reset();
        report.fatal_because(ERR_CANNOT_OPEN, name, reason);
    }
}

bool OutputTarget::write(std::string_view bytes)
{
    return staged_ && staged_->write(bytes);
}

bool OutputTarget::write(std::span<const uint8_t> bytes)
{
    return write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

const std::string& OutputTarget::failure() const
{
    static const std::string kNone;
    return staged_ ? staged_->failure() : kNone;
}

bool OutputTarget::commit()
{
    if (!staged_ || !staged_->file())
        return true;
    return staged_->commit() == StagedOutput::Commit::Done;
}

void OutputTarget::withdraw()
{
    if (staged_ && staged_->file())
        staged_->discard();
}

std::filesystem::path OutputTarget::flush_staged()
{
    if (!staged_ || !staged_->file())
        return {};
    std::fflush(staged_->file());
    return staged_->temporary();
}
