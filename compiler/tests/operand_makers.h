// Descriptors for emitter tests made in one line: registers, the carry, named objects, frame
// places and pointers held in registers.
#pragma once

#include "codegen/operand_desc.h"
#include "codegen/registers.h"

inline OperandDesc reg_operand(OperandType type, RegisterNumber reg)
{
    OperandDesc d{};
    register_operand(d, reg);
    d.typeCode = type;
    d.size = operand_type_size(type);
    return d;
}

inline OperandDesc carry_operand()
{
    OperandDesc d{};
    d.typeCode = operand_type::kBit;
    d.size = 1;
    d.addrKind = addr_kind::kCarry;
    return d;
}

inline OperandDesc named(AddrKind kind, OperandType type, char* name, int fixed = 0)
{
    OperandDesc d{};
    d.typeCode = type;
    d.size = operand_type_size(type);
    d.addrKind = kind;
    d.name = name;
    d.fixedPlace = fixed;
    return d;
}

inline OperandDesc framed(AddrKind kind, OperandType type, int32_t offset)
{
    OperandDesc d{};
    d.typeCode = type;
    d.size = operand_type_size(type);
    d.addrKind = kind;
    d.frameOffset = offset;
    return d;
}

// A structure of `size` bytes at `kind`.
inline OperandDesc structure(AddrKind kind, int32_t size, char* name = nullptr, int32_t offset = 0)
{
    OperandDesc d{};
    d.typeCode = operand_type::kStruct;
    d.size = size;
    d.addrKind = kind;
    d.name = name;
    d.frameOffset = offset;
    return d;
}

// A pointer to `pointee` in `space`, held in `reg`.
inline OperandDesc pointer_in(RegisterNumber reg, OperandType pointer_type, OperandType pointee, OperandSpace space,
                              int32_t pointee_size = 0)
{
    OperandDesc d{};
    register_operand(d, reg);
    d.typeCode = pointer_type;
    d.size = operand_type_size(pointer_type);
    d.pointeeType = pointee;
    d.pointeeSize = pointee_size != 0 ? pointee_size : operand_type_size(pointee);
    d.space = space;
    return d;
}

// The same pointer at another place.
inline OperandDesc pointer_at(OperandDesc d, AddrKind kind, char* name = nullptr, int32_t offset = 0)
{
    d.addrKind = kind;
    d.reg = 0;
    d.name = name;
    d.frameOffset = offset;
    return d;
}
