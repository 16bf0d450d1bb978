// Reading and checking a whole library.
#include "library_image.h"

#include "file_io.h"

namespace librarian {

namespace {

// Splits the members' area, from behind the version record to the dictionary, into members:
// each runs through its first module-end record.
std::vector<std::span<const uint8_t>> split_members(LibRun& run,
                                                    std::span<const uint8_t> bytes,
                                                    std::size_t from)
{
    std::vector<std::span<const uint8_t>> members;
    std::size_t start = from;
    std::size_t at = from;
    std::span<const uint8_t> record;
    for (;;) {
        // next_record moves `at` behind the record it returns, so at a module end the range from
        // `start` to `at` is one whole member. With start 40 and a module end that stops at 140,
        // the member is subspan(40, 100) and the next one starts at 140.
        RecordStatus status = next_record(bytes, at, record);
        if (status == RecordStatus::End)
            break;
        if (status != RecordStatus::Ok)
            run.report.fatal(LIBMSG_WRONG_FORMAT, run.params.libraryFile);
        if (record[0] == REC_MODULE_END) {
            members.push_back(bytes.subspan(start, at - start));
            start = at;
        }
    }
    if (start != at)  // records after the last module end
        run.report.fatal(LIBMSG_WRONG_FORMAT, run.params.libraryFile);
    return members;
}

// Reads the dictionary area; damage in it is 203 and a fatal stop.
LibraryIndex read_dictionary(LibRun& run, std::span<const uint8_t> bytes,
                             const LibraryHeader& header)
{
    LibraryIndex index;
    index.header = header;
    // The returned status and the faults noted in the index are tested separately; either one ends
    // the run.
    if (parse_dictionary_area(bytes.subspan(header.dictionary_position), index) !=
            LibraryIndexStatus::Ok ||
        index.faults.any())
        run.report.fatal(LIBMSG_WRONG_FORMAT, run.params.libraryFile);
    return index;
}

// Pairs every member with its entry; they must agree one to one, in order, by position.
void pair_members(LibRun& run, LibraryImage& out, const LibraryIndex& index,
                  const std::vector<std::span<const uint8_t>>& spans)
{
    std::size_t count = 0;
    for (std::size_t r = 0; r < index.records.size(); ++r) {
        for (const LibraryDictionaryEntry& entry : index.records[r].entries) {
            // `count` runs on across dictionary records while `r` names the current one. The bound
            // is tested first, so a surplus entry never indexes past `spans`. The pointer
            // difference is a file position because the spans point into out.bytes.
            if (count >= spans.size() ||
                entry.position != static_cast<std::size_t>(spans[count].data() - out.bytes.data()))
                run.report.fatal(LIBMSG_INTERNAL);
            out.members.push_back({entry, r, spans[count]});
            ++count;
        }
    }
    // The loop catches only surplus or misplaced entries. With 3 members and 2 entries it passes,
    // and count 2 against 3 is caught here, as is a header whose module count differs.
    if (count != spans.size() || count != index.header.module_count)
        run.report.fatal(LIBMSG_INTERNAL);
}

}  // namespace

bool read_library(LibRun& run, LibraryImage& out)
{
    const char* name = run.params.libraryFile;
    InputFile file(run.report, name, LIBMSG_CANNOT_CLOSE_LIBRARY);
    ObjectRecord first;
    RecordStatus status = file.read(first);
    LibraryHeader header;
    // A bad checksum is let through to the header parse, so a damaged library header ends the run
    // below, while a file with no library header only makes this return false.
    if ((status != RecordStatus::Ok && status != RecordStatus::BadChecksum) ||
        !parse_library_header(first.raw, header)) {
        run.report.report(LIBMSG_WRONG_FORMAT, name);
        return false;
    }
    if (status == RecordStatus::BadChecksum)
        run.report.fatal(LIBMSG_WRONG_FORMAT, name);
    // Taken before the move, after which the size of first.raw can no longer be relied on.
    std::size_t members_start = first.raw.size();
    // The header stays in front of the rest, so an offset in out.bytes equals the position in the
    // file.
    out.bytes = std::move(first.raw);
    file.read_rest(out.bytes);
    file.close();

    // Made only after the last append, since growing the vector could move its storage. The
    // version and member spans point into it as well, so out.bytes must not change from here on.
    std::span<const uint8_t> bytes(out.bytes);
    // Also moves members_start from the end of the header to the end of the version record.
    if (next_record(bytes, members_start, out.version) != RecordStatus::Ok ||
        !is_library_version_record(out.version))
        run.report.fatal(LIBMSG_WRONG_FORMAT, name);
    // Keeps the subspan and first() calls that use this position within range. A position equal to
    // members_start passes and leaves an area without members.
    if (header.dictionary_position < members_start ||
        header.dictionary_position >= bytes.size())
        run.report.fatal(LIBMSG_WRONG_FORMAT, name);

    LibraryIndex index = read_dictionary(run, bytes, header);
    // Both spans begin at byte 0 of the file, so offsets stay file positions while the walk stops
    // at the dictionary.
    auto spans = split_members(run, bytes.first(header.dictionary_position), members_start);
    pair_members(run, out, index, spans);
    return true;
}

}  // namespace librarian
