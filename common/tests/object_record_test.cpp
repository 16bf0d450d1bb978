// The record frame: checksums, building records, bounded reading of damaged input.
#include "object_record.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

namespace {

// Checks the record frame from both sides: how records are built and checksummed, and how they are
// read back from bytes in memory or from a stream. RecordBuilder output feeds the reading tests,
// which damage a finished record in one way at a time and expect one status for each kind of
// damage. A frame is a type byte, a two-byte length with the low byte first, the body and a
// checksum byte. The length counts the body and the checksum, so 31 body bytes give 32 in a record
// of 35.
TEST(ObjectRecord, VersionRecordIsByteExact)
{
    std::vector<uint8_t> rec = version_record();
    ASSERT_EQ(rec.size(), 35u);
    EXPECT_EQ(rec[0], 0x37);
    EXPECT_EQ(rec[1], 32);
    EXPECT_EQ(rec[2], 0);
    EXPECT_EQ((std::vector<uint8_t>(rec.begin() + 3, rec.begin() + 8)),
              (std::vector<uint8_t>{1, 1, 3, 'A', 26}));
    EXPECT_EQ(std::string(rec.begin() + 8, rec.begin() + 34), "Korvantis XA  Version 3.01");
    // Summing a whole record, its checksum byte included, gives 0, because that last byte is the
    // negated sum of the others.
    EXPECT_EQ(record_checksum(rec), 0);
}

// The checksum adds the bytes several at a time: every length, start within a word, and bytes
// that carry in every lane (all 0xFF, up to a record of 64 KB) must give the plain byte sum.
TEST(ObjectRecord, ChecksumIsTheNegatedByteSumAtAnyLengthAndAlignment)
{
    // The furthest slice starts at 7 and is 65535 long, ending at 65542, so 70000 bytes keep every
    // slice inside the buffer.
    std::vector<uint8_t> bytes(70000);
    uint32_t state = 12345;
    for (uint8_t& b : bytes) {
        state = state * 1103515245u + 12345u;
        b = static_cast<uint8_t>(state >> 16);
    }
    std::vector<uint8_t> full(70000, 0xFF);
    for (const std::vector<uint8_t>* source : {&bytes, &full}) {
        for (std::size_t start : {0u, 1u, 3u, 7u}) {
            for (std::size_t length : {0u, 1u, 7u, 8u, 9u, 63u, 2047u, 2048u, 2049u, 65535u}) {
                SCOPED_TRACE(testing::Message() << start << "+" << length);
                std::span<const uint8_t> part(source->data() + start, length);
                unsigned sum = 0;
                for (uint8_t b : part)
                    sum += b;
                // The cast keeps the negated sum modulo 256. For 2049 bytes of 0xFF, each byte
                // counts as -1, so the expected checksum is 2049 modulo 256, which is 1.
                EXPECT_EQ(record_checksum(part), static_cast<uint8_t>(-sum));
            }
        }
    }
}

TEST(ObjectRecord, BuilderWritesLittleEndianFieldsAndCountedNames)
{
    RecordBuilder b(REC_CONTENT);
    b.u8(6).u16(0x1234).u24(0xABCDEF).u32(0x01020304).name("AB");
    std::vector<uint8_t> rec = b.finish();
    std::vector<uint8_t> body(rec.begin() + 3, rec.end() - 1);
    EXPECT_EQ(body, (std::vector<uint8_t>{6, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 4, 3, 2, 1, 2, 'A',
                                          'B'}));
    // The body here has 13 bytes, so the length field must read 14. The shift binds tighter than
    // the OR, which joins the two bytes low first.
    EXPECT_EQ(rec[1] | rec[2] << 8, static_cast<int>(body.size() + 1));
    EXPECT_EQ(record_checksum(rec), 0);
}

// A builder reused record after record: each finished record matches what a fresh builder
// gives, so neither the checksum of the one before nor its length field leaks into the next.
TEST(ObjectRecord, BuilderFinishedInPlaceStartsTheNextRecordFromItsHead)
{
    RecordBuilder reused(REC_DEBUG_ITEMS);
    reused.u8(4).u8(10);
    const std::vector<std::vector<uint8_t>> items = {{1, 2, 3}, {0xFF}, {9, 8, 7, 6, 5}};
    for (const auto& item : items) {
        RecordBuilder fresh(REC_DEBUG_ITEMS);
        fresh.u8(4).u8(10).bytes(item);
        reused.bytes(item);
        std::span<const uint8_t> record = reused.finish_in_place();
        EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.end()), fresh.finish());
        // Cutting back to two bytes keeps the head 4, 10 and drops the item. The items have 3, 1
        // and 5 bytes, so the length field must go from 6 down to 4 and up to 8.
        reused.cut_body(2);
    }
}

