// Library header and dictionary bodies: exact bytes, round trips, damage.
#include "object_format/library_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LibraryRecords, HeaderEncodesItsExactBytesAndDecodesThemBack)
{
    std::vector<uint8_t> body;
    LibraryHeader{.module_count = 513, .dictionary_position = 300}.encode(ByteAppender(body));
    // The leading 6 counts the bytes after it: three 16-bit numbers, lowest byte first. 513 is
    // 0x0201, so 01 02; the position is split into a block of 128 bytes and an offset in it.
    EXPECT_EQ(body, (std::vector<uint8_t>{6, 0x01, 0x02, 2, 0, 44, 0}));  // 300 = 2 × 128 + 44
    ByteCursor c(body);
    LibraryHeader read = LibraryHeader::decode(c);
    EXPECT_FALSE(c.failed());
    EXPECT_EQ(read.module_count, 513);
    EXPECT_EQ(read.dictionary_position, 300u);
}

// A reader takes the stored offset whole, even one that a writer would have folded into the
// block.
TEST(LibraryRecords, HeaderDecodeTakesTheFullOffsetAndFailsWhenCut)
{
    // Block 1 with offset 0x0100 means 128 + 256 = 384, which a folding writer would store as
    // block 3, offset 0. Masking the offset to 7 bits would lose the 256.
    std::vector<uint8_t> body = {6, 1, 0, 1, 0, 0x00, 0x01};
    ByteCursor c(body);
    EXPECT_EQ(LibraryHeader::decode(c).dictionary_position, 128u + 256u);
    EXPECT_FALSE(c.failed());
    // Leaves 5 bytes after a first byte that promises 6.
    body.pop_back();
    ByteCursor cut(body);
    LibraryHeader::decode(cut);
    EXPECT_TRUE(cut.failed());
}

TEST(LibraryRecords, DictionaryEntryRoundTrips)
{
    LibraryDictionaryEntry entry{.position = 300, .module_name = "M", .publics = {"B", "AA"}};
    std::vector<uint8_t> bytes;
    DictionaryHead{.count = 1}.encode(ByteAppender(bytes));
    entry.encode(ByteAppender(bytes));
    // The head is 2, then the fixed length 8 of an entry and the count 1. The entry's own length
    // 13 leaves out its 2 bytes, so the entry takes 15; the fixed length 8 does include them. Then
    // come the position as block 2 and offset 44, the number of publics, the module name and the
    // public names, each name after a length byte.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 8, 1, 13, 0, 2, 0, 44, 0, 2, 0, 1, 'M', 1, 'B', 2,
                                           'A', 'A'}));
    EXPECT_EQ(entry.encoded_size(), bytes.size() - 3);

    ByteCursor c(bytes);
    DictionaryHead head = DictionaryHead::decode(c);
    EXPECT_EQ(head.count, 1);
    // The entries are found through the head and the fixed length is passed on from it, so the
    // reader relies on the sizes stored in the file.
    c.seek(head.first_entry());
    DictionaryEntryView view;
    DictionaryEntryView::decode(c, head.entry_fixed, view);
    EXPECT_FALSE(c.failed());
    EXPECT_TRUE(c.at_end());
    EXPECT_EQ(view.position, 300u);
    EXPECT_EQ(view.public_count, 2);
    EXPECT_EQ(view.module_name, "M");
    EXPECT_EQ(view.publics, (std::vector<std::string_view>{"B", "AA"}));
    EXPECT_TRUE(view.names_fit);
}

// An entry that cannot be read fails the cursor; public names that do not end with the entry
// only clear `names_fit`, keeping the names before the fault.
TEST(LibraryRecords, DamagedDictionaryEntries)
{
    // An entry covers its length plus 2 bytes. Length 20 needs 22 of the 10 present; length 3
    // gives 5, less than the fixed 8; length 8 ends after the M although the name claims 5
    // letters. In the last two rows the entry is whole and A is read before the bad name, so one
    // name is kept.
    const struct {
        const char* what;
        std::vector<uint8_t> entry;
        bool fails;
        std::size_t names_kept;
    } kCases[] = {
        {"length field cut", {9}, true, 0},
        {"entry longer than the bytes", {20, 0, 0, 0, 0, 0, 0, 0, 1, 'M'}, true, 0},
        {"module name past the entry", {8, 0, 0, 0, 0, 0, 0, 0, 5, 'M'}, true, 0},
        {"entry too short for its fixed part", {3, 0, 0, 0, 0}, true, 0},
        {"public name past the entry", {11, 0, 0, 0, 0, 0, 2, 0, 1, 'M', 1, 'A', 5}, false, 1},
        {"public name of length 0", {11, 0, 0, 0, 0, 0, 2, 0, 1, 'M', 1, 'A', 0}, false, 1},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.what);
        ByteCursor c(k.entry);
        DictionaryEntryView view;
        DictionaryEntryView::decode(c, DictionaryHead::kEntryFixedLength, view);
        EXPECT_EQ(c.failed(), k.fails);
        // After a failure the view's contents are left unchecked, so names_kept means something
        // just for rows that don't fail.
        if (!k.fails) {
            EXPECT_FALSE(view.names_fit);
            EXPECT_EQ(view.publics.size(), k.names_kept);
        }
    }
}

}  // namespace
