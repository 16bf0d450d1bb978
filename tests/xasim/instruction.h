// One fetched instruction as the executors see it: its bytes, where it starts and ends, its
// operand size and the parameters of the form it matched. Field helpers read the operand fields
// that all XA formats keep in the same places.
#pragma once

#include <cstdint>

namespace xasim {

struct Machine;

// How a form reaches its memory operand.
enum class Mode : uint8_t { None, Register, Indirect, PostIncrement, Offset8, Offset16, Direct };

struct Instruction {
    uint32_t address = 0;   // of the first byte
    uint32_t next = 0;      // of the following instruction: the base of relative branches
    uint8_t bytes[8] = {};
    uint8_t length = 0;
    uint8_t size = 1;       // operand bytes: 1, 2 or 4
    uint8_t operation = 0;  // the form's operation (an AluOp, a branch condition, ...)
    Mode mode = Mode::None;

    // High and low nibble of byte i, and its low three bits.
    int high(int i) const { return bytes[i] >> 4; }
    int low(int i) const { return bytes[i] & 0x0F; }
    int low3(int i) const { return bytes[i] & 0x07; }
    // 16-bit fields inside instructions are stored most significant byte first.
    uint16_t word_at(int i) const { return static_cast<uint16_t>(bytes[i] << 8 | bytes[i + 1]); }
    int8_t signed_byte(int i) const { return static_cast<int8_t>(bytes[i]); }
    // An 11-bit direct address: three bits from byte `high_byte`, eight from byte `low_byte`.
    uint16_t direct(int high_byte, int low_byte, int shift = 0) const
    {
        return static_cast<uint16_t>(((bytes[high_byte] >> shift) & 7) << 8 | bytes[low_byte]);
    }
    // A 10-bit bit address: two bits from byte 1, eight from byte 2.
    uint16_t bit_address() const { return static_cast<uint16_t>((bytes[1] & 3) << 8 | bytes[2]); }
    // Immediate data of the operand size at byte i.
    uint32_t immediate(int i) const { return size == 1 ? bytes[i] : word_at(i); }
};

using Executor = void (*)(Machine&, const Instruction&);

}  // namespace xasim
