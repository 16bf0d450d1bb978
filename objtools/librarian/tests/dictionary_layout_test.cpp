// Entries go into records of at most 255 entries (the count is one byte), a record larger
// than 32,768 bytes takes no more, and no record outgrows its 16-bit length.
#include "dictionary_layout.h"

#include <gtest/gtest.h>

namespace librarian {

namespace {

LibraryMember member(std::size_t record, std::string name, std::size_t public_length = 0)
{
    LibraryMember m;
    m.entry.module_name = std::move(name);
    if (public_length > 0)
        m.entry.publics.push_back(std::string(public_length, 'P'));
    m.entry.public_count = static_cast<uint16_t>(m.entry.publics.size());
    m.record = record;
    return m;
}

// Appends `count` members the way the add command does.
void append(std::vector<LibraryMember>& members, std::size_t count, std::size_t public_length)
{
    for (std::size_t i = 0; i < count; ++i) {
        LibraryMember m = member(0, "M" + std::to_string(members.size()), public_length);
        m.record = next_dictionary_record(members, m.entry);
        members.push_back(m);
    }
}

TEST(DictionaryLayout, NewRecordStartsAt255Entries)
{
    std::vector<LibraryMember> members;
    append(members, 600, 1);
    EXPECT_EQ(members[254].record, 0u);
    EXPECT_EQ(members[255].record, 1u);
    EXPECT_EQ(members[509].record, 1u);
    EXPECT_EQ(members[510].record, 2u);

    std::vector<std::vector<uint8_t>> records = dictionary_records(members);
    ASSERT_EQ(records.size(), 3u);
    const std::size_t counts[] = {255, 255, 90};
    for (std::size_t r = 0; r < records.size(); ++r) {
        SCOPED_TRACE(r);
        DictionaryFaults faults;
        DictionaryRecord read = parse_dictionary_record(records[r], faults);
        EXPECT_FALSE(faults.any());
        EXPECT_EQ(read.stored_count, counts[r]);
        EXPECT_EQ(read.entries.size(), counts[r]);
    }
}

TEST(DictionaryLayout, RecordLargerThan32768BytesTakesNoMore)
{
    std::vector<LibraryMember> members;
    append(members, 140, 250);  // about 263 bytes an entry: the 125th passes 32,768
    std::size_t first_of_second = 0;
    while (members[first_of_second].record == 0)
        ++first_of_second;
    std::size_t size = kEmptyDictionarySize;
    for (std::size_t i = 0; i < first_of_second; ++i)
        size += dictionary_entry_size(members[i].entry);
    EXPECT_GT(size, kDictionarySplitSize);
    EXPECT_LE(size - dictionary_entry_size(members[first_of_second - 1].entry),
              kDictionarySplitSize);
}

TEST(DictionaryLayout, EntryThatWouldOverflowTheRecordLengthStartsANewRecord)
{
    std::vector<LibraryMember> members = {member(0, "SMALL")};
    LibraryDictionaryEntry huge;
    huge.module_name = "HUGE";
    huge.publics.assign(255, std::string(255, 'a'));
    huge.publics.push_back(std::string(229, 'b'));
    std::size_t small = dictionary_entry_size(members[0].entry);
    ASSERT_LE(dictionary_entry_size(huge), kMaxDictionaryEntrySize);
    ASSERT_GT(kEmptyDictionarySize + small + dictionary_entry_size(huge),
              kMaxDictionaryRecordSize);
    // The small record is far below 32,768 bytes, but both entries together pass 65,535.
    EXPECT_EQ(next_dictionary_record(members, huge), 1u);
}

TEST(DictionaryLayout, NoMembersGiveOneEmptyRecord)
{
    std::vector<std::vector<uint8_t>> records = dictionary_records({});
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (std::vector<uint8_t>{0x2B, 0x04, 0x00, 0x02, 0x08, 0x00, 0xC7}));
}

TEST(DictionaryLayout, MembersKeepTheirRecordsWhenOthersGo)
{
    // After a delete the numbers have gaps; consecutive equal numbers still share a record.
    std::vector<LibraryMember> members = {member(0, "A"), member(0, "B"), member(2, "C")};
    std::vector<std::vector<uint8_t>> records = dictionary_records(members);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0][5], 2);
    EXPECT_EQ(records[1][5], 1);
}

}  // namespace

}  // namespace librarian
