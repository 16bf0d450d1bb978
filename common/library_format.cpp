// Library file layout: positions, the header, dictionary entries and records, and the bounded
// reading of the dictionary area.
#include "library_format.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <optional>

#include "object_format/module_records.h"

namespace {

// The body of a whole record: behind its type and length, before its checksum.
std::span<const uint8_t> record_body(std::span<const uint8_t> record)
{
    // Three head bytes in front and one checksum byte behind are dropped, so an 11-byte header
    // record leaves 7 bytes. The record must have at least 4 bytes, else the unsigned subtraction
    // wraps; callers test the size first.
    return record.subspan(3, record.size() - 4);
}

// Whether `record` is a whole record (type, length, checksum) of `type`.
bool is_record_of(std::span<const uint8_t> record, uint8_t type)
{
    // The size test has to come first: it guards the read of the type byte and also gives
    // record_body the 4 bytes it needs.
    return record.size() >= 4 && record[0] == type;
}

// The body of a whole version record, when it holds the bytes that name its release.
std::optional<VersionBody> release_of(std::span<const uint8_t> record)
{
    if (!is_record_of(record, REC_VERSION) ||
        record_body(record).size() < VersionBody::kReleaseBytes)
        return std::nullopt;
    ByteCursor body(record_body(record));
    return VersionBody::decode(body);  // the text is not compared, so it may be cut short
}

// Walks the dictionary area record by record, calling `take(record)` for each; the status of
// the walk as `parse_dictionary_area` gives it.
template <typename TakeRecord>
LibraryIndexStatus for_each_dictionary_record(std::span<const uint8_t> area, TakeRecord take)
{
    // `take` has already run for the records before a damaged one, so a caller that gets
    // NotALibrary may still hold entries from the part that was read.
    std::size_t pos = 0;
    std::span<const uint8_t> record;
    bool bad_checksum = false;
    bool any = false;
    for (;;) {
        RecordStatus status = next_record(area, pos, record);
        if (status == RecordStatus::End)
            break;
        // The two statuses are tested before the type because next_record does not set `record`
        // for them; on the first round it would still be empty.
        if (status == RecordStatus::Truncated || status == RecordStatus::ZeroLength ||
            record[0] != REC_LIB_DICTIONARY)
            return LibraryIndexStatus::NotALibrary;
        // A wrong checksum does not end the walk. The record is whole, so it is still handed over
        // and the fault is only remembered for the final status.
        bad_checksum |= status == RecordStatus::BadChecksum;
        take(record);
        any = true;
    }
    // An empty area ends the loop at once and is refused here, since even a library without
    // members carries one dictionary record.
    if (!any)
        return LibraryIndexStatus::NotALibrary;
    return bad_checksum ? LibraryIndexStatus::BadChecksum : LibraryIndexStatus::Ok;
}

// Reads the header of the library `file` and walks its dictionary area with `take`.
template <typename TakeRecord>
LibraryIndexStatus walk_library(std::span<const uint8_t> file, LibraryHeader& header,
                                TakeRecord take)
{
    std::size_t pos = 0;
    std::span<const uint8_t> header_record;
    RecordStatus status = next_record(file, pos, header_record);
    // A header with a bad checksum is still used to find the dictionary; its fault is reported at
    // the end, once the rest has proved readable.
    if (status != RecordStatus::Ok && status != RecordStatus::BadChecksum)
        return LibraryIndexStatus::NotALibrary;
    if (!parse_library_header(header_record, header))
        return LibraryIndexStatus::NotALibrary;
    // This check must stay ahead of the subspan below, whose offset may not lie beyond the end of
    // the file.
    if (header.dictionary_position >= file.size())
        return LibraryIndexStatus::NotALibrary;
    LibraryIndexStatus result =
        for_each_dictionary_record(file.subspan(header.dictionary_position), take);
    // NotALibrary from the walk outranks the header's bad checksum, which shows only when the
    // dictionary itself was in order.
    if (result == LibraryIndexStatus::Ok && status == RecordStatus::BadChecksum)
        return LibraryIndexStatus::BadChecksum;
    return result;
}

}  // namespace

