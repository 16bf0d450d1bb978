// List: writes the members of the library, and with the publics flag their public names in
// stored order, to the list file. Without the list-file flag the command does nothing.
#include <string>

#include "commands.h"
#include "file_io.h"
#include "library_image.h"

namespace librarian {

namespace {

std::string list_text(const LibRun& run, const LibraryImage& library)
{
    std::string text = "\n\t\tList of modules in ";
    text += run.params.libraryFile;
    text += " :\n";
    for (const LibraryMember& member : library.members) {
        if (run.list_publics)
            text += "Module\t";
        text += member.entry.module_name + "\n";
        if (!run.list_publics || member.entry.publics.empty())
            continue;
        text += "  *** List of public symbols:\n";
        for (const std::string& name : member.entry.publics)
            text += "\t" + name + "\n";
        text += "\n";
    }
    return text;
}

}  // namespace

void list_library(LibRun& run)
{
    if (!run.write_list)
        return;
    if (!run.params.listFile)
        run.report.fatal(LIBMSG_INTERNAL);
    LibraryImage library;
    if (!read_library(run, library))
        return;
    ReplacementFile out(run.report, run.params.listFile, LIBMSG_CANNOT_CLOSE);
    out.write(list_text(run, library));
    out.commit();
}

}  // namespace librarian
