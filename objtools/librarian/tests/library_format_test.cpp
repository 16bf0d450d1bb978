// The library layout shared with the linker: positions, the header, dictionary entries and
// records, and the bounded reading of a dictionary area, damaged ones included.
#include "library_format.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace librarian {

namespace {

using Bytes = std::vector<uint8_t>;

// Checks the byte layout of library headers, dictionary records and version records, and the
// parsers that read them back. The tests go from positions and single records to a dictionary area
// of several records and then to the index read from a file. Some expected bytes are spelled out,
// so a matching error in writer and reader cannot cancel out. entry() derives the public count
// from the names it is given, while raw_dictionary() takes its bytes as they are and so can
// contradict itself.
LibraryDictionaryEntry entry(uint32_t position, std::string name,
                             std::vector<std::string> publics)
{
    LibraryDictionaryEntry e;
    e.position = position;
    e.module_name = std::move(name);
    e.publics = std::move(publics);
    e.public_count = static_cast<uint16_t>(e.publics.size());
    return e;
}

// A dictionary record with a hand-made body (entry count, entry bytes), framed and summed.
Bytes raw_dictionary(uint8_t count, const Bytes& entries)
{
    // The count is written as given, not derived from the entries, so a case can promise more or
    // fewer than it holds. The bytes 2 and 8 are the same fixed part that dictionary_record()
    // writes.
    return RecordBuilder(REC_LIB_DICTIONARY).u8(2).u8(8).u8(count).bytes(entries).finish();
}

// 300 is 2 * 128 + 44, and the largest position is 65535 * 128 + 127 = 8388607, where the 16-bit
// block is full. The last check uses an offset of 256, longer than a block, which is simply added:
// 128 + 256 = 384.
TEST(LibraryFormat, PositionsAreBlocksOf128AndAnOffset)
{
    const struct {
        uint32_t position;
        uint16_t block, offset;
    } cases[] = {{0, 0, 0}, {46, 0, 46}, {300, 2, 44}, {kMaxLibraryPosition, 0xFFFF, 127}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        LibraryPosition stored = to_library_position(c.position);
        EXPECT_EQ(stored.block, c.block);
        EXPECT_EQ(stored.offset, c.offset);
        EXPECT_EQ(from_library_position(stored), c.position);
    }
    // Readers take the full 16-bit offset.
    EXPECT_EQ(from_library_position({1, 0x0100}), 384u);
}

// The length field counts the body and the checksum: 7 + 1 = 8 for the header. The checksum brings
// the sum of all bytes to a multiple of 256; in the header 0x2C + 0x08 + 0x06 + 0x2E is 0x68, and
// 0x98 completes it to 0x100.
TEST(LibraryFormat, HeaderAndEmptyDictionaryAreByteExact)
{
    EXPECT_EQ(library_header_record({0, 46}),
              (Bytes{0x2C, 0x08, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x2E, 0x00, 0x98}));
    EXPECT_EQ(dictionary_record({}), (Bytes{0x2B, 0x04, 0x00, 0x02, 0x08, 0x00, 0xC7}));

    LibraryHeader header;
    // 513 is 0x0201, so swapped count bytes would show, and 70000 is block 546, offset 112, a
    // position too large for 16 bits.
    ASSERT_TRUE(parse_library_header(library_header_record({513, 70000}), header));
    EXPECT_EQ(header.module_count, 513);
    EXPECT_EQ(header.dictionary_position, 70000u);
}

TEST(LibraryFormat, HeaderOfAnotherTypeOrTooShortIsRefused)
{
    Bytes other = library_header_record({1, 46});
    other[0] = REC_MODULE_HEADER;
    other.back() = record_checksum(std::span(other).first(other.size() - 1));
    // The body stops after the block number, five bytes instead of seven, so the offset is
    // missing.
    Bytes shorter = RecordBuilder(REC_LIB_HEADER).u8(6).u16(1).u16(0).finish();
    LibraryHeader header;
    EXPECT_FALSE(parse_library_header(other, header));
    EXPECT_FALSE(parse_library_header(shorter, header));
}

TEST(LibraryFormat, EntryLayoutAndRoundTrip)
{
    Bytes bytes = encode_dictionary_entry(entry(300, "M", {"B", "A"}));
    // length 12 = 7 + name 1 + publics 4; block 2, offset 44; two publics; "M"; "B"; "A".
    EXPECT_EQ(bytes, (Bytes{12, 0, 2, 0, 44, 0, 2, 0, 1, 'M', 1, 'B', 1, 'A'}));
    // The size includes the length field itself: 2 + 12 = 14.
    EXPECT_EQ(dictionary_entry_size(entry(300, "M", {"B", "A"})), bytes.size());

    std::vector<LibraryDictionaryEntry> entries = {entry(46, "FIRST", {"X"}),
                                                   entry(300, "SECOND", {})};
    DictionaryFaults faults;
    DictionaryRecord read = parse_dictionary_record(dictionary_record(entries), faults);
    EXPECT_FALSE(faults.any());
    EXPECT_EQ(read.stored_count, 2);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0].module_name, "FIRST");
    EXPECT_EQ(read.entries[0].publics, std::vector<std::string>{"X"});
    EXPECT_EQ(read.entries[1].position, 300u);
    EXPECT_TRUE(read.entries[1].publics.empty());
}

