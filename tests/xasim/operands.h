// Where an operand lives (a register, a data address, a direct address) and how the two
// operand families of the instruction set find their memory operand.
#pragma once

#include <cstdint>

#include "instruction.h"
#include "machine.h"

namespace xasim {

struct Location {
    enum Kind : uint8_t { Register, Data, Direct } kind;
    uint32_t where;  // register number, 24-bit data address or 11-bit direct address
};

inline uint32_t read(Machine& m, Location at, int size)
{
    switch (at.kind) {
    case Location::Register: return m.reg(static_cast<int>(at.where), size);
    case Location::Data: return m.read_data(at.where, size);
    case Location::Direct: return m.read_direct(static_cast<uint16_t>(at.where), size);
    }
    return 0;
}

inline void write(Machine& m, Location at, int size, uint32_t value)
{
    switch (at.kind) {
    case Location::Register: m.set_reg(static_cast<int>(at.where), size, value); break;
    case Location::Data: m.write_data(at.where, size, value); break;
    case Location::Direct: m.write_direct(static_cast<uint16_t>(at.where), size, value); break;
    }
}

// The data address that pointer register `pointer` names in `mode`, with the offset fields
// starting at byte `offset_at`. Post-increment moves the pointer by the operand size now; the
// address keeps its old value.
Location pointer_operand(Machine& m, const Instruction& in, int pointer, int offset_at);

// Register forms ("Rd,[Rs]", "[Rd],Rs", "Rd,direct", ...): the pointer register is in the low
// three bits of byte 1, an offset or the low direct byte starts at byte 2.
Location register_form_memory(Machine& m, const Instruction& in);

// Immediate forms ("Rd,#data", "[Rd+offset8],#data", "direct,#data", ...) and ADDS/MOVS: the
// register or pointer is in the high nibble of byte 1, offsets or the low direct byte start
// at byte 2.
Location immediate_form_destination(Machine& m, const Instruction& in);

}  // namespace xasim
