// Every merge operation reads the side file from an entry boundary to its end (a block merge
// to the first later block), takes the entries of its tag, checks each record's checksum,
// patches the symbol items where it must and writes the record to the object module.
//
// The file is the compiler's, but it is read as untrusted input: a record longer than the
// merge's buffer is refused, and every item is walked within its record, so a damaged length
// or name can neither ask for unbounded room nor make the patching touch bytes outside the
// record it belongs to.
#include "output/debug_merge.h"

#include <optional>
#include <vector>

#include "messages.h"
#include "object_format.h"
#include "object_format/debug_side_entries.h"
#include "object_format/symbol_records.h"
#include "object_record.h"
#include "output/object_writer.h"
#include "run.h"
#include "symbols.h"

namespace {

// The record being copied, type and length included, must fit a buffer of this many bytes.
constexpr std::size_t kMergeRecordLimit = 8192;
constexpr std::size_t kItemsAfterFixed = 1;      // publics and externals: fixed part length
constexpr std::size_t kItemsAfterDebugHead = 2;  // debug items: subtype, item fixed length
constexpr std::size_t kSegmentFieldEnd = 2;      // an item's bytes 0-1
constexpr std::size_t kValueFieldEnd = 7;        // an item's bytes 3-6

enum class Patch { None, ExternalIndex, SegmentAndValue };

bool can_merge(const AsmRun& run)
{
    return run.debug_file && run.writer.stream;
}

void report_damage(AsmRun& run)
{
    if (run.merge.damage_reported)
        return;
    run.merge.damage_reported = true;
    report_asm_message(run, msg::kReadError, "");
}

// One symbol item of a record, as positions in the record's bytes.
struct ItemPlace {
    std::size_t start;
    std::string_view name;
};

// The symbol items of a public, external or debug-items record; nothing when an item does not
// lie wholly within the record or its fixed part is too short to hold the fields that
// `needed_fixed` says will be patched.
std::optional<std::vector<ItemPlace>> symbol_items(const std::vector<uint8_t>& record, std::size_t needed_fixed)
{
    if (record.size() < 4)
        return std::nullopt;
    const std::size_t body = 3;
    const std::size_t end = record.size() - 1;  // the checksum is no item's
    bool debug_items = record[0] == REC_DEBUG_ITEMS;
    std::size_t first = body + (debug_items ? kItemsAfterDebugHead : kItemsAfterFixed);
    if (first > end)
        return std::nullopt;
    std::size_t fixed = debug_items ? record[body + 1] : record[body];
    if (fixed < needed_fixed)
        return std::nullopt;
    std::vector<ItemPlace> items;
    for (std::size_t at = first; at < end;) {
        if (fixed + 1 > end - at)
            return std::nullopt;
        std::size_t length = record[at + fixed];
        if (length > end - at - fixed - 1)
            return std::nullopt;
        const char* name = reinterpret_cast<const char*>(record.data() + at + fixed + 1);
        items.push_back({at, std::string_view(name, length)});
        at += fixed + 1 + length;
    }
    return items;
}

void put_u16(std::vector<uint8_t>& record, std::size_t at, uint32_t value)
{
    record[at] = static_cast<uint8_t>(value);
    record[at + 1] = static_cast<uint8_t>(value >> 8);
}

void put_u32(std::vector<uint8_t>& record, std::size_t at, uint32_t value)
{
    put_u16(record, at, value);
    put_u16(record, at + 2, value >> 16);
}

// The symbol the side file names; an unknown one is message 300 and patches as 0.
const AsmSymbol* known_symbol(AsmRun& run, std::string_view name)
{
    const AsmSymbol* s = run.symbols.lookup(name);
    if (s && s->kind != SYM_PLACEHOLDER)
        return s;
    report_asm_message(run, msg::kInternal, "");
    return nullptr;
}

Patch patch_for(uint8_t type, Patch wanted)
{
    if (wanted == Patch::ExternalIndex && type == REC_EXTERNAL_DEF)
        return wanted;
    if (wanted == Patch::SegmentAndValue && (type == REC_PUBLIC_DEF || type == REC_DEBUG_ITEMS))
        return wanted;
    return Patch::None;
}

// Fills in the items of `record` and makes its checksum anew; false, with the record
// unchanged, when its items do not fit it.
bool patch_record(AsmRun& run, std::vector<uint8_t>& record, Patch patch)
{
    std::size_t needed = patch == Patch::ExternalIndex ? kSegmentFieldEnd : kValueFieldEnd;
    std::optional<std::vector<ItemPlace>> items = symbol_items(record, needed);
    if (!items)
        return false;
    for (const ItemPlace& item : *items) {
        const AsmSymbol* s = known_symbol(run, item.name);
        put_u16(record, item.start, s ? static_cast<uint32_t>(s->segment_id) : 0);
        if (patch == Patch::SegmentAndValue)
            put_u32(record, item.start + SymbolItem::kValueAt, s ? static_cast<uint32_t>(s->value) : 0);
    }
    record.back() = record_checksum(std::span<const uint8_t>(record).first(record.size() - 1));
    return true;
}

void copy_record(AsmRun& run, std::vector<uint8_t>& record, Patch patch)
{
    if (record_checksum(record) != 0)
        report_asm_message(run, msg::kWrongChecksum, "");
    patch = patch_for(record[0], patch);
    if (patch != Patch::None && !patch_record(run, record, patch)) {
        report_damage(run);
        return;
    }
    write_object_record(run, record);
}

// Which entries an operation takes, and where it stops.
struct Selection {
    uint32_t tag;
    Patch patch = Patch::None;
    bool block = false;  // stop at the first entry of a later block
};

// Copies the selected entries from `start` on. Returns the position of the entry the
// operation stopped at, or -1 when it ended at the end of the file or at damage.
long merge_entries(AsmRun& run, const Selection& wanted, long start)
{
    std::FILE* file = run.debug_file.get();
    if (std::fseek(file, start, SEEK_SET) != 0) {
        report_damage(run);
        return -1;
    }
    DebugSideEntry entry;
    for (;;) {
        long position = std::ftell(file);
        switch (read_side_entry(file, kMergeRecordLimit, entry)) {
        case SideEntryStatus::End:
            return -1;
        case SideEntryStatus::Cut:
        case SideEntryStatus::TooLong:
            report_damage(run);
            return -1;
        case SideEntryStatus::Ok:
            break;
        }
        if (wanted.block && entry.debug_tag > wanted.tag)
            return position;
        if (entry.debug_tag == wanted.tag)
            copy_record(run, entry.record, wanted.patch);
    }
}

void merge_module_level(AsmRun& run, const Selection& wanted)
{
    if (can_merge(run))
        merge_entries(run, wanted, 0);
}

}  // namespace

