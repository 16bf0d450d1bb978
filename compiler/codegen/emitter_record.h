// One step handed to an instruction emitter that does not write its lines yet: which emitter,
// the operation or relation, and copies of the operands as they were placed for it. The
// placement of operands can be checked from these before the emitters exist.
#pragma once

#include <string>

#include "codegen/operand_desc.h"

enum class EmitterKind { kMath, kRel, kCast };

struct EmitterRecord {
    EmitterKind kind;
    int32_t op;              // GenOp of gen_math and gen_rel
    OperandDesc left;        // gen_cast: the source
    OperandDesc right;       // gen_cast: unused
    OperandDesc result;      // gen_cast: the converted value
    std::string label;       // gen_rel: the branch target
};
