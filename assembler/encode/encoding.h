// What every instruction encoder shares: the machine code being built, the size suffix of the
// mnemonic, the size and register rules with their messages, and the fields whose value comes
// from an operand (the value itself, or a fixup item when it is relocatable).
//
// Both passes run the same encoder code, so an instruction has the same length in both by
// construction: pass 1 reports nothing and writes no fixups, pass 2 checks, writes the fixups
// and then the bytes.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <span>

#include "evaluate/operand.h"

struct AsmRun;

// The long forms of the compare-and-jump branches with their NOP are the longest: 10 bytes.
constexpr int kMaxInstructionLength = 10;

class MachineCode {
public:
    void add(uint32_t byte)
    {
        assert(length_ < kMaxInstructionLength);
        bytes_[static_cast<std::size_t>(length_++)] = static_cast<uint8_t>(byte);
    }
    // 16-bit fields of an instruction are stored most significant byte first.
    void add_word(uint32_t word)
    {
        add(word >> 8);
        add(word);
    }
    int length() const { return length_; }
    std::span<const uint8_t> bytes() const { return {bytes_.data(), static_cast<std::size_t>(length_)}; }

private:
    std::array<uint8_t, kMaxInstructionLength> bytes_{};
    int length_ = 0;
};

// The registers of a pattern and their byte-register marks (byte registers R0L, R0H ... R7H
// are numbered 0-15 like the word registers).
struct RegisterPair {
    int rd = 0;
    bool rd_byte = false;
    int rs = 0;
    bool rs_byte = false;
};

enum SizeSuffix : int { SUFFIX_NONE = 0, SUFFIX_BYTE = 1, SUFFIX_WORD = 2, SUFFIX_DOUBLE = 3 };

// The size suffix of the statement's mnemonic.
int size_suffix(const AsmRun& run);

// Reports a message of an encoder check; checks belong to pass 2, so pass 1 stays silent.
void encoder_message(AsmRun& run, int number);

// The bits an absolute field takes. A relocatable field gets a fixup item on byte
// `byte_index` in pass 2 and 0 here; an operand that cannot be written as one fixup is
// message 9.
uint32_t field_value(AsmRun& run, const AsmOperand& operand, int byte_index, uint8_t type,
                     uint8_t range_mode, uint8_t bias = 0);

// The 10-bit bit address field (bits 8-9 in byte `byte_index`, bits 0-7 in the next): the
// absolute `address`, or a fixup taken from the bit operand when it is relocatable.
uint32_t bit_field(AsmRun& run, const AsmOperand& bit, int32_t address, int byte_index);

// The register size rule: ".b" needs a byte register, ".w" a word register, ".d" is refused
// (message 16 for each). Returns the size bit: 1 for a word register.
int register_size_bit(AsmRun& run, bool byte_register);
// A register in brackets must be one of the word registers R0-R7 (message 16).
void pointer_rule(AsmRun& run, int number, bool byte_register);
// The memory size rule: ".b" byte, ".w" or none word; ".d" is message 15. Returns the size bit.
int memory_size_bit(AsmRun& run);
// Warning 413 for a word access to an SFR, unless the option allows it.
void sfr_word_access(AsmRun& run, const AsmOperand& direct, bool word);

// The 11-bit direct address of an operand: bits 8-10 and bits 0-7.
inline uint32_t direct_high(uint32_t address)
{
    return (address >> 8) & 7;
}

// Writes the finished instruction (pass 2) and advances the location counter (both passes).
void emit(AsmRun& run, const MachineCode& code);

// An instruction of two bytes.
inline void emit_two(AsmRun& run, uint32_t byte0, uint32_t byte1)
{
    MachineCode code;
    code.add(byte0);
    code.add(byte1);
    emit(run, code);
}

// A word register of even number: the first of a register pair.
inline bool is_even_word(int number, bool byte_register)
{
    return !byte_register && number % 2 == 0;
}
