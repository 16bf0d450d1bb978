// Comparisons with a branch: the operands are checked, constants folded, bits and the carry
// branched on directly, and every other pair handed to the compare forms of its type.
#include "codegen/rel_emit.h"

#include "codegen/const_fold.h"
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "codegen/registers.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

bool relation_fails(CompileRun& run, const std::string& text)
{
    emitter_error(run, kRelEmitter, text);
    // Returning false lets each check report and fail in one statement.
    return false;
}

bool relation_checks_pass(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right)
{
    // The first check that fails is the only one reported, and gen_rel then writes neither compare
    // nor branch. The later stages rely on both operands having the same type and a size of 1, 2,
    // 4 or 8.
    if (left.size != right.size)
        return relation_fails(run, gen_text("operands size difference - %ld,%ld", long{left.size}, long{right.size}));
    if (!is_arith_type(right.typeCode))
        return relation_fails(run, gen_text("unsupported right type - %d", right.typeCode));
    if (!is_arith_type(left.typeCode))
        return relation_fails(run, gen_text("unsupported left type - %d", left.typeCode));
    // A bit is tested alone, so its right side must be absent. That empty descriptor still has to
    // carry the bit type and the same size to pass the other checks.
    if (left.typeCode == ot::kBit && right.addrKind != ak::kNoOperand)
        return relation_fails(run, gen_text("unsupported bit right exp - %d", right.typeCode));
    if (left.typeCode == ot::kBit && !is_equality_op(relation))
        return relation_fails(run, gen_text("unsupported bit op - %d", relation));
    if (left.typeCode != right.typeCode)
        return relation_fails(run, gen_text("operands type difference - %d,%d", left.typeCode, right.typeCode));
    if (left.size != 1 && left.size != 2 && left.size != 4 && left.size != 8)
        return relation_fails(run, gen_text("unsupported operand size - %ld", long{left.size}));
    return true;
}

void constant_pair(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                   const std::string& label)
{
    // Both values are known, so the outcome is either an unconditional branch or no code at all.
    if (constant_relation_holds(run, relation, left, right))
        asm_printf(run, "\tBR\t%s\n", label.c_str());
}

bool is_memory_left(const OperandDesc& d)
{
    bool kind = d.addrKind == ak::kData || d.addrKind == ak::kDirectData || d.addrKind == ak::kLocal ||
                d.addrKind == ak::kParameter || d.addrKind == ak::kStackTop;
    // DATA that needs its segment is among the kinds above but has to be loaded first, so it is
    // turned away here.
    return kind && !needs_staging(d);
}

bool is_immediate_right(const OperandDesc& d)
{
    // This is a range over the numeric order of the kinds, so a kind numbered between these two
    // would count as immediate. The memory forms write only constants and addresses of names, and
    // report the others.
    return d.addrKind >= ak::kConstant && d.addrKind <= ak::kAddressOfParameter;
}

void through_register(CompileRun& run, GenOp relation, OperandDesc& left, OperandDesc& right,
                      const std::string& label)
{
    OperandDesc held = stage_in_register(run, left);
    // The lack of a register has been reported already; no compare or branch follows.
    if (held.reg == reg::kNone)
        return;
    // The second pass finds the left operand in a register and ends in register_forms, so the
    // recursion goes one level deep. The register is released only after the compare that reads it
    // has been written.
    gen_rel(run, relation, &held, &right, label);
    operand_release_reg(run, held);
}

void register_forms(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                    const std::string& label)
{
    switch (left.typeCode) {
    case ot::kSignedChar: case ot::kUnsignedChar: case ot::kInt: case ot::kUnsignedInt:
        rel_register_word(run, relation, left, right, label);
        break;
    case ot::kLong: case ot::kUnsignedLong: rel_register_long(run, relation, left, right, label); break;
    // Float and double never get this far, since gen_rel sends them to their routines before it
    // looks at the operand's place.
    default: break;
    }
}

}  // namespace

char relation_letter(const OperandDesc& d)
{
    if (d.typeCode == ot::kBit)
        return d.addrKind == ak::kCarry ? 'C' : 'B';
    return is_signed_type(d.typeCode) ? ' ' : 'U';
}

void rel_branch(CompileRun& run, GenOp relation, char letter, const std::string& label)
{
    asm_printf(run, "\t%s\t%s\n", op_mnemonic(relation, letter, 0).c_str(), label.c_str());
}

bool needs_staging(const OperandDesc& d)
{
    return (d.addrKind == ak::kData && d.fixedPlace == 1) || d.addrKind == ak::kXdata || d.addrKind == ak::kCode;
}

OperandDesc stage_in_register(CompileRun& run, const OperandDesc& d)
{
    // Asked before allocating because gen_reg_alloc would spill kept values to the stack to make
    // room; here a shortage is reported instead. A double can only use R0-R3, as each other quad
    // contains a fixed register.
    bool free = d.size == 8 ? reg_is_free(run, reg::kR0R3) : reg_any_free(run, d.size);
    if (!free) {
        emitter_error(run, "gen_math", "Cannot perform operation - simplify expression");
        return OperandDesc{};
    }
    OperandDesc held = gen_reg_alloc(run, d);
    if (held.reg == reg::kNone)
        return held;
    // The move takes a pointer it could write through, so it works on a copy and the caller's
    // descriptor stays as it was.
    OperandDesc from = d;
    gen_move_to_reg(run, &from, &held);
    return held;
}

void gen_rel(CompileRun& run, int32_t relation, OperandDesc* left, OperandDesc* right, const std::string& label,
             bool exchanged)
{
    OperandDesc& l = *left;
    OperandDesc& r = *right;
    // Both calls work on the caller's own descriptors and come before the checks and the choice of
    // form, which read the operand kinds.
    direct_kind_of_bit_data(l);
    direct_kind_of_bit_data(r);
    if (!relation_checks_pass(run, relation, l, r))
        return;
    // The order of these tests matters. Constant pairs go first, so float and double constants are
    // folded too, and the types served by run-time routines go before the register test, since
    // those routines accept operands of any kind.
    if (l.addrKind == ak::kConstant && r.addrKind == ak::kConstant) {
        constant_pair(run, relation, l, r, label);
    } else if (l.addrKind == ak::kCarry) {
        // The carry is already the condition, so no compare is needed and the right operand is not
        // read.
        rel_branch(run, relation, 'C', label);
    } else if (l.addrKind == ak::kBitVariable) {
        asm_printf(run, "\t%s\t%s,%s\n", op_mnemonic(relation, 'B', 0).c_str(), operand_text(run, l).c_str(),
                   label.c_str());
    } else if (l.typeCode == ot::kFloat) {
        rel_float(run, relation, l, r, label, exchanged);
    } else if (l.typeCode == ot::kDouble) {
        rel_double(run, relation, l, r, label, exchanged);
    } else if (l.addrKind != ak::kRegister) {
        // Memory is compared in place only against an immediate. Any other left operand outside a
        // register is loaded first, such as a constant facing a variable, or memory facing memory.
        if (is_memory_left(l) && is_immediate_right(r))
            rel_memory_forms(run, relation, l, r, label);
        else
            through_register(run, relation, l, r, label);
    } else {
        register_forms(run, relation, l, r, label);
    }
}
