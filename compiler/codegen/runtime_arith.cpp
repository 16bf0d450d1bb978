// Long multiply, divide and remainder and the float operations through their run-time
// routines. The routines take the left operand in A (r2, r3) and the right one in B (r0, r1),
// and give the result in A and a long division's remainder in B. The result register has
// been loaded with the left operand; registers that hold live values are saved around the call.
#include "codegen/calls.h"
#include "codegen/emitters.h"
#include "codegen/math_step.h"
#include "codegen/runtime_routines.h"
#include "output/asm_print.h"
#include "run.h"

namespace {

namespace ot = operand_type;

constexpr RegisterNumber kA = reg::kR2R3;
constexpr RegisterNumber kB = reg::kR0R1;

struct RoutineRegs {
    RegisterNames a = reg_name(kA);
    RegisterNames b = reg_name(kB);
};

void exchange(CompileRun& run, const std::string& x, const std::string& y)
{
    asm_printf(run, "\tXCH\t%s,%s\n", x.c_str(), y.c_str());
}

void exchange_pairs(CompileRun& run, const RegisterNames& x, const RegisterNames& y)
{
    exchange(run, x[0], y[0]);
    exchange(run, x[1], y[1]);
}

void move_pair(CompileRun& run, const RegisterNames& to, const RegisterNames& from)
{
    asm_printf(run, "\tMOV\t%s,%s\n", to[0].c_str(), from[0].c_str());
    asm_printf(run, "\tMOV\t%s,%s\n", to[1].c_str(), from[1].c_str());
}

void push_pair(CompileRun& run, const RegisterNames& p)
{
    asm_printf(run, "\tPUSH\t%s,%s\n", p[0].c_str(), p[1].c_str());
    run.codegen.push_depth += 4;
}

void pop_pair(CompileRun& run, const RegisterNames& p)
{
    asm_printf(run, "\tPOP\t%s,%s\n", p[0].c_str(), p[1].c_str());
    run.codegen.push_depth -= 4;
}

OperandDesc pair_operand(const OperandDesc& like, RegisterNumber r)
{
    OperandDesc d{};
    register_operand(d, r);
    d.typeCode = like.typeCode;
    d.size = like.size;
    return d;
}

// Whatever B held is overwritten here, so the left operand must be elsewhere and a live B already
// saved.
void right_into_b(CompileRun& run, const MathStep& s)
{
    OperandDesc b = pair_operand(*s.r, kB);
    gen_move_to_reg(run, s.r, &b);
}

const char* routine_of(CompileRun& run, const MathStep& s)
{
    if (s.res->typeCode == ot::kFloat)
        return float_routine(run, s.op);
    return long_routine(run, s.op, s.letter);
}

// The left operand is in A already. For 17 % 5 the routine leaves 3 in A and 2 in B; the 2 is
// copied to A before the pop, which would overwrite it with the saved B.
void result_in_a(CompileRun& run, const MathStep& s, const char* routine, bool remainder)
{
    RoutineRegs x;
    bool b_used = !reg_is_free(run, kB);
    if (b_used)
        push_pair(run, x.b);
    right_into_b(run, s);
    gen_call_insn(run, routine);
    if (remainder)
        move_pair(run, s.d, x.b);
    if (b_used)
        pop_pair(run, x.b);
}

void result_in_b(CompileRun& run, const MathStep& s, const char* routine, bool remainder)
{
    RoutineRegs x;
    bool right_in_register = s.r->addrKind == addr_kind::kRegister;
    // Left is in B and right in A, so one swap places both. A remainder then already lies in B,
    // the result register; any other result is swapped over from A.
    if (right_in_register && s.r->reg == kA) {
        exchange_pairs(run, s.rr, s.d);
        gen_call_insn(run, routine);
        if (!remainder)
            exchange_pairs(run, s.rr, s.d);
        return;
    }
    if (right_in_register) {
        // Swaps replace a push: during the call the right operand's register keeps the old value
        // of A. For 17 / 5 with 9 in A, the call sees 17 in A and 5 in B while 9 waits in the
        // right register; afterwards A is 9 again and B is 3.
        exchange_pairs(run, x.a, s.d);
        exchange_pairs(run, x.b, s.rr);
        gen_call_insn(run, routine);
        if (remainder) {
            exchange_pairs(run, x.a, s.rr);
        } else {
            exchange_pairs(run, x.b, s.rr);
            exchange_pairs(run, x.a, s.d);
        }
        return;
    }
    bool a_used = !reg_is_free(run, kA);
    if (a_used)
        push_pair(run, x.a);
    OperandDesc a = pair_operand(*s.res, kA);
    OperandDesc value = *s.res;
    // The left value must leave B before right_into_b overwrites it.
    gen_move_to_reg(run, &value, &a);
    right_into_b(run, s);
    gen_call_insn(run, routine);
    // A remainder is in B, the result register, already.
    if (!remainder)
        gen_move_to_reg(run, &a, s.res);
    if (a_used)
        pop_pair(run, x.a);
}

void result_elsewhere(CompileRun& run, const MathStep& s, const char* routine, bool remainder)
{
    RoutineRegs x;
    bool b_used = !reg_is_free(run, kB);
    if (b_used)
        push_pair(run, x.b);
    // The right operand is fetched before the swap because it may lie in A, which the swap refills
    // with the left value. The second swap restores A and puts the result in its register, where a
    // remainder from B then replaces it.
    right_into_b(run, s);
    exchange_pairs(run, x.a, s.d);
    gen_call_insn(run, routine);
    exchange_pairs(run, x.a, s.d);
    if (remainder)
        move_pair(run, s.d, x.b);
    if (b_used)
        pop_pair(run, x.b);
}

}  // namespace

void math_through_routine(CompileRun& run, MathStep& s)
{
    // Only a remainder of longs is fetched from B; a float result is taken from A whatever the
    // operation.
    bool remainder = s.op == gen_op::kMod && s.res->typeCode != ot::kFloat;
    const char* routine = routine_of(run, s);
    if (s.res->reg == kA)
        result_in_a(run, s, routine, remainder);
    else if (s.res->reg == kB)
        result_in_b(run, s, routine, remainder);
    else
        result_elsewhere(run, s, routine, remainder);
}
