// The Intel hex reader. Each line is ":" then pairs of hex digits: length, address (two bytes),
// type, data, and a checksum that makes the byte sum zero. Addresses are 16-bit offsets from a
// base that type 02 (base = value * 16) and type 04 (base = value * 65536) set.
#include "hex_loader.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace xasim {
namespace {

enum RecordType : uint8_t { kData = 0x00, kEndOfFile = 0x01, kSegmentBase = 0x02, kLinearBase = 0x04 };

[[noreturn]] void fail(size_t line_number, const std::string& problem)
{
    throw HexError("line " + std::to_string(line_number) + ": " + problem);
}

// The bytes of one record line (without the colon), checked for digits and checksum.
std::vector<uint8_t> record_bytes(std::string_view line, size_t line_number)
{
    if (line.empty() || line[0] != ':')
        fail(line_number, "a record must start with ':'");
    line.remove_prefix(1);
    if (line.size() % 2 != 0 || line.size() < 10)
        fail(line_number, "a record needs an even number of digits and at least five bytes");
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < line.size(); i += 2) {
        // Both digits of the pair must be read: from_chars stops at the first that is not one.
        uint8_t byte = 0;
        const char* pair = line.data() + i;
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            fail(line_number, "not a hex digit");
        bytes.push_back(byte);
    }
    if (bytes.size() != size_t{bytes[0]} + 5)
        fail(line_number, "the length byte does not match the record");
    uint8_t sum = 0;
    for (uint8_t b : bytes)
        sum = static_cast<uint8_t>(sum + b);
    if (sum != 0)
        fail(line_number, "checksum mismatch");
    return bytes;
}

}  // namespace

size_t load_intel_hex(std::string_view text, AddressSpace& code)
{
    uint32_t base = 0;
    size_t loaded = 0;
    size_t line_number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++line_number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const std::vector<uint8_t> bytes = record_bytes(line, line_number);
        const uint32_t offset = uint32_t{bytes[1]} << 8 | bytes[2];
        const uint8_t* data = bytes.data() + 4;
        const size_t length = bytes[0];
        switch (bytes[3]) {
        case kData:
            if (base + offset + length > AddressSpace::kSize)
                fail(line_number, "data beyond the 16 MB code space");
            for (size_t i = 0; i < length; ++i)
                code.write8(base + offset + static_cast<uint32_t>(i), data[i]);
            loaded += length;
            break;
        case kEndOfFile:
            return loaded;
        case kSegmentBase:
        case kLinearBase: {
            if (length != 2)
                fail(line_number, "an address record carries two bytes");
            const uint32_t value = uint32_t{data[0]} << 8 | data[1];
            base = bytes[3] == kSegmentBase ? value << 4 : value << 16;
            break;
        }
        default:
            fail(line_number, "record type " + std::to_string(bytes[3]) + " is not supported");
        }
    }
    fail(line_number, "the end-of-file record is missing");
}

size_t load_intel_hex_file(const std::filesystem::path& path, AddressSpace& code)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw HexError("cannot open " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return load_intel_hex(text.str(), code);
}

}  // namespace xasim