TEST(LibraryFormat, DamagedDictionaryRecordsAreFlaggedAndReadNoFurther)
{
    // Each row gives the number of entries kept and the two faults expected. A bad public name
    // keeps its entry and sets both flags; a bad entry length or module name drops the entry and
    // sets only inconsistent. In the first row the length 10 is 7, plus 2 for "A", plus 1 for the
    // empty name, so the entry's own framing holds.
    const struct {
        const char* what;
        Bytes record;
        std::size_t entries;
        bool bad_names;
        bool inconsistent;
    } cases[] = {
        // A public name of length 0 ends the names; the ones before it are kept.
        {"zero-length public", raw_dictionary(1, {10, 0, 0, 0, 46, 0, 2, 0, 0, 1, 'A', 0}), 1,
         true, true},
        // A public name running past its entry.
        {"public past entry", raw_dictionary(1, {9, 0, 0, 0, 46, 0, 1, 0, 0, 5, 'A'}), 1, true,
         true},
        // The entry length runs past the record.
        {"entry past record", raw_dictionary(1, {40, 0, 0, 0, 46, 0, 0, 0, 0}), 0, false, true},
        // The count promises two entries, the record holds one.
        {"count too high", raw_dictionary(2, {7, 0, 0, 0, 46, 0, 0, 0, 0}), 1, false, true},
        // The count is used up before the bytes are.
        {"bytes left over", raw_dictionary(0, {7, 0, 0, 0, 46, 0, 0, 0, 0}), 0, false, true},
        // A module name longer than its entry.
        {"name past entry", raw_dictionary(1, {7, 0, 0, 0, 46, 0, 0, 0, 9}), 0, false, true},
        // A record too short for its own fixed part.
        {"cut fixed part", RecordBuilder(REC_LIB_DICTIONARY).u8(2).finish(), 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DictionaryFaults faults;
        DictionaryRecord read = parse_dictionary_record(c.record, faults);
        EXPECT_EQ(read.entries.size(), c.entries);
        EXPECT_EQ(faults.bad_public_names, c.bad_names);
        EXPECT_EQ(faults.inconsistent, c.inconsistent);
    }
}

TEST(LibraryFormat, DictionaryAreaHoldsOnlyDictionaryRecords)
{
    Bytes one = dictionary_record(std::vector{entry(46, "A", {"P"})});
    Bytes two = dictionary_record(std::vector{entry(90, "B", {})});
    Bytes area = one;
    area.insert(area.end(), two.begin(), two.end());
    LibraryIndex index;
    ASSERT_EQ(parse_dictionary_area(area, index), LibraryIndexStatus::Ok);
    ASSERT_EQ(index.records.size(), 2u);
    EXPECT_EQ(index.records[1].entries[0].module_name, "B");

    Bytes foreign = area;
    Bytes module_end = RecordBuilder(REC_MODULE_END).name("B").finish();
    foreign.insert(foreign.end(), module_end.begin(), module_end.end());
    // Drops the second record's checksum byte, so that record's length reaches past the end of the
    // area.
    Bytes cut(area.begin(), area.end() - 1);
    Bytes bad_sum = area;
    // Index 8 is the low byte of the first entry's block number, behind 6 bytes of record start
    // and 2 of entry length. Both lengths stay intact, so the record is still framed correctly and
    // the checksum is what fails.
    bad_sum[8] ^= 1;
    const struct {
        const char* what;
        Bytes area;
        LibraryIndexStatus status;
    } cases[] = {
        {"another record type", foreign, LibraryIndexStatus::NotALibrary},
        {"cut record", cut, LibraryIndexStatus::NotALibrary},
        {"no record", {}, LibraryIndexStatus::NotALibrary},
        {"bad checksum", bad_sum, LibraryIndexStatus::BadChecksum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LibraryIndex damaged;
        EXPECT_EQ(parse_dictionary_area(c.area, damaged), c.status);
    }
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::unique_ptr<std::FILE, FileCloser> file_holding(const Bytes& bytes)
{
    // The temporary file goes away when it is closed. After the write the stream stands at its
    // end, and C requires repositioning between writing and reading, so the reader has to seek
    // first.
    std::FILE* f = std::tmpfile();
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    return std::unique_ptr<std::FILE, FileCloser>(f);
}

// A small library: header, version, one member, a dictionary naming it.
Bytes small_library(uint32_t dictionary_position_override = 0)
{
    Bytes member = RecordBuilder(REC_MODULE_HEADER).u8(1).u8(2).name("M").finish();
    Bytes end = RecordBuilder(REC_MODULE_END).name("M").finish();
    member.insert(member.end(), end.begin(), end.end());
    uint32_t dictionary = static_cast<uint32_t>(kLibHeaderSize + kLibVersionSize + member.size());
    // 0 means no override; any other value goes into the header while the dictionary stays where
    // it is, so the header points to the wrong place.
    Bytes out = library_header_record(
        {1, dictionary_position_override ? dictionary_position_override : dictionary});
    Bytes version = version_record();
    out.insert(out.end(), version.begin(), version.end());
    out.insert(out.end(), member.begin(), member.end());
    // 46 is the member's position, set by hand: the first byte after the header and version
    // records.
    Bytes dict = dictionary_record(std::vector{entry(46, "M", {"PUB"})});
    out.insert(out.end(), dict.begin(), dict.end());
    return out;
}

TEST(LibraryFormat, ReadsTheIndexOfALibraryFile)
{
    auto file = file_holding(small_library());
    LibraryIndex index;
    ASSERT_EQ(read_library_index(file.get(), index), LibraryIndexStatus::Ok);
    EXPECT_EQ(index.header.module_count, 1);
    ASSERT_EQ(index.records.size(), 1u);
    EXPECT_EQ(index.records[0].entries[0].position, 46u);
    EXPECT_EQ(index.records[0].entries[0].publics, std::vector<std::string>{"PUB"});
}

TEST(LibraryFormat, IndexOfSomethingElseIsNotALibrary)
{
    Bytes object = RecordBuilder(REC_MODULE_HEADER).u8(1).u8(2).name("OBJECT").finish();
    // 46 is where the member starts, so a module header stands where a dictionary record is
    // expected; 5000 lies beyond the end of this small file.
    const struct {
        const char* what;
        Bytes file;
    } cases[] = {
        {"an object module", object},
        {"an empty file", {}},
        {"dictionary position inside a member", small_library(46)},
        {"dictionary position past the end", small_library(5000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto file = file_holding(c.file);
        LibraryIndex index;
        EXPECT_EQ(read_library_index(file.get(), index), LibraryIndexStatus::NotALibrary);
    }
}

TEST(LibraryFormat, VersionTextIsReadOnlyFromARecordLongEnoughToHoldIt)
{
    Bytes good = version_record();
    EXPECT_TRUE(is_library_version_record(good));
    // The same record cut after its level byte: nine bytes, no text inside.
    Bytes cut = RecordBuilder(REC_VERSION).u8(1).u8(1).u8(3).u8('A').u8(26).finish();
    EXPECT_FALSE(is_library_version_record(cut));
    // The text reaching into the checksum's place.
    Bytes one_short(good.begin(), good.end() - 1);
    EXPECT_FALSE(is_library_version_record(one_short));
    Bytes other_text = good;
    other_text[20] = 'x';
    EXPECT_FALSE(is_library_version_record(other_text));
}

TEST(LibraryFormat, VersionsAreCompatibleByTheirFourLeadingBytesOnly)
{
    Bytes library = version_record();
    Bytes other_text = library;
    other_text[20] = 'x';
    Bytes other_level = library;
    // Index 5 is the third body byte, one of the four that are compared; the cut record in the
    // test above shows it as 3.
    other_level[5] = 4;
    // Two body bytes only, so there are not four to compare.
    Bytes too_short = RecordBuilder(REC_VERSION).u8(1).u8(1).finish();
    EXPECT_TRUE(versions_compatible(library, other_text));
    EXPECT_FALSE(versions_compatible(library, other_level));
    EXPECT_FALSE(versions_compatible(library, too_short));
}

}  // namespace

}  // namespace librarian
