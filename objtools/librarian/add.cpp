// Add: appends each object of the add list as a member. The whole command builds one new
// library in a temporary file (the old members first, then each accepted object) and puts
// it in place only at the end, so a user break or a fatal error leaves the old library
// exactly as it was. An object that is refused (damaged, another version, a module the
// library already holds, too large) is reported and skipped; the others are still added.
#include <unordered_set>

#include "commands.h"
#include "dictionary_layout.h"
#include "file_io.h"
#include "library_image.h"
#include "library_writer.h"
#include "object_module.h"

namespace librarian {

namespace {

// The new library while it grows: its members and the names it holds.
struct GrowingLibrary {
    GrowingLibrary(LibRun& run, const LibraryImage& old, LibraryWriter& writer);

    LibRun& run;
    std::span<const uint8_t> version;
    LibraryWriter& writer;
    std::vector<LibraryMember> members;
    std::unordered_set<std::string> module_keys;
    std::unordered_set<std::string> public_keys;
};

// Copies the old members into the new library, each at the position it gets there.
GrowingLibrary::GrowingLibrary(LibRun& r, const LibraryImage& old, LibraryWriter& w)
    : run(r), version(old.version), writer(w)
{
    for (const LibraryMember& member : old.members) {
        LibraryMember copy = member;
        copy.entry.position = static_cast<uint32_t>(writer.position());
        writer.write(member.bytes);
        module_keys.insert(run.names.key(member.entry.module_name));
        for (const std::string& name : member.entry.publics)
            public_keys.insert(run.names.key(name));
        members.push_back(std::move(copy));
    }
}

// 205 for a version the library does not take, 202 for a module name it holds already.
bool library_accepts(GrowingLibrary& library, const char* path, const ObjectModule& object)
{
    for (const ObjectRecord& record : object.records) {
        if (record.type == REC_VERSION && !versions_compatible(library.version, record.raw)) {
            library.run.report.report(LIBMSG_DIFFERENT_VERSIONS);
            return false;
        }
    }
    if (library.module_keys.contains(library.run.names.key(object.module_name))) {
        library.run.report.report(LIBMSG_MODULE_IN_LIBRARY, path);
        return false;
    }
    return true;
}

// 204 when the member, its entry or one more member exceeds what the format can hold.
bool library_has_room(GrowingLibrary& library, const char* path, const ObjectModule& object,
                      const LibraryDictionaryEntry& entry)
{
    bool fits = library.members.size() < kMaxLibraryMembers &&
                dictionary_entry_size(entry) <= kMaxDictionaryEntrySize &&
                library.writer.position() + object.size <= kMaxLibraryPosition;
    if (!fits)
        library.run.report.report(LIBMSG_MODULE_DOES_NOT_FIT, path);
    return fits;
}

// Writes the object's records, asking the host after every seventh whether to go on.
void copy_records(GrowingLibrary& library, const char* path, const ObjectModule& object)
{
    long records_read = 0;
    for (const ObjectRecord& record : object.records) {
        library.writer.write(record.raw);
        ++records_read;
        if (records_read % 7 == 0 && library.run.report.progress_asks_stop(path, records_read))
            library.run.report.fatal(LIBMSG_USER_BREAK);
    }
}

// 403 for a member without publics; with duplicate warnings on, 402 for each public name
// that an earlier member already defines.
void warn_about_publics(GrowingLibrary& library, const LibraryDictionaryEntry& entry)
{
    Reporter& report = library.run.report;
    if (entry.publics.empty())
        report.report(LIBMSG_NO_PUBLICS, entry.module_name);
    if (library.run.warn_duplicate_publics) {
        for (const std::string& name : entry.publics) {
            if (library.public_keys.contains(library.run.names.key(name)))
                report.report(LIBMSG_PUBLIC_IN_LIBRARY, name);
        }
    }
}

// Adds the object `path`; false when it was refused.
bool add_object(GrowingLibrary& library, const char* path)
{
    ObjectModule object;
    if (!read_object(library.run, path, object) || !library_accepts(library, path, object))
        return false;
    LibraryDictionaryEntry entry;
    entry.position = static_cast<uint32_t>(library.writer.position());
    entry.module_name = object.module_name;
    entry.publics = object.publics;
    entry.public_count = static_cast<uint16_t>(entry.publics.size());
    if (!library_has_room(library, path, object, entry))
        return false;

    copy_records(library, path, object);
    warn_about_publics(library, entry);
    library.module_keys.insert(library.run.names.key(entry.module_name));
    for (const std::string& name : entry.publics)
        library.public_keys.insert(library.run.names.key(name));
    std::size_t record = next_dictionary_record(library.members, entry);
    library.members.push_back({std::move(entry), record, {}});
    return true;
}

}  // namespace

void add_objects(LibRun& run)
{
    if (!run.params.addList)
        run.report.fatal(LIBMSG_INTERNAL);
    LibraryImage old;
    if (!read_library(run, old))
        return;
    ReplacementFile out(run.report, run.params.libraryFile, LIBMSG_CANNOT_CLOSE_LIBRARY);
    LibraryWriter writer(out, old.version);
    GrowingLibrary library(run, old, writer);

    std::size_t added = 0;
    for (const AddListNode* node = run.params.addList; node; node = node->next) {
        if (!node->name)
            run.report.fatal(LIBMSG_INTERNAL);
        if (add_object(library, node->name))
            ++added;
    }
    if (added == 0)
        return;  // nothing changes: the temporary goes and the library is not touched
    writer.finish(library.members);
    out.commit();
}

}  // namespace librarian
