// Reading the fields of the previous format, with the end of the file made sticky.
#include "old_file_reader.h"

std::optional<std::span<const std::uint8_t>> OldFileReader::take(std::size_t size)
{
    if (ended_ || bytes_.size() - position_ < size) {
        ended_ = true;
        return std::nullopt;
    }
    const std::span<const std::uint8_t> taken = bytes_.subspan(position_, size);
    position_ += size;
    return taken;
}

std::optional<std::uint8_t> OldFileReader::u8()
{
    const auto bytes = take(1);
    if (!bytes)
        return std::nullopt;
    return (*bytes)[0];
}

std::optional<std::uint32_t> OldFileReader::u32()
{
    const auto bytes = take(4);
    if (!bytes)
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | (*bytes)[std::size_t(i)];
    return value;
}

// Texts longer than the old program's own fields are taken whole: a length byte cannot claim
// more than 255 characters, so nothing here is sized by an untrusted count beyond that.
std::optional<std::string> OldFileReader::text()
{
    const std::optional<std::uint8_t> length = u8();
    if (!length)
        return std::nullopt;
    const auto bytes = take(*length);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void OldFileReader::skip_texts(int count)
{
    for (int i = 0; i < count; ++i)
        text();
}