std::vector<uint8_t> library_header_record(const LibraryHeader& header)
{
    RecordBuilder rec(REC_LIB_HEADER);
    header.encode(rec);
    return rec.finish();
}

bool parse_library_header(std::span<const uint8_t> record, LibraryHeader& out)
{
    if (record.size() < kLibHeaderSize || record[0] != REC_LIB_HEADER)
        return false;
    ByteCursor body(record_body(record));
    out = LibraryHeader::decode(body);
    return !body.failed();
}

std::size_t dictionary_entry_size(const LibraryDictionaryEntry& entry)
{
    return entry.encoded_size();
}

std::vector<uint8_t> encode_dictionary_entry(const LibraryDictionaryEntry& entry)
{
    assert(entry.encoded_size() <= kMaxDictionaryEntrySize);
    std::vector<uint8_t> out;
    out.reserve(entry.encoded_size());
    entry.encode(ByteAppender(out));
    return out;
}

std::vector<uint8_t> dictionary_record(std::span<const LibraryDictionaryEntry> entries)
{
    assert(entries.size() <= kMaxDictionaryEntries);
    RecordBuilder rec(REC_LIB_DICTIONARY);
    // The count is stored in one byte: 256 entries would be written as 0. Only the assert above
    // stands against that, and it is gone when NDEBUG is defined.
    DictionaryHead{.count = static_cast<uint8_t>(entries.size())}.encode(rec);
    for (const LibraryDictionaryEntry& entry : entries) {
        assert(entry.encoded_size() <= kMaxDictionaryEntrySize);
        entry.encode(rec);
    }
    return rec.finish();
}

uint8_t visit_dictionary_record(std::span<const uint8_t> record, DictionaryFaults& faults,
                                const DictionaryVisitor& visit)
{
    // The least size is 3 head bytes, 3 body bytes and the checksum. A shorter record has no count
    // to give, so the answer is 0.
    if (record.size() < kEmptyDictionarySize) {
        faults.inconsistent = true;
        return 0;
    }
    ByteCursor body(record_body(record));
    DictionaryHead head = DictionaryHead::decode(body);
    // A differing length is flagged but does not stop the reading by itself: a larger entry length
    // is passed on to the decoding of each entry.
    if (head.fixed != DictionaryHead::kFixedLength ||
        head.entry_fixed != DictionaryHead::kEntryFixedLength)
        faults.inconsistent = true;
    if (head.entry_fixed < DictionaryHead::kEntryFixedLength)
        return head.count;  // the position and the public count would overlap the name
    body.seek(head.first_entry());
    std::size_t taken = 0;
    // One view is refilled for every entry, so a visitor has to copy whatever it wants to keep
    // beyond its call.
    DictionaryEntryView entry;
    while (taken < head.count && !body.failed() && !body.at_end()) {
        DictionaryEntryView::decode(body, head.entry_fixed, entry);
        // An entry that could not be decoded whole is not visited; those before it have been. The
        // stored count is returned all the same.
        if (body.failed()) {
            faults.inconsistent = true;
            return head.count;
        }
        // An entry with faulty names or a wrong public count is still visited. The flags are only
        // ever set here, never cleared, so they add up over all records read with the same
        // `faults`.
        faults.bad_public_names |= !entry.names_fit;
        if (entry.public_count != entry.publics.size())
            faults.inconsistent = true;
        visit(entry);
        ++taken;
    }
    // Catches a disagreement in either direction: a count of 3 with two entries stops at the end
    // with `taken` at 2, while a count of 1 with two entries leaves bytes over.
    if (taken != head.count || body.failed() || !body.at_end())
        faults.inconsistent = true;
    return head.count;
}

DictionaryRecord parse_dictionary_record(std::span<const uint8_t> record, DictionaryFaults& faults)
{
    DictionaryRecord out;
    auto keep = [&out](const DictionaryEntryView& v) {
        LibraryDictionaryEntry& entry = out.entries.emplace_back();
        entry.position = v.position;
        entry.public_count = v.public_count;
        entry.module_name = v.module_name;
        entry.publics.assign(v.publics.begin(), v.publics.end());
    };
    // The stored count is kept beside the entries because the two can differ in a damaged record.
    out.stored_count = visit_dictionary_record(record, faults, keep);
    return out;
}

