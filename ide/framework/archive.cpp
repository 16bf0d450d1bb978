// Storing and loading the archive's elements, little-endian, byte by byte.
#include "archive.h"

namespace {

constexpr std::uint8_t kLongStringByte = 0xFF;      // a 16-bit length follows
constexpr std::uint16_t kLongStringWord = 0xFFFF;   // a 32-bit length follows
// Marks a string of 16-bit characters in the framework's own form. Project files hold only
// one-byte characters, so a stream that carries it is not one of ours.
constexpr std::uint16_t kWideStringWord = 0xFFFE;
constexpr std::uint16_t kLongCountWord = 0xFFFF;    // a 32-bit count follows

}  // namespace

CArchive::CArchive() : storing_(true) {}

CArchive::CArchive(std::span<const std::uint8_t> bytes) : storing_(false), loaded_(bytes) {}

void CArchive::WriteWord(std::uint16_t value)
{
    stored_.push_back(static_cast<std::uint8_t>(value));
    stored_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void CArchive::WriteDword(std::uint32_t value)
{
    WriteWord(static_cast<std::uint16_t>(value));
    WriteWord(static_cast<std::uint16_t>(value >> 16));
}

void CArchive::WriteString(const std::string& text)
{
    const std::size_t length = text.size();
    if (length < kLongStringByte) {
        stored_.push_back(static_cast<std::uint8_t>(length));
    } else {
        stored_.push_back(kLongStringByte);
        if (length < kWideStringWord) {
            WriteWord(static_cast<std::uint16_t>(length));
        } else {
            WriteWord(kLongStringWord);
            WriteDword(static_cast<std::uint32_t>(length));
        }
    }
    stored_.insert(stored_.end(), text.begin(), text.end());
}

void CArchive::WriteCount(std::size_t count)
{
    if (count < kLongCountWord) {
        WriteWord(static_cast<std::uint16_t>(count));
    } else {
        WriteWord(kLongCountWord);
        WriteDword(static_cast<std::uint32_t>(count));
    }
}

void CArchive::WriteStringArray(const std::vector<std::string>& texts)
{
    WriteCount(texts.size());
    for (const std::string& text : texts)
        WriteString(text);
}

std::uint8_t CArchive::ReadByte()
{
    if (position_ >= loaded_.size())
        throw CArchiveException("the archive ends early");
    return loaded_[position_++];
}

std::uint16_t CArchive::ReadWord()
{
    const std::uint16_t low = ReadByte();
    return static_cast<std::uint16_t>(low | (ReadByte() << 8));
}

std::uint32_t CArchive::ReadDword()
{
    const std::uint32_t low = ReadWord();
    return low | (std::uint32_t(ReadWord()) << 16);
}

std::string CArchive::ReadString()
{
    std::size_t length = ReadByte();
    if (length == kLongStringByte) {
        length = ReadWord();
        if (length == kWideStringWord)
            throw CArchiveException("the archive holds a string of wide characters");
        if (length == kLongStringWord)
            length = ReadDword();
    }
    // Checked before anything is allocated, so a damaged length can't ask for gigabytes.
    if (length > GetRemaining())
        throw CArchiveException("the archive ends inside a string");
    const auto first = loaded_.begin() + static_cast<std::ptrdiff_t>(position_);
    position_ += length;
    return std::string(first, first + static_cast<std::ptrdiff_t>(length));
}

std::size_t CArchive::ReadCount()
{
    const std::uint16_t count = ReadWord();
    return count == kLongCountWord ? ReadDword() : count;
}

std::vector<std::string> CArchive::ReadStringArray()
{
    const std::size_t count = ReadCount();
    std::vector<std::string> texts;
    // Every string takes at least its length byte, so a count beyond the bytes left is a
    // damaged stream, not a reason to reserve.
    if (count > GetRemaining())
        throw CArchiveException("the archive ends inside an array");
    texts.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        texts.push_back(ReadString());
    return texts;
}

void CArchive::SerializeDword(std::uint32_t& value)
{
    if (storing_)
        WriteDword(value);
    else
        value = ReadDword();
}

void CArchive::SerializeDword(std::int32_t& value)
{
    if (storing_)
        WriteDword(static_cast<std::uint32_t>(value));
    else
        value = static_cast<std::int32_t>(ReadDword());
}

void CArchive::SerializeString(std::string& text)
{
    if (storing_)
        WriteString(text);
    else
        text = ReadString();
}

void CArchive::SerializeStringArray(std::vector<std::string>& texts)
{
    if (storing_) {
        WriteStringArray(texts);
        return;
    }
    std::vector<std::string> read = ReadStringArray();
    texts.insert(texts.end(), read.begin(), read.end());
}
