// The fixup expression operations.
#include "relocate/fixup_operations.h"

#include "object_format.h"

namespace {

// The bytes 0x20 to 0x3F of a bank hold its bit-addressable bits, bit 0 of byte 0x20 being
// bit 0x100. The SFR bytes 0x400 to 0x43F hold the bits 0x200 to 0x3FF.
constexpr uint32_t kSfrBitBytesFirst = 0x400;
constexpr uint32_t kSfrBitBytesLast = 0x43F;
constexpr uint32_t kSfrBitBase = 0x3C0;  // (0x400 - 0x3C0) * 8 = 0x200
constexpr uint32_t kBitBytesFirst = 0x20;
constexpr uint32_t kBitBytesLast = 0x3F;

OperationResult byte_to_bit(uint32_t value)
{
    if (value >= kSfrBitBytesFirst && value <= kSfrBitBytesLast)
        return {(value - kSfrBitBase) * 8};
    uint32_t bits = (value & 0xFFFF) * 8 + (value & 0xFF0000);
    if (value >= kBitBytesFirst && value <= kBitBytesLast)
        return {bits};
    return {bits, OperationNote::OutOfRange};
}

OperationResult bit_to_byte(uint32_t value)
{
    // Division truncates toward zero, as the value is a signed one.
    auto bytes = static_cast<uint32_t>(static_cast<int32_t>(value) / 8);
    return {bytes, value % 8 == 0 ? OperationNote::None : OperationNote::Rounded};
}

}  // namespace

OperationResult unary_fixup_op(uint8_t operation, uint32_t value)
{
    switch (operation) {
    case FIXOP_KEEP: return {value};
    case FIXOP_NEG: return {0u - value};
    case FIXOP_HIGH: return {(value >> 8) & 0xFF};
    case FIXOP_HIGHW: return {value >> 16};
    case FIXOP_LOWW:
    case FIXOP_OFFSET: return {value & 0xFFFF};
    case FIXOP_LOW: return {value & 0xFF};
    case FIXOP_SEG: return {(value >> 16) & 0xFF};
    case FIXOP_NOT: return {~value};
    case FIXOP_BYTE_TO_BIT: return byte_to_bit(value);
    case FIXOP_BIT_TO_BYTE: return bit_to_byte(value);
    default: return {value, OperationNote::Unknown};
    }
}

OperationResult binary_fixup_op(uint8_t operation, uint32_t value, uint32_t operand)
{
    switch (operation) {
    case FIXOP_ADD: return {value + operand};
    case FIXOP_SUB: return {value - operand};
    case FIXOP_AND: return {value & operand};
    case FIXOP_OR: return {value | operand};
    case FIXOP_XOR: return {value ^ operand};
    default: return {value, OperationNote::Unknown};
    }
}
