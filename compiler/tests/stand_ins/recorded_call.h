// Recording stand-ins of the operation-level generators, linked behind the compiler's core
// so that the core's own definitions win once it has them. Each call writes one comment line
// to the code stream, so a test sees which operations the generator under test asked for.
#pragma once

#include <string>

#include "codegen/operand_desc.h"
#include "output/asm_print.h"

inline std::string recorded_operand(const OperandDesc* d)
{
    if (!d)
        return "null";
    if (d->addrKind == addr_kind::kConstant)
        return "#" + std::to_string(const_word(*d));
    return "k" + std::to_string(d->addrKind) + "t" + std::to_string(d->typeCode);
}
