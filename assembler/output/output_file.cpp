// Opening the object and listing files through a temporary, and putting them in place.
#include "output/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "output_destination.h"

bool AsmOutputFile::open(const std::string& path)
{
    drop();
    failure_.clear();
    OutputDestination destination = find_output_destination(path);
    if (destination.kind == OutputDestination::Kind::Folder) {
        failure_ = std::strerror(EISDIR);
        return false;
    }
    // The older file is replaced, never written to, but one that may not be written stays so.
    if (destination.kind == OutputDestination::Kind::Regular &&
        ::access(destination.file.c_str(), W_OK) != 0) {
        failure_ = std::strerror(errno);
        return false;
    }
    staged_.emplace(destination.file, StagedOutput::Replace::Exchange);
    if (staged_->open())
        return true;
    failure_ = staged_->failure();
    staged_.reset();
    return false;
}

bool AsmOutputFile::close()
{
    if (!staged_ || !staged_->file())
        return true;
    bool done = staged_->commit() == StagedOutput::Commit::Done;
    failure_ = staged_->failure();
    staged_.reset();
    return done;
}

void AsmOutputFile::drop()
{
    staged_.reset();  // removes the temporary, or closes a device
}
