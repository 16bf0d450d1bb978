// Float and double comparisons through the run-time compare routines, which leave 0 (less),
// 1 (equal) or 2 (greater, also when either operand is a NaN) in r0l. ?c_fcmp compares r2:r3
// with r0:r1; ?c_dcmp compares r0-r3 with the double that r6 addresses, ?c_dcmpr that double
// with r0-r3. Live words of r0-r3 that are not operands are saved around the call.
#include "codegen/calls.h"
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "codegen/operand_prepare.h"
#include "codegen/registers.h"
#include "codegen/rel_emit.h"
#include "codegen/routine_saves.h"
#include "codegen/runtime_routines.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

constexpr RegisterNumber kFloatLeft = 202;    // r2:r3
constexpr RegisterNumber kFloatRight = 201;   // r0:r1

OperandDesc placed(const OperandDesc& d, RegisterNumber r)
{
    OperandDesc in = d;
    in.addrKind = ak::kRegister;
    in.reg = r;
    in.name = nullptr;
    in.frameOffset = 0;
    return in;
}

void load(CompileRun& run, const OperandDesc& d, RegisterNumber r)
{
    OperandDesc from = d;
    OperandDesc to = placed(d, r);
    gen_move_to_reg(run, &from, &to);
}

// A pair register copied word by word into another pair.
void copy_pair(CompileRun& run, RegisterNumber from, RegisterNumber to)
{
    RegisterNames f = reg_name(from);
    RegisterNames t = reg_name(to);
    asm_printf(run, "\tMOV\t%s,%s\n", t[0].c_str(), f[0].c_str());
    asm_printf(run, "\tMOV\t%s,%s\n", t[1].c_str(), f[1].c_str());
}

// Both operands in registers other than their places: through the stack, which copes with
// any overlap of the pairs.
void exchange_through_stack(CompileRun& run, RegisterNumber left, RegisterNumber right)
{
    RegisterNames l = reg_name(left);
    RegisterNames r = reg_name(right);
    asm_printf(run, "\tPUSH\t%s\n\tPUSH\t%s\n\tPUSH\t%s\n\tPUSH\t%s\n", r[1].c_str(), r[0].c_str(), l[1].c_str(),
               l[0].c_str());
    asm_put(run, "\tPOP\tr2\n\tPOP\tr3\n\tPOP\tr0\n\tPOP\tr1\n");
}

void place_float_pair(CompileRun& run, const OperandDesc& left, const OperandDesc& right)
{
    bool l_reg = left.addrKind == ak::kRegister;
    bool r_reg = right.addrKind == ak::kRegister;
    if (l_reg && r_reg) {
        if (left.reg == kFloatLeft && right.reg == kFloatRight)
            return;
        if (left.reg == kFloatRight && right.reg == kFloatLeft)
            asm_put(run, "\tXCH\tr0,r2\n\tXCH\tr1,r3\n");
        else
            exchange_through_stack(run, left.reg, right.reg);
    } else if (l_reg) {
        if (left.reg != kFloatLeft)
            copy_pair(run, left.reg, kFloatLeft);
        load(run, right, kFloatRight);
    } else if (r_reg) {
        if (right.reg != kFloatRight)
            copy_pair(run, right.reg, kFloatRight);
        load(run, left, kFloatLeft);
    } else {
        load(run, left, kFloatLeft);
        load(run, right, kFloatRight);
    }
}

RegisterNumber reg_of(const OperandDesc& d) { return d.addrKind == ak::kRegister ? d.reg : reg::kNone; }

// The saved words come back and `released` bytes of operands read on the stack come off; a
// saved r0 would overwrite the result code, which moves to r6l.
void branch_on_result(CompileRun& run, GenOp relation, const RoutineSaves& saves, long released,
                      const std::string& label)
{
    bool r0_saved = (saves.words & 1u) != 0;
    if (r0_saved)
        asm_put(run, "\tMOV.b\tr6l,r0l\n");
    restore_live_words(run, saves);
    if (released != 0)
        gen_stack_adjust(run, released);
    gen_cmp_code_branch(run, relation, r0_saved ? "r6l" : "r0l", label);
}

}  // namespace

void rel_float(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
               const std::string& label, bool exchanged)
{
    RoutineSaves saves = save_live_words(run, {reg_of(left), reg_of(right)});
    if (exchanged)
        place_float_pair(run, right, left);
    else
        place_float_pair(run, left, right);
    GenOp source_relation = exchanged ? swap_relation(relation) : relation;
    gen_call_insn(run, float_routine(run, source_relation));
    branch_on_result(run, source_relation, saves, 0, label);
}

// The right double is reached through r6. A frame double is addressed where it lies; any other
// is loaded into r0-r3 after the left value has been pushed. ?c_dcmp compares r0-r3 with the
// double r6 addresses as the source's left and right operands, ?c_dcmpr with them the other
// way round. Operands on the stack top (the right one uppermost) are read where they lie,
// below the live words saved above them, and released after the call.
void rel_double(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                const std::string& label, bool exchanged)
{
    if (left.addrKind == ak::kRegister && left.reg != reg::kR0R3) {
        emitter_error(run, kRelEmitter, gen_text("unsupported left register - %d", left.reg));
        return;
    }
    OperandDesc l = left;
    OperandDesc r = right;
    long stacked = 0;
    if (r.addrKind == ak::kStackTop) {
        r = stacked_in_frame(run, r, 0);
        stacked += kDoubleBytes;
    }
    if (l.addrKind == ak::kStackTop) {
        l = stacked_in_frame(run, l, stacked);
        stacked += kDoubleBytes;
    }
    RoutineSaves saves = save_live_words(run, {reg_of(l)});
    if (!is_reg_operand(l, reg::kR0R3))
        load(run, l, reg::kR0R3);
    bool source_left_in_group = !exchanged;
    bool pushed = false;
    if (r.addrKind == ak::kLocal || r.addrKind == ak::kParameter) {
        std::string at = operand_text(run, r);
        if (at == "0")
            asm_put(run, "\tMOV\tr6,r7\n");
        else
            asm_printf(run, "\tLEA\tr6,r7+%s\n", at.c_str());
    } else {
        asm_put(run, "\tPUSH\tr0,r1,r2,r3\n");
        run.codegen.push_depth += kDoubleBytes;
        pushed = true;
        load(run, r, reg::kR0R3);
        asm_put(run, "\tMOV\tr6,r7\n");
        source_left_in_group = !source_left_in_group;
    }
    GenOp source_relation = exchanged ? swap_relation(relation) : relation;
    gen_call_insn(run, double_routine(run, source_relation, !source_left_in_group));
    // The stack is as it was before the compare on both paths of the branch.
    if (pushed)
        gen_stack_adjust(run, kDoubleBytes);
    branch_on_result(run, source_relation, saves, stacked, label);
}
