// The few store forms the generators here need until the stores are written in full: pushes
// of registers, register values into frame places, and addresses of frame objects.
#include "codegen/pending_stores.h"

#include "codegen/emitters.h"
#include "codegen/registers.h"
#include "output/asm_print.h"
#include "output/operand_text.h"

// Writes register values to the stack or to r7-relative frame places, and forms the addresses of
// frame objects. gen_store picks the path by destination: a register goes to gen_move_to_reg,
// anything else comes here, where a stack-top destination means a push and other places get one
// MOV per word. Pushes also advance push_depth, which operand_text adds to frame offsets, so both
// must change together.
void gen_move_to_mem(CompileRun& run, OperandDesc* source, OperandDesc* destination)
{
    const OperandDesc& s = *source;
    if (s.addrKind != addr_kind::kRegister)
        return;
    RegisterNames n = reg_name(s.reg);
    if (destination->addrKind == addr_kind::kStackTop) {
        if (s.size == 8)
            asm_printf(run, "\tPUSH\t%s,%s,%s,%s\n", n[0].c_str(), n[1].c_str(), n[2].c_str(), n[3].c_str());
        else if (s.size == 4)
            asm_printf(run, "\tPUSH\t%s,%s\n", n[1].c_str(), n[0].c_str());
        else
            asm_printf(run, "\tPUSH\t%s\n", is_byte_reg(s.reg) ? reg_name(reg_low_word(s.reg))[0].c_str() : n[0].c_str());
        // A byte is pushed as the word register holding it, so it counts as 2 bytes.
        run.codegen.push_depth += s.size == 1 ? 2 : s.size;
        return;
    }
    std::string u = operand_text(run, *destination);
    // A 4-byte value takes two words, at u and u+2; a double takes four, up to u+6.
    int words = s.size == 8 ? 4 : s.size == 4 ? 2 : 1;
    asm_printf(run, "\tMOV\t[r7+%s],%s\n", u.c_str(), n[0].c_str());
    for (int i = 1; i < words; ++i)
        asm_printf(run, "\tMOV\t[r7+%s+%d],%s\n", u.c_str(), 2 * i, n[static_cast<std::size_t>(i)].c_str());
}

OperandDesc gen_address_op(CompileRun& run, OperandDesc object)
{
    OperandDesc pointer = object;
    pointer.typeCode = operand_type::kNearPointer;
    pointer.size = 2;
    pointer.pointeeType = object.typeCode;
    pointer.pointeeSize = object.size;
    pointer.space = operand_space::kData;
    // A frame object's address depends on r7 and has to be computed into a register; otherwise the
    // retyped copy is returned and no code is written.
    if (object.addrKind == addr_kind::kAddressOfLocal || object.addrKind == addr_kind::kAddressOfParameter ||
        object.addrKind == addr_kind::kLocal || object.addrKind == addr_kind::kParameter) {
        pointer = gen_reg_alloc(run, pointer);
        gen_address(run, &object, &pointer);
    }
    return pointer;
}

void gen_store(CompileRun& run, OperandDesc source, OperandDesc destination)
{
    if (destination.addrKind == addr_kind::kRegister)
        gen_move_to_reg(run, &source, &destination);
    else
        gen_move_to_mem(run, &source, &destination);
}
