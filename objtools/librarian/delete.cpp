// Delete: removes the members named by the module list. The new library, without them, is
// built in a temporary file beside the old one and renamed over it; the old library is never
// deleted first, so a failure on any path leaves it as it was. Every dictionary record is
// searched, and every later member's entry moves to the member's new position.
#include "commands.h"
#include "file_io.h"
#include "library_image.h"
#include "library_writer.h"
#include "member_lookup.h"

namespace librarian {

namespace {

// Marks the members named in the module list; 201 for a name that names no member (or
// only members a previous node already took).
std::size_t mark_doomed(LibRun& run, const LibraryImage& library, std::vector<bool>& doomed)
{
    MemberLookup lookup(run.names, library.members);
    std::size_t count = 0;
    for (const NameListNode* node = run.params.moduleList; node; node = node->next) {
        if (!node->name)
            run.report.fatal(LIBMSG_INTERNAL);
        std::optional<std::size_t> index = lookup.take(node->name);
        if (!index) {
            run.report.report(LIBMSG_MODULE_NOT_FOUND, node->name);
            continue;
        }
        doomed[*index] = true;
        ++count;
    }
    return count;
}

}  // namespace

void delete_modules(LibRun& run)
{
    if (!run.params.moduleList)
        run.report.fatal(LIBMSG_INTERNAL);
    LibraryImage library;
    if (!read_library(run, library))
        return;
    std::vector<bool> doomed(library.members.size());
    if (mark_doomed(run, library, doomed) == 0)
        return;

    ReplacementFile out(run.report, run.params.libraryFile, LIBMSG_CANNOT_CLOSE_LIBRARY);
    LibraryWriter writer(out, library.version);
    std::vector<LibraryMember> kept;
    for (std::size_t i = 0; i < library.members.size(); ++i) {
        if (doomed[i])
            continue;
        LibraryMember member = library.members[i];
        member.entry.position = static_cast<uint32_t>(writer.position());
        writer.write(member.bytes);
        kept.push_back(std::move(member));
    }
    writer.finish(kept);
    out.commit();
}

}  // namespace librarian
