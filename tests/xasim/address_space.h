// One 16 MB byte-addressed memory space of the simulated processor (code, data or external
// data). The bytes come from calloc, so the pages of a space that a program never touches are
// never committed: a simulator with three full spaces costs almost nothing until it runs.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

namespace xasim {

class AddressSpace {
public:
    static constexpr uint32_t kSize = 1u << 24;
    static constexpr uint32_t kMask = kSize - 1;

    AddressSpace() : bytes_(static_cast<uint8_t*>(std::calloc(kSize, 1)))
    {
        if (!bytes_)
            throw std::bad_alloc();
    }
    ~AddressSpace() { std::free(bytes_); }
    AddressSpace(const AddressSpace&) = delete;
    AddressSpace& operator=(const AddressSpace&) = delete;

    uint8_t read8(uint32_t address) const { return bytes_[address & kMask]; }
    void write8(uint32_t address, uint8_t value) { bytes_[address & kMask] = value; }

    // Words are little-endian and aligned: the processor ignores bit 0 of a word address.
    uint16_t read16(uint32_t address) const
    {
        address &= kMask & ~1u;
        return static_cast<uint16_t>(bytes_[address] | bytes_[address + 1] << 8);
    }
    void write16(uint32_t address, uint16_t value)
    {
        address &= kMask & ~1u;
        bytes_[address] = static_cast<uint8_t>(value);
        bytes_[address + 1] = static_cast<uint8_t>(value >> 8);
    }

private:
    uint8_t* bytes_;
};

}  // namespace xasim
