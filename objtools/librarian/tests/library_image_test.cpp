// A library is read whole and checked before a command touches it: a file that does not
// start with a library header ends the command with 203; any other damage (version record,
// framing, checksums, dictionary) is 203 and a fatal stop; a dictionary that does not match
// the members is an internal error.
#include "library_image.h"

#include <gtest/gtest.h>

#include "librarian_fixture.h"

namespace librarian {

namespace {

using Bytes = std::vector<uint8_t>;

// Reads hand-assembled library files with read_library() and checks whether each is accepted,
// refused or ends in a fatal stop. A Parts value holds the pieces of one library: two_members()
// fills it consistently, a test changes single pieces, and bytes() joins them in file order with a
// freshly built dictionary. bytes() does not bring the header or the positions up to date, so a
// changed piece can contradict the others. The captured messages tell a damaged file from a
// dictionary that disagrees with the members.
struct Parts {
    Bytes header;
    Bytes version = version_record();
    std::vector<Bytes> members;
    std::vector<LibraryDictionaryEntry> entries;

    Bytes bytes() const
    {
        Bytes out = header;
        out.insert(out.end(), version.begin(), version.end());
        for (const Bytes& m : members)
            out.insert(out.end(), m.begin(), m.end());
        Bytes dict = dictionary_record(entries);
        out.insert(out.end(), dict.begin(), dict.end());
        return out;
    }
};

// Two members, "ONE" with public "P1" and "TWO" without publics, laid out correctly.
Parts two_members()
{
    Parts p;
    p.members = {ModuleBuilder("ONE").public_symbol(0, SYMSPACE_NUMBER, 1, "P1").bytes(),
                 ModuleBuilder("TWO").bytes()};
    uint32_t at = static_cast<uint32_t>(kLibHeaderSize + p.version.size());
    for (std::size_t i = 0; i < p.members.size(); ++i) {
        LibraryDictionaryEntry e;
        e.position = at;
        e.module_name = i == 0 ? "ONE" : "TWO";
        if (i == 0)
            e.publics = {"P1"};
        e.public_count = static_cast<uint16_t>(e.publics.size());
        p.entries.push_back(e);
        at += static_cast<uint32_t>(p.members[i].size());
    }
    // Comes last because at is now the end of the last member, which is where the dictionary
    // starts.
    p.header = library_header_record({2, at});
    return p;
}

Bytes with_checksum(Bytes record)
{
    record.back() = record_checksum(std::span(record).first(record.size() - 1));
    return record;
}

class LibraryImageTest : public LibrarianTest {
protected:
    // Writes `bytes` as the library and reads it: 1 read, 0 refused, -1 fatal stop.
    int read(const Bytes& bytes, LibraryImage& out)
    {
        write_file(library_, bytes);
        // The reading is called directly, not through the loaded library, so the fatal stop can be
        // caught here as an exception.
        LibRun run(record(LIB_LIST));
        try {
            return read_library(run, out) ? 1 : 0;
        } catch (const LibFatalStop&) {
            return -1;
        }
    }
};

TEST_F(LibraryImageTest, ReadsMembersWithTheirEntriesAndRecords)
{
    Parts parts = two_members();
    LibraryImage image;
    ASSERT_EQ(read(parts.bytes(), image), 1);
    ASSERT_EQ(image.members.size(), 2u);
    EXPECT_EQ(image.members[0].entry.module_name, "ONE");
    EXPECT_EQ(image.members[0].entry.publics, std::vector<std::string>{"P1"});
    EXPECT_EQ(Bytes(image.members[1].bytes.begin(), image.members[1].bytes.end()),
              parts.members[1]);
    EXPECT_EQ(Bytes(image.version.begin(), image.version.end()), version_record());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LibraryImageTest, DamagedLibrariesAreRefused)
{
    Parts good = two_members();
    Bytes object = good.members[0];

    Parts short_header = good;
    // Leaves off the last byte of the offset, which makes 10 bytes: 3 for type and length, 6 of
    // body, 1 checksum.
    short_header.header = RecordBuilder(REC_LIB_HEADER).u8(6).u16(2).u16(0).u8(0).finish();
    Parts bad_header_sum = good;
    // Index 4 is the low byte of the module count. Type and length still fit a library header, so
    // this one stops fatally, whereas the short header is only refused.
    bad_header_sum.header[4] ^= 1;
    Parts no_version = good;
    no_version.version = RecordBuilder(REC_VERSION).u8(1).u8(1).u8(3).u8('A').u8(26).finish();
    Parts other_text = good;
    other_text.version[10] = 'k';
    // The checksum is made right again so that the text is what gets the record refused.
    other_text.version = with_checksum(other_text.version);
    Parts bad_member_sum = good;
    bad_member_sum.members[1][5] ^= 1;
    Parts dictionary_in_member = good;
    dictionary_in_member.header = library_header_record({2, 46});
    Parts wrong_position = good;
    wrong_position.entries[1].position += 1;
    Parts wrong_count = good;
    // The count becomes 3 with two members present. Unlike the flipped bit above, the checksum is
    // repaired, so the mismatch is reported as an internal error.
    wrong_count.header[4] = 3;
    wrong_count.header = with_checksum(wrong_count.header);
    Parts missing_entry = good;
    missing_entry.entries.pop_back();
    Parts trailing_record = good;
    // The stray record follows TWO's module end, and the header's dictionary position is moved on
    // by its size, so the dictionary is still found.
    Bytes stray = RecordBuilder(REC_SOURCE_NAMES).u8(0).finish();
    trailing_record.members[1].insert(trailing_record.members[1].end(), stray.begin(),
                                      stray.end());
    LibraryHeader header;
    parse_library_header(good.header, header);
    trailing_record.header = library_header_record(
        {2, static_cast<uint32_t>(header.dictionary_position + stray.size())});
    // The first entry's public count says 7 while it holds one name.
    Bytes bad_dictionary = good.bytes();
    std::size_t dictionary_at = header.dictionary_position;
    // Six bytes lead to the first entry (type, length 2, fixed part 2, entry count) and six more
    // to its public count (length 2, block 2, offset 2); the low byte changes from 1 to 7.
    bad_dictionary[dictionary_at + 6 + 6] = 7;
    // The dictionary is the last record, so the file's last byte is its checksum; the sum runs
    // from the record's type byte up to that byte.
    bad_dictionary.back() = record_checksum(
        std::span(bad_dictionary).subspan(dictionary_at, bad_dictionary.size() - dictionary_at - 1));

    const struct {
        const char* what;
        Bytes bytes;
        int outcome;
        int message;
    } cases[] = {
        {"an empty file", {}, 0, LIBMSG_WRONG_FORMAT},
        {"an object module", object, 0, LIBMSG_WRONG_FORMAT},
        {"a header of 10 bytes", short_header.bytes(), 0, LIBMSG_WRONG_FORMAT},
        {"a header with a bad checksum", bad_header_sum.bytes(), -1, LIBMSG_WRONG_FORMAT},
        {"a version record without its text", no_version.bytes(), -1, LIBMSG_WRONG_FORMAT},
        {"another version text", other_text.bytes(), -1, LIBMSG_WRONG_FORMAT},
        {"a member with a bad checksum", bad_member_sum.bytes(), -1, LIBMSG_WRONG_FORMAT},
        {"the dictionary position inside a member", dictionary_in_member.bytes(), -1,
         LIBMSG_WRONG_FORMAT},
        {"a public count that does not match", bad_dictionary, -1, LIBMSG_WRONG_FORMAT},
        {"an entry off its member", wrong_position.bytes(), -1, LIBMSG_INTERNAL},
        {"a header count off the members", wrong_count.bytes(), -1, LIBMSG_INTERNAL},
        {"a member without an entry", missing_entry.bytes(), -1, LIBMSG_INTERNAL},
        {"records after the last module end", trailing_record.bytes(), -1, LIBMSG_WRONG_FORMAT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages pile up from case to case, and the check below wants exactly one from this
        // read.
        host.messages.clear();
        LibraryImage image;
        EXPECT_EQ(read(c.bytes, image), c.outcome);
        EXPECT_EQ(host.numbers(), std::vector<int>{c.message});
    }
}

}  // namespace

}  // namespace librarian
