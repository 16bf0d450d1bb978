// Record frame: checksums, the record builder, bounded reading.
#include "object_record.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "object_format/module_records.h"

namespace {

// The byte sum of `bytes` modulo 256, eight bytes at a time: each word's even and odd bytes
// are added in 16-bit lanes, which cannot overflow within a block of 256 words, and only the
// low byte of the lanes' total counts. Records run to 64 KB, and every byte is summed.
uint8_t byte_sum(std::span<const uint8_t> bytes)
{
    // A lane gains at most 255 per word, so 256 words bring it to 65280, just below the 65536
    // where it would carry into its neighbour.
    constexpr uint64_t kLowBytes = 0x00FF00FF00FF00FFULL;
    constexpr std::size_t kBlockWords = 256;
    // Only the low byte of the result counts: there the four lanes add up, while what the shifts
    // leave higher up is dropped at the end.
    auto fold = [](uint64_t lanes) {
        return lanes + (lanes >> 16) + (lanes >> 32) + (lanes >> 48);
    };
    uint64_t total = 0;
    std::size_t at = 0;
    while (bytes.size() - at >= 8) {
        uint64_t even = 0, odd = 0;
        for (std::size_t w = 0; w < kBlockWords && bytes.size() - at >= 8; ++w, at += 8) {
            uint64_t word;
            std::memcpy(&word, bytes.data() + at, sizeof word);
            even += word & kLowBytes;
            odd += (word >> 8) & kLowBytes;
        }
        total += fold(even) + fold(odd);
    }
    for (; at < bytes.size(); ++at)
        total += bytes[at];
    return static_cast<uint8_t>(total);
}

}  // namespace

uint8_t record_checksum(std::span<const uint8_t> bytes)
{
    // A sum of 0x137 leaves 0x37, whose negation is 0xC9; the two add up to 0x100, so a record
    // ending in this byte sums to 0.
    return static_cast<uint8_t>(-byte_sum(bytes));
}

RecordBuilder::RecordBuilder(uint8_t type) : bytes_{type, 0, 0} {}

ByteAppender& ByteAppender::name(std::string_view text)
{
    text = text.substr(0, 255);
    u8(static_cast<unsigned>(text.size()));
    out_.insert(out_.end(), text.begin(), text.end());
    return *this;
}

RecordBuilder& RecordBuilder::u8(unsigned value)
{
    body().u8(value);
    return *this;
}

RecordBuilder& RecordBuilder::u16(unsigned value)
{
    body().u16(value);
    return *this;
}

RecordBuilder& RecordBuilder::u24(uint32_t value)
{
    body().u24(value);
    return *this;
}

RecordBuilder& RecordBuilder::u32(uint32_t value)
{
    body().u32(value);
    return *this;
}

RecordBuilder& RecordBuilder::bytes(std::span<const uint8_t> data)
{
    body().bytes(data);
    return *this;
}

RecordBuilder& RecordBuilder::name(std::string_view text)
{
    body().name(text);
    return *this;
}

std::vector<uint8_t> RecordBuilder::finish() const
{
    RecordBuilder copy = *this;
    std::span<const uint8_t> record = copy.finish_in_place();
    return {record.begin(), record.end()};
}

std::span<const uint8_t> RecordBuilder::finish_in_place()
{
    // The version record's 31 body bytes give 32 here, and 35 with the type and length bytes in
    // front.
    std::size_t length = body_size() + 1;  // the checksum belongs to the length
    assert(length <= kMaxRecordLength);
    bytes_[1] = static_cast<uint8_t>(length);
    bytes_[2] = static_cast<uint8_t>(length >> 8);
    // Summed after the length is stored, since the sum covers those two bytes. Finishing again
    // without `cut_body` would count this checksum as body.
    bytes_.push_back(record_checksum(bytes_));
    return bytes_;
}

std::vector<uint8_t> version_record()
{
    RecordBuilder rec(REC_VERSION);
    VersionBody{}.encode(rec);
    return rec.finish();
}

uint8_t ByteCursor::u8()
{
    auto b = take(1);
    return b.empty() ? 0 : b[0];
}

uint16_t ByteCursor::u16()
{
    auto b = take(2);
    return b.empty() ? 0 : static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t ByteCursor::u24()
{
    auto b = take(3);
    return b.empty() ? 0 : b[0] | b[1] << 8 | uint32_t(b[2]) << 16;
}

uint32_t ByteCursor::u32()
{
    auto b = take(4);
    // The casts come before the shifts because a byte promotes to a signed int, where 0x80 << 24
    // would not fit.
    return b.empty() ? 0 : b[0] | b[1] << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

std::string ByteCursor::name()
{
    std::size_t length = u8();
    auto chars = take(length);
    return std::string(chars.begin(), chars.end());
}

std::string_view ByteCursor::name_view()
{
    std::size_t length = u8();
    auto chars = take(length);
    return {reinterpret_cast<const char*>(chars.data()), chars.size()};
}

std::span<const uint8_t> ByteCursor::take(std::size_t count)
{
    // `pos_` never passes the size, so the subtraction cannot wrap, whereas `pos_ + count` could
    // for a huge count. After one failure every later take fails too, and a failed take leaves the
    // position where it was.
    if (failed_ || count > data_.size() - pos_) {
        failed_ = true;
        return {};
    }
    auto part = data_.subspan(pos_, count);
    pos_ += count;
    return part;
}

void ByteCursor::seek(std::size_t position)
{
    // The size itself is allowed: it is the end, where nothing remains. A seek that succeeds does
    // not clear an earlier failure.
    if (position > data_.size())
        failed_ = true;
    else
        pos_ = position;
}

bool ObjectRecord::checksum_ok() const
{
    // The stored checksum is part of the sum, so an intact record gives 0. No bytes at all would
    // give 0 too, hence the first test.
    return !raw.empty() && record_checksum(raw) == 0;
}

RecordStatus read_record(std::FILE* file, ObjectRecord& out)
{
    out.raw.resize(3);
    std::size_t got = std::fread(out.raw.data(), 1, 3, file);
    out.raw.resize(got);
    if (got == 0)
        return RecordStatus::End;
    // Set before the length is known, so a record cut short in its head still reports its type; at
    // End the type keeps its former value.
    out.type = out.raw[0];
    if (got < 3)
        return RecordStatus::Truncated;
    std::size_t length = out.length();
    if (length == 0)
        return RecordStatus::ZeroLength;
    out.raw.resize(3 + length);
    got = std::fread(out.raw.data() + 3, 1, length, file);
    if (got < length) {
        out.raw.resize(3 + got);
        return RecordStatus::Truncated;
    }
    return out.checksum_ok() ? RecordStatus::Ok : RecordStatus::BadChecksum;
}
