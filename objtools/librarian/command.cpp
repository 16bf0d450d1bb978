// Choosing the command. A record without the library name, or with a command the librarian
// does not know, is the host's mistake: it is reported as an internal error and ends the run.
#include "commands.h"

namespace librarian {

void run_command(LibRun& run)
{
    if (!run.params.libraryFile)
        run.report.fatal(LIBMSG_INTERNAL);
    switch (run.params.command) {
    case LIB_CREATE:
        create_library(run);
        break;
    case LIB_ADD:
        add_objects(run);
        break;
    case LIB_DELETE:
        delete_modules(run);
        break;
    case LIB_LIST:
        list_library(run);
        break;
    case LIB_EXTRACT:
        extract_module(run);
        break;
    default:
        run.report.fatal(LIBMSG_INTERNAL);
    }
}

}  // namespace librarian
