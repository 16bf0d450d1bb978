// The record frame shared by object modules, libraries and absolute files: a type byte, a
// 16-bit little-endian length of the rest, the body, and a checksum byte that brings the byte
// sum of the whole record to 0 modulo 256. Builders write records field by field; readers see
// a record only through bounded views, so a damaged file can never make them read past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum RecordType : uint8_t {
    REC_SOURCE_NAMES = 0x01,
    REC_MODULE_END = 0x04,
    REC_CONTENT = 0x06,
    REC_FIXUP = 0x08,
    REC_SCOPE = 0x0A,
    REC_SEGMENT_DEF = 0x0E,
    REC_GROUP_DEF = 0x0F,
    REC_DEBUG_ITEMS = 0x12,
    REC_PUBLIC_DEF = 0x16,
    REC_EXTERNAL_DEF = 0x18,
    REC_PASSTHROUGH = 0x19,
    REC_TYPE_DEF = 0x20,
    REC_COMMENT = 0x25,
    REC_VERSION = 0x37,
    REC_FILE_START = 0x57,
    REC_MODULE_HEADER = 0xFF,
};

enum ModuleKind : uint8_t { MODULE_KIND_ABSOLUTE = 1, MODULE_KIND_ASM = 2, MODULE_KIND_C = 3 };

// The version record: body bytes 1, 1, level 3, 'A', 26, then the 26 characters of the text
// (two blanks before "Version", no terminator).
inline constexpr std::string_view kVersionText = "Korvantis XA  Version 3.01";
constexpr uint8_t kVersionLevel = 3;
static_assert(kVersionText.size() == 26);

// Largest record length field; a record holds at most this many bytes after its length.
constexpr std::size_t kMaxRecordLength = 0xFFFF;

// The negated low byte of the sum of `bytes`.
uint8_t record_checksum(std::span<const uint8_t> bytes);

// Appends little-endian numbers and counted names to a byte vector the caller owns; the body
// encoders of the record layouts write through it, into a record being built or into a buffer
// of items that a writer places later.
class ByteAppender {
public:
    explicit ByteAppender(std::vector<uint8_t>& out) : out_(out) {}

    ByteAppender& u8(unsigned value)
    {
        out_.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    ByteAppender& u16(unsigned value) { return u8(value).u8(value >> 8); }
    ByteAppender& u24(uint32_t value) { return u16(value).u8(value >> 16); }
    ByteAppender& u32(uint32_t value) { return u16(value).u16(value >> 16); }
    ByteAppender& bytes(std::span<const uint8_t> data)
    {
        out_.insert(out_.end(), data.begin(), data.end());
        return *this;
    }
    ByteAppender& name(std::string_view text);  // length byte + at most 255 characters

    std::size_t size() const { return out_.size(); }

private:
    std::vector<uint8_t>& out_;
};

// Builds one record: type, length, body, checksum. Numbers are written little-endian; names
// are counted strings (a length byte and the characters), cut to their last-resort 255.
class RecordBuilder {
public:
    explicit RecordBuilder(uint8_t type);

    RecordBuilder& u8(unsigned value);
    RecordBuilder& u16(unsigned value);
    RecordBuilder& u24(uint32_t value);
    RecordBuilder& u32(uint32_t value);
    RecordBuilder& bytes(std::span<const uint8_t> data);
    RecordBuilder& name(std::string_view text);  // length byte + at most 255 characters

    // The body as an appender, for the encoders of the record layouts.
    ByteAppender body() { return ByteAppender(bytes_); }
    operator ByteAppender() { return body(); }

    std::size_t body_size() const { return bytes_.size() - 3; }
    // Drops the body bytes from `size` on, so a builder can start its next record with the
    // same head.
    void cut_body(std::size_t size) { bytes_.resize(3 + size); }
    uint8_t type() const { return bytes_[0]; }

    // The finished record: the length field and the checksum filled in. The body must leave
    // room for the checksum within the 16-bit length.
    std::vector<uint8_t> finish() const;
    // The same, finished within the builder's own bytes, for a writer that reuses one builder
    // record after record: the view lasts until the builder changes, and `cut_body` then
    // drops the checksum with the body.
    std::span<const uint8_t> finish_in_place();

private:
    std::vector<uint8_t> bytes_;
};

// The 35-byte version record.
std::vector<uint8_t> version_record();

// A bounded little-endian reader over a span. A read past the end yields 0 and marks the
// cursor failed, so callers can read a whole item and check once.
class ByteCursor {
public:
    explicit ByteCursor(std::span<const uint8_t> data) : data_(data) {}

    uint8_t u8();
    uint16_t u16();
    uint32_t u24();
    uint32_t u32();
    std::string name();                         // a counted string
    std::string_view name_view();               // the same, viewing the bytes read
    std::span<const uint8_t> take(std::size_t count);
    void skip(std::size_t count) { take(count); }
    void seek(std::size_t position);
    void fail() { failed_ = true; }  // for a decoder that finds its item impossible

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return failed_ ? 0 : data_.size() - pos_; }
    bool at_end() const { return remaining() == 0; }
    bool failed() const { return failed_; }

private:
    std::span<const uint8_t> data_;
    std::size_t pos_ = 0;
    bool failed_ = false;
};

// One record as read from a file: its type, its body without the checksum, and the whole
// record as it stood in the file.
struct ObjectRecord {
    uint8_t type = 0;
    std::vector<uint8_t> raw;  // type, length, body, checksum

    std::span<const uint8_t> body() const
    {
        return raw.size() < 4 ? std::span<const uint8_t>{}
                              : std::span<const uint8_t>(raw).subspan(3, raw.size() - 4);
    }
    uint16_t length() const
    {
        return raw.size() < 3 ? 0 : static_cast<uint16_t>(raw[1] | raw[2] << 8);
    }
    bool checksum_ok() const;
};

enum class RecordStatus {
    Ok,
    End,          // no byte left where a record would start
    Truncated,    // the file ends inside a record
    ZeroLength,   // a length of 0 leaves no room for the checksum
    BadChecksum,  // the record was read whole, but its byte sum is not 0
};

// Reads one record from `file` into `out`. Whatever the status, `out.raw` holds the bytes that
// were read of this record.
RecordStatus read_record(std::FILE* file, ObjectRecord& out);