std::optional<RecordHead> RecordHead::at(std::span<const uint8_t> bytes)
{
    if (bytes.size() < kSize)
        return std::nullopt;
    ByteCursor c(bytes);
    RecordHead head;
    head.type = c.u8();
    head.length = c.u16();
    return head;
}

RecordStatus next_record(std::span<const uint8_t> data, std::size_t& pos,
                         std::span<const uint8_t>& record)
{
    if (pos >= data.size())
        return RecordStatus::End;
    std::optional<RecordHead> head = RecordHead::at(data.subspan(pos));
    if (!head)
        return RecordStatus::Truncated;
    // The length covers at least the checksum, so 0 cannot be a record. Letting it through would
    // give a 3-byte record, too short for record_body, and one without a checksum.
    if (head->length == 0)
        return RecordStatus::ZeroLength;
    // Comparing with what is left, rather than adding to `pos`, cannot overflow, as `pos` is known
    // to be below the size here.
    if (data.size() - pos < head->record_size())
        return RecordStatus::Truncated;
    record = data.subspan(pos, head->record_size());
    // `pos` moves for a bad checksum too, so a walk can go on behind it. In an empty library the
    // dictionary record starts at 46 (11 + 35), has length 4, and takes `pos` to 53.
    pos += record.size();
    // The sum runs over the whole record, its checksum byte included, which is why a good one
    // gives 0.
    return record_checksum(record) == 0 ? RecordStatus::Ok : RecordStatus::BadChecksum;
}

LibraryIndexStatus parse_dictionary_area(std::span<const uint8_t> area, LibraryIndex& out)
{
    // Records and faults are added to what `out` already holds; unlike read_library_index, nothing
    // is reset first.
    return for_each_dictionary_record(area, [&out](std::span<const uint8_t> record) {
        out.records.push_back(parse_dictionary_record(record, out.faults));
    });
}

LibraryIndexStatus read_library_index(std::span<const uint8_t> file, LibraryIndex& out)
{
    out = LibraryIndex{};
    return walk_library(file, out.header, [&out](std::span<const uint8_t> record) {
        out.records.push_back(parse_dictionary_record(record, out.faults));
    });
}

LibraryIndexStatus visit_library_index(std::span<const uint8_t> file, LibraryHeader& header,
                                       DictionaryFaults& faults, const DictionaryVisitor& visit)
{
    // `faults` is not cleared here, so flags the caller left set from an earlier read remain set.
    return walk_library(file, header, [&](std::span<const uint8_t> record) {
        visit_dictionary_record(record, faults, visit);
    });
}

LibraryIndexStatus read_library_index(std::FILE* file, LibraryIndex& out)
{
    // Cleared before the first possible failure, so that ReadFailed never leaves an earlier
    // library's index in `out`.
    out = LibraryIndex{};
    if (std::fseek(file, 0, SEEK_SET) != 0)
        return LibraryIndexStatus::ReadFailed;
    std::vector<uint8_t> bytes;
    char block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    // fread gives 0 at the end of the file and on an error alike; only ferror tells a whole file
    // from one cut short.
    if (std::ferror(file))
        return LibraryIndexStatus::ReadFailed;
    return read_library_index(bytes, out);
}

bool is_library_version_record(std::span<const uint8_t> record)
{
    // The text must lie within the body, the checksum still behind it.
    return is_record_of(record, REC_VERSION) && VersionBody::has_version_text(record_body(record));
}

bool versions_compatible(std::span<const uint8_t> library_version,
                         std::span<const uint8_t> object_version)
{
    std::optional<VersionBody> library = release_of(library_version);
    std::optional<VersionBody> object = release_of(object_version);
    // Both releases must be present: two records that are not version records do not count as
    // compatible.
    return library && object && library->same_release(*object);
}
