// A cursor over the bytes of a project file of the previous format: one-byte and little-endian
// four-byte numbers and counted texts (a length byte, then that many characters). A read that
// runs past the end gives nothing and leaves the reader ended for good, so a caller reads a
// whole group and looks once at whether the file held all of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class OldFileReader {
public:
    explicit OldFileReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::uint8_t> u8();
    std::optional<std::uint32_t> u32();
    std::optional<std::string> text();
    // Passes over `count` counted texts that the new format has no place for.
    void skip_texts(int count);

    bool ended() const { return ended_; }

private:
    // The next `size` bytes, or nothing (and ended) when the file holds fewer.
    std::optional<std::span<const std::uint8_t>> take(std::size_t size);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
    bool ended_ = false;
};
