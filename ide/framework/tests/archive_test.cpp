/*
 * Checks the archive's byte form from both sides: stored bytes are compared with prefixes written
 * out by hand, then loaded again through a second CArchive. Damaged input, built by hand or by
 * cutting a good stream short, must end in CArchiveException. A loading archive reads straight
 * from the vector it is given, so in each test that vector stays alive and unchanged while the
 * archive reads.
 */
#include "archive.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// `length` must not exceed stored.size(), since the end iterator is stepped forward without a
// check.
Bytes prefix_of(const Bytes& stored, std::size_t length)
{
    return Bytes(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(length));
}

// Each length at a border of the three length forms, with the prefix it must get.
const struct {
    std::size_t length;
    // 65534 skips the 16-bit form because its word, 0xFFFE, would read back as the wide-string
    // mark. 70000 is 0x00011170, so its last four bytes are 70 11 01 00.
    Bytes prefix;
} kStringLengthCases[] = {
    {0, {0x00}},
    {254, {0xFE}},
    {255, {0xFF, 0xFF, 0x00}},
    {65533, {0xFF, 0xFD, 0xFF}},
    {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
};

TEST(Archive, StringLengthTakesItsFormAndReadsBack)
{
    for (const auto& c : kStringLengthCases) {
        SCOPED_TRACE(c.length);
        const std::string text(c.length, 'x');
        CArchive out;
        out.WriteString(text);
        const Bytes& stored = out.GetStoredBytes();
        // An assertion, not an expectation: it leaves the test before prefix_of can step past the
        // end of a short buffer.
        ASSERT_EQ(stored.size(), c.prefix.size() + c.length);
        EXPECT_EQ(prefix_of(stored, c.prefix.size()), c.prefix);

        CArchive in(stored);
        EXPECT_EQ(in.ReadString(), text);
        EXPECT_EQ(in.GetRemaining(), 0u);
    }
}

const struct {
    std::size_t count;
    // Counts have no wide-string mark, so 65534 still fits the 16-bit form and 65535 is the first
    // to take six bytes.
    Bytes prefix;
} kCountCases[] = {
    {0, {0x00, 0x00}},
    {65534, {0xFE, 0xFF}},
    {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
};

TEST(Archive, CountTakesItsFormAndReadsBack)
{
    for (const auto& c : kCountCases) {
        SCOPED_TRACE(c.count);
        CArchive out;
        out.WriteCount(c.count);
        EXPECT_EQ(out.GetStoredBytes(), c.prefix);
        CArchive in(out.GetStoredBytes());
        EXPECT_EQ(in.ReadCount(), c.count);
    }
}

TEST(Archive, ArrayOf65535StringsReadsBack)
{
    const std::vector<std::string> texts(65535, "a");
    CArchive out;
    out.WriteStringArray(texts);
    EXPECT_EQ(prefix_of(out.GetStoredBytes(), 6), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}));
    CArchive in(out.GetStoredBytes());
    std::vector<std::string> read{"kept"};
    in.SerializeStringArray(read);   // loading appends
    ASSERT_EQ(read.size(), 65536u);
    EXPECT_EQ(read.front(), "kept");
    EXPECT_EQ(read.back(), "a");
}

TEST(Archive, DwordIsLittleEndian)
{
    CArchive out;
    std::int32_t negative = -2;
    out.WriteDword(0x12345678);
    out.SerializeDword(negative);
    EXPECT_EQ(out.GetStoredBytes(), (Bytes{0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF}));
    CArchive in(out.GetStoredBytes());
    std::int32_t read = 0;
    EXPECT_EQ(in.ReadDword(), 0x12345678u);
    in.SerializeDword(read);
    EXPECT_EQ(read, -2);
}

// A string in the framework's wide-character form is not a project file's string.
TEST(Archive, WideStringMarkerIsRefused)
{
    // After 0xFF the bytes FE FF read as the word 0xFFFE, which throws before the rest is looked
    // at.
    const Bytes wide{0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00};
    CArchive in(wide);
    EXPECT_THROW(in.ReadString(), CArchiveException);
}

// Every cut of a stream that holds each element kind ends in an archive error, never in a
// read past the end or a huge allocation.
TEST(Archive, EveryCutIsAnArchiveError)
{
    CArchive out;
    out.WriteDword(7);
    out.WriteString(std::string(300, 's'));
    out.WriteStringArray({"one", "two"});
    out.WriteCount(70000);
    const Bytes& whole = out.GetStoredBytes();
    // The stream takes 4 + 303 + 10 + 6 = 323 bytes, so the cuts run from 0 to 322 and the last
    // one lacks only the final byte of the count.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        const Bytes part = prefix_of(whole, cut);
        CArchive in(part);
        EXPECT_THROW(
            {
                in.ReadDword();
                in.ReadString();
                in.ReadStringArray();
                in.ReadCount();
            },
            CArchiveException);
    }
}

TEST(Archive, DamagedLengthIsAnErrorNotAnAllocation)
{
    // The length reads as 0x7FFFFFFF with one byte left, so the check against GetRemaining throws
    // before a string is built.
    const Bytes huge_length{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
    CArchive in(huge_length);
    EXPECT_THROW(in.ReadString(), CArchiveException);
    const Bytes huge_count{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    CArchive counts(huge_count);
    EXPECT_THROW(counts.ReadStringArray(), CArchiveException);
}

}  // namespace