void merge_dbg_externals(AsmRun& run)
{
    merge_module_level(run, {DEBUG_TAG_EXTERNALS, Patch::ExternalIndex});
}

void merge_dbg_publics(AsmRun& run)
{
    merge_module_level(run, {DEBUG_TAG_PUBLICS, Patch::SegmentAndValue});
}

void merge_dbg_types(AsmRun& run)
{
    if (run.options.debug_info)
        merge_module_level(run, {DEBUG_TAG_TYPES});
}

void merge_dbg_module_items(AsmRun& run)
{
    if (run.options.debug_info)
        merge_module_level(run, {DEBUG_TAG_MODULE_ITEMS, Patch::SegmentAndValue});
}

void merge_dbg_block(AsmRun& run, uint32_t number)
{
    // The tags below the first block are the module's records, which stand in the header;
    // a block line naming one must not copy them among the code.
    if (!run.options.debug_info || !can_merge(run) || number < DEBUG_TAG_FIRST_BLOCK)
        return;
    DebugMerge& m = run.merge;
    long start = m.last_block != 0 && number > m.last_block ? m.block_resume : 0;
    long stop = merge_entries(run, {number, Patch::None, true}, start);
    m.last_block = number;
    // Where the file ended, or was found damaged, there is nothing left for a later block
    // either: resuming inside a damaged entry would read its bytes as entries.
    if (stop < 0) {
        std::FILE* file = run.debug_file.get();
        stop = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
    }
    m.block_resume = stop;
}

void note_side_file_publics(AsmRun& run)
{
    run.merge.public_keys.clear();
    if (!run.debug_file || std::fseek(run.debug_file.get(), 0, SEEK_SET) != 0)
        return;
    DebugSideEntry entry;
    while (read_side_entry(run.debug_file.get(), kMergeRecordLimit, entry) == SideEntryStatus::Ok) {
        if (entry.debug_tag != DEBUG_TAG_PUBLICS || entry.record[0] != REC_PUBLIC_DEF)
            continue;
        if (auto items = symbol_items(entry.record, 0))
            for (const ItemPlace& item : *items)
                run.merge.public_keys.insert(run.symbols.key(item.name));
    }
}

bool side_file_names_public(const AsmRun& run, std::string_view name)
{
    return run.merge.public_keys.count(run.symbols.key(name)) != 0;
}
