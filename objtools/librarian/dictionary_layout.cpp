// Grouping dictionary entries into records.
#include "dictionary_layout.h"

namespace librarian {

// Groups entries in two steps: each appended entry first gets a record number, judged from the
// last record's count and size, and later each run of equal numbers is encoded as one record.
std::size_t next_dictionary_record(std::span<const LibraryMember> members,
                                   const LibraryDictionaryEntry& entry)
{
    if (members.empty())
        return 0;
    std::size_t last = members.back().record;
    std::size_t count = 0;
    std::size_t size = kEmptyDictionarySize;
    // Only the last record is measured, and it holds at most 255 entries.
    for (auto it = members.rbegin(); it != members.rend() && it->record == last; ++it) {
        ++count;
        size += dictionary_entry_size(it->entry);
    }
    // The split size is tested without the new entry, so one entry may carry a record past it; the
    // hard maximum includes that entry.
    bool full = count >= kMaxDictionaryEntries || size > kDictionarySplitSize ||
                size + dictionary_entry_size(entry) > kMaxDictionaryRecordSize;
    return full ? last + 1 : last;
}

std::vector<std::vector<uint8_t>> dictionary_records(std::span<const LibraryMember> members)
{
    std::vector<std::vector<uint8_t>> records;
    std::vector<LibraryDictionaryEntry> entries;
    for (std::size_t i = 0; i < members.size(); ++i) {
        entries.push_back(members[i].entry);
        // Only a change of number matters: 0, 0, 2 gives two records, with no empty one for the
        // gap.
        if (i + 1 == members.size() || members[i + 1].record != members[i].record) {
            records.push_back(dictionary_record(entries));
            entries.clear();
        }
    }
    if (records.empty())
        records.push_back(dictionary_record({}));
    return records;
}

}  // namespace librarian
