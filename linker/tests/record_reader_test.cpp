// The pass filter and the checked reading of one record.
#include "read/record_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Checks which passes take each record type, and how one record is read from a module's bytes.
// Tests build records with RecordBuilder, wrap them in a RecordFile and hand its source to
// read_pass_record, which moves the position only when it takes a record, so successive reads on
// one file depend on each other. Damage shows as a LinkFatalStop together with a message kept by
// the Reporter.
TEST(PassFilter, EachTypeGoesToItsPasses)
{
    const struct {
        uint8_t type;
        std::vector<int> passes;
    } cases[] = {
        {0xFF, {0}},
        {0x0E, {1}},
        {0x0F, {2}},
        {0x18, {3}},
        {0x16, {4}},
        {0x06, {5}},
        {0x08, {5}},
        {0x0A, {5}},
        {0x12, {5}},
        {0x20, {5}},
        {0x04, {6}},
        {0x19, {0, 1, 2, 3, 4, 5, 6}},
        {0x2C, {8}},
        {0x28, {8}},
        {0x26, {8}},
        {0x2B, {8}},
        {0x37, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {0x01, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {0x57, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {0x25, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {0x00, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        std::vector<int> taken;
        // Pass 9 is in no row, so a type still accepted beyond pass 8 fails the comparison.
        for (int pass = 0; pass <= 9; ++pass) {
            if (record_accepted_in_pass(c.type, pass))
                taken.push_back(pass);
        }
        EXPECT_EQ(taken, c.passes);
    }
}

// A file's bytes as a module holds them, read from the start.
class RecordFile {
public:
    // bytes_ must stay declared before source_: members are initialised in declaration order, and
    // source_ is built from the filled vector.
    explicit RecordFile(const std::vector<uint8_t>& bytes)
        : bytes_(bytes), source_{bytes_, 0, nullptr, "damaged.obj"}
    {
    }
    RecordSource& get() { return source_; }

private:
    std::vector<uint8_t> bytes_;
    RecordSource source_;
};

TEST(RecordReader, ARecordOfAnotherPassStaysInTheFile)
{
    RecordFile file(RecordBuilder(REC_SEGMENT_DEF).u8(18).finish());
    linker::Reporter report(nullptr, nullptr);
    ObjectRecord record;
    // The refused record must leave the position at 0, or the pass 1 read below would start past
    // it.
    EXPECT_EQ(read_pass_record(report, file.get(), 0, record), PassRead::NotTaken);
    EXPECT_EQ(file.get().position, 0u);
    EXPECT_EQ(read_pass_record(report, file.get(), 1, record), PassRead::Record);
    EXPECT_EQ(record.type, REC_SEGMENT_DEF);
    // Reading at the end is no error: it gives a record of type 0 with no raw bytes, and type 0 is
    // accepted in every pass of the table above.
    EXPECT_EQ(read_pass_record(report, file.get(), 1, record), PassRead::Record);
    EXPECT_EQ(record.type, 0);  // the end of the file
    EXPECT_TRUE(record.raw.empty());
}

TEST(RecordReader, ALengthOfOneHoldsOnlyTheChecksum)
{
    RecordFile file(RecordBuilder(REC_PASSTHROUGH).finish());
    linker::Reporter report(nullptr, nullptr);
    ObjectRecord record;
    ASSERT_EQ(read_pass_record(report, file.get(), 3, record), PassRead::Record);
    EXPECT_EQ(record.length(), 1);
    EXPECT_TRUE(record.body().empty());
}

TEST(RecordReader, DamagedRecordsStopTheRun)
{
    // The length counts the body and the checksum. In the bad checksum row, 2 covers 0x55 and the
    // 0x00 after it, so the record is complete and only its sum is wrong; a length of 9 with two
    // bytes left is a read error instead.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        int number;
        const char* kept;
    } cases[] = {
        {"zero length", {REC_PASSTHROUGH, 0, 0, 0xE7}, 6, "  ERROR 6: Check sum error"},
        {"bad checksum", {REC_PASSTHROUGH, 2, 0, 0x55, 0x00}, 6, "  ERROR 6: Check sum error"},
        {"length past the end", {REC_PASSTHROUGH, 9, 0, 1, 2}, 4,
         "  ERROR 4: I/O error in reading file 'damaged.obj'"},
        {"type byte alone", {REC_PASSTHROUGH}, 4, "  ERROR 4: I/O error in reading file 'damaged.obj'"},
        {"half a length", {REC_PASSTHROUGH, 3}, 4, "  ERROR 4: I/O error in reading file 'damaged.obj'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordFile file(c.bytes);
        linker::Reporter report(nullptr, nullptr);
        ObjectRecord record;
        EXPECT_THROW(read_pass_record(report, file.get(), 0, record), LinkFatalStop);
        EXPECT_EQ(report.kept_messages(), std::vector<std::string>{c.kept});
    }
}

TEST(RecordReader, TheChecksumCoversEveryByteOfLongRecords)
{
    // Lengths around the word and block sizes of the summing, up to the largest record.
    std::mt19937 random(16);
    // These are body lengths. The checksum adds one, so 65534 gives 65535, the most a two-byte
    // length can hold.
    for (std::size_t length : {1, 2, 7, 8, 9, 2047, 2048, 2049, 4100, 40000, 65534}) {
        SCOPED_TRACE(length);
        RecordBuilder builder(REC_PASSTHROUGH);
        for (std::size_t i = 0; i < length; ++i)
            builder.u8(random() % 4 == 0 ? 0xFFu : static_cast<unsigned>(random()));
        std::vector<uint8_t> bytes = builder.finish();
        RecordFile good(bytes);
        linker::Reporter report(nullptr, nullptr);
        ObjectRecord record;
        ASSERT_EQ(read_pass_record(report, good.get(), 0, record), PassRead::Record);
        EXPECT_EQ(record.raw, bytes);
        // Offset 3 is the first body byte and size - 2 the last. With a body of one byte the
        // record has 5 bytes, and 5 / 2 = 2 hits the high length byte: the length becomes 0x1002,
        // so that read fails by running past the end.
        for (std::size_t at : {std::size_t{3}, bytes.size() / 2, bytes.size() - 2}) {
            std::vector<uint8_t> damaged = bytes;
            damaged[at] ^= 0x10;
            RecordFile bad(damaged);
            EXPECT_THROW(read_pass_record(report, bad.get(), 0, record), LinkFatalStop);
        }
    }
}

}  // namespace
