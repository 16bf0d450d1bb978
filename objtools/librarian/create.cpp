// Create: a new, empty library of 53 bytes (header, version record, one empty dictionary
// record). An existing file is replaced only when the record allows it; otherwise the run
// ends without a message and the file stays.
#include <filesystem>

#include "commands.h"
#include "file_io.h"
#include "library_writer.h"

namespace librarian {

namespace {

bool name_is_taken(const char* path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

}  // namespace

void create_library(LibRun& run)
{
    if (name_is_taken(run.params.libraryFile) && !run.create_over_existing)
        run.report.stop();
    ReplacementFile out(run.report, run.params.libraryFile, LIBMSG_CANNOT_CLOSE_LIBRARY);
    LibraryWriter writer(out, version_record());
    writer.finish({});
    out.commit();
}

}  // namespace librarian
