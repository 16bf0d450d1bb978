// Intel hex lines, written digit by digit.
#include "intel_hex.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxLineBytes = 16;
constexpr uint64_t kPageSize = 0x10000;  // the reach of a data record's 16-bit address

enum HexRecordType : uint8_t { HEX_DATA = 0x00, HEX_EXTENDED_LINEAR_ADDRESS = 0x04 };

// One hex line under construction: the bytes after ":" and their running sum.
class HexLine {
public:
    HexLine(std::string& out, std::size_t count, uint16_t address, uint8_t type) : out_(out)
    {
        out_ += ':';
        byte(static_cast<uint8_t>(count));
        byte(static_cast<uint8_t>(address >> 8));
        byte(static_cast<uint8_t>(address));
        byte(type);
    }

    void byte(uint8_t value)
    {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        out_ += kDigits[value >> 4];
        out_ += kDigits[value & 0x0F];
        sum_ += value;
    }

    // The checksum makes the bytes of the line sum to 0 modulo 256.
    void finish()
    {
        byte(static_cast<uint8_t>(-sum_));
        out_ += "\r\n";
    }

private:
    std::string& out_;
    unsigned sum_ = 0;
};

void append_extended_address(uint16_t upper, std::string& out)
{
    HexLine line(out, 2, 0, HEX_EXTENDED_LINEAR_ADDRESS);
    line.byte(static_cast<uint8_t>(upper >> 8));
    line.byte(static_cast<uint8_t>(upper));
    line.finish();
}

}  // namespace

void append_hex_data(HexAddressState& state, uint32_t address, std::span<const uint8_t> data,
                     std::string& out)
{
    uint64_t at = address;  // 64 bits, so data reaching past 4 GB cannot wrap the arithmetic
    while (!data.empty()) {
        uint64_t to_page_end = kPageSize - at % kPageSize;
        std::size_t count = static_cast<std::size_t>(
            std::min<uint64_t>({kMaxLineBytes, data.size(), to_page_end}));
        auto upper = static_cast<uint16_t>(at >> 16);
        if (upper != state.announced_upper) {
            append_extended_address(upper, out);
            state.announced_upper = upper;
        }
        HexLine line(out, count, static_cast<uint16_t>(at), HEX_DATA);
        for (uint8_t b : data.first(count))
            line.byte(b);
        line.finish();
        data = data.subspan(count);
        at += count;
    }
}