TEST(ObjectRecord, NamesAreCutTo255Characters)
{
    RecordBuilder b(REC_SCOPE);
    b.name(std::string(300, 'x'));
    std::vector<uint8_t> rec = b.finish();
    // The count is a single byte, so 255 is the longest name it can describe; the count and the
    // characters must be cut together.
    EXPECT_EQ(rec[3], 255);
    EXPECT_EQ(rec.size(), 3u + 1 + 255 + 1);
}

TEST(ByteCursor, ReadsPastTheEndFailAndYieldZero)
{
    const uint8_t data[] = {3, 'a', 'b', 'c', 0x01};
    ByteCursor c(data);
    EXPECT_EQ(c.name(), "abc");
    // A read that does not fit gives 0, not the part that was there, and uses up the rest of the
    // data.
    EXPECT_EQ(c.u16(), 0);  // only one byte left
    EXPECT_TRUE(c.failed());
    EXPECT_EQ(c.remaining(), 0u);

    const uint8_t long_name[] = {200, 'a'};
    ByteCursor n(long_name);
    EXPECT_EQ(n.name(), "");
    EXPECT_TRUE(n.failed());
}

std::FILE* file_with(const std::vector<uint8_t>& bytes)
{
    std::FILE* f = std::tmpfile();
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    // The stream stands at its end after the write, so without the rewind every case would look
    // like an empty file. The caller closes the stream, which also deletes the temporary file.
    std::rewind(f);
    return f;
}

TEST(ReadRecord, ReportsEachDamage)
{
    std::vector<uint8_t> good = RecordBuilder(REC_MODULE_END).name("M").finish();
    std::vector<uint8_t> bad_sum = good;
    bad_sum.back() ^= 1;
    // The length field still counts the missing checksum byte, so the reader runs out of data one
    // byte early.
    std::vector<uint8_t> cut(good.begin(), good.end() - 1);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        RecordStatus status;
    } cases[] = {
        {"good", good, RecordStatus::Ok},
        {"empty file", {}, RecordStatus::End},
        {"header cut", {0x04, 0x01}, RecordStatus::Truncated},
        {"body cut", cut, RecordStatus::Truncated},
        {"zero length", {0x04, 0x00, 0x00}, RecordStatus::ZeroLength},
        {"bad checksum", bad_sum, RecordStatus::BadChecksum},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::FILE* f = file_with(c.bytes);
        ObjectRecord rec;
        EXPECT_EQ(read_record(f, rec), c.status);
        std::fclose(f);
    }
}

TEST(ReadRecord, BodyExcludesFrameAndChecksum)
{
    std::vector<uint8_t> bytes = RecordBuilder(REC_SCOPE).u8(2).u8(0).u8(1).name("MOD").finish();
    std::FILE* f = file_with(bytes);
    ObjectRecord rec;
    ASSERT_EQ(read_record(f, rec), RecordStatus::Ok);
    std::fclose(f);
    EXPECT_EQ(rec.type, REC_SCOPE);
    EXPECT_EQ(rec.body().size(), 7u);
    EXPECT_EQ(rec.raw, bytes);
}

}  // namespace
