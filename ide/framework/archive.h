// The byte form in which the project classes store themselves: a flat little-endian stream of
// 32-bit words, strings with a length prefix and array counts, with no class names, tags or
// section lengths. One CArchive either stores (collecting bytes in memory for the caller to
// write) or loads (reading from bytes the caller has read); each class's Serialize walks its
// fields once and asks IsStoring which way they go.
//
// A string's length takes one byte below 255; otherwise 0xFF and a 16-bit length below 0xFFFE;
// otherwise 0xFF, 0xFFFF and a 32-bit length. A count takes 16 bits below 0xFFFF, otherwise
// 0xFFFF and 32 bits. A stream that ends early or holds a form this archive never writes is an
// archive error (CArchiveException), which the reader of a project reports as a damaged file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// Thrown while loading: the stream ended early or holds something this archive never writes.
class CArchiveException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CArchive {
public:
    // An archive that stores into its own buffer.
    CArchive();
    // An archive that loads from `bytes`, which must outlive it.
    explicit CArchive(std::span<const std::uint8_t> bytes);

    bool IsStoring() const { return storing_; }
    bool IsLoading() const { return !storing_; }

    // The bytes stored so far.
    const std::vector<std::uint8_t>& GetStoredBytes() const { return stored_; }
    // The bytes not yet loaded.
    std::size_t GetRemaining() const { return loaded_.size() - position_; }

    void WriteDword(std::uint32_t value);
    void WriteString(const std::string& text);
    void WriteCount(std::size_t count);
    void WriteStringArray(const std::vector<std::string>& texts);

    std::uint32_t ReadDword();
    std::string ReadString();
    std::size_t ReadCount();
    std::vector<std::string> ReadStringArray();

    // Stores or loads one field, as IsStoring says.
    void SerializeDword(std::uint32_t& value);
    void SerializeDword(std::int32_t& value);
    void SerializeString(std::string& text);
    // Loading appends to `texts`: the caller empties it first when it wants only what is read.
    void SerializeStringArray(std::vector<std::string>& texts);

private:
    void WriteWord(std::uint16_t value);
    std::uint16_t ReadWord();
    std::uint8_t ReadByte();

    bool storing_;
    std::vector<std::uint8_t> stored_;
    std::span<const std::uint8_t> loaded_;
    std::size_t position_ = 0;
};
