// Extract: writes the member named by the first node of the module list to the extract
// target with ".OBJ" appended. The library is only read; the output appears only when it is
// complete.
#include <string>

#include "commands.h"
#include "file_io.h"
#include "library_image.h"
#include "member_lookup.h"

namespace librarian {

void extract_module(LibRun& run)
{
    const NameListNode* node = run.params.moduleList;
    if (!node || !node->name || !run.params.extractTarget)
        run.report.fatal(LIBMSG_INTERNAL);
    LibraryImage library;
    if (!read_library(run, library))
        return;
    std::optional<std::size_t> index = MemberLookup(run.names, library.members).find(node->name);
    if (!index) {
        run.report.report(LIBMSG_MODULE_NOT_FOUND, node->name);
        return;
    }
    ReplacementFile out(run.report, std::string(run.params.extractTarget) + ".OBJ",
                        LIBMSG_CANNOT_CLOSE_LIBRARY);
    out.write(library.members[*index].bytes);
    out.commit();
}

}  // namespace librarian
