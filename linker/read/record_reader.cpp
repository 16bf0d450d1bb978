// The pass filter and the checked reading of one record.
#include "read/record_reader.h"

#include "library_format.h"

namespace {

// Brings in the record of a library image that starts at `position`: its type and length, then
// as many bytes as the length claims. False when the library no longer holds them.
bool bring_in_record(LibraryImage& library, std::span<const uint8_t> bytes, std::size_t position)
{
    if (!library.ensure(position, RecordHead::kSize))
        return false;
    std::optional<RecordHead> head = RecordHead::at(bytes.subspan(position));
    if (!head)
        return true;  // cut short; the record's reading says so
    return library.ensure(position, head->record_size());
}

}  // namespace

bool record_accepted_in_pass(uint8_t type, int pass)
{
    switch (type) {
    case REC_MODULE_HEADER: return pass == 0;
    case REC_SEGMENT_DEF: return pass == 1;
    case REC_GROUP_DEF: return pass == 2;
    case REC_EXTERNAL_DEF: return pass == 3;
    case REC_PUBLIC_DEF: return pass == 4;
    case REC_CONTENT:
    case REC_FIXUP:
    case REC_SCOPE:
    case REC_DEBUG_ITEMS:
    case REC_TYPE_DEF: return pass == 5;
    case REC_MODULE_END: return pass == 6;
    case REC_PASSTHROUGH: return pass >= 0 && pass <= kLastModulePass;
    // Record types that only libraries hold; the library search reads them in the last pass.
    case REC_LIB_HEADER:
    case REC_LIB_MODULE_NAMES:
    case REC_LIB_MODULE_LOCATIONS:
    case REC_LIB_DICTIONARY: return pass == kLibraryPass;
    // Version, source names, file starts and the types no tool writes go to whichever pass
    // meets them; the dispatcher refuses the ones it does not know.
    default: return pass >= 0 && pass <= kLibraryPass;
    }
}

PassRead read_pass_record(linker::Reporter& report, RecordSource& source, int pass,
                          ObjectRecord& record)
{
    if (source.position >= source.bytes.size()) {
        // The end of the file stands where a record should: type 0, which no pass knows.
        record.type = 0;
        record.raw.clear();
        return PassRead::Record;
    }
    if (source.library && !bring_in_record(*source.library, source.bytes, source.position))
        report.fatal(ERR_READ, source.file_name);
    if (!record_accepted_in_pass(source.bytes[source.position], pass))
        return PassRead::NotTaken;

    std::span<const uint8_t> whole;
    switch (next_record(source.bytes, source.position, whole)) {
    case RecordStatus::Ok:
        record.type = whole[0];
        record.raw.assign(whole.begin(), whole.end());
        return PassRead::Record;
    case RecordStatus::End:
    case RecordStatus::Truncated:
        report.fatal(ERR_READ, source.file_name);
    case RecordStatus::ZeroLength:
    case RecordStatus::BadChecksum:
        break;
    }
    // A length of 0 holds not even the checksum byte, so it cannot be a good record either.
    report.fatal(ERR_CHECKSUM);
}
