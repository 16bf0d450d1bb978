// Saving the live parts of R0-R3 around a double operation.
#include "codegen/quad_guard.h"

#include <string>

#include "codegen/function_frame.h"
#include "codegen/operand_prepare.h"
#include "codegen/registers.h"
#include "output/asm_print.h"

namespace {

// Frees R0-R3 for a double operation and puts their live words back afterwards. Each take function
// records the live words in a guard, pushes them above the place meant for the result, and marks
// the whole quad taken. quad_give_back needs that same guard: it stores the result below the saved
// words, pops them and returns a stack-top operand. With no live words nothing is pushed and the
// result stays where it was.
constexpr int kQuadWords = 4;

// With R1 and R3 live the mask is 1010 in binary, which gives 4 bytes.
long quad_saved_bytes(uint32_t mask)
{
    long bytes = 0;
    for (int k = 0; k < kQuadWords; ++k)
        if (mask & (1u << k))
            bytes += 2;
    return bytes;
}

QuadGuard live_words(const CompileRun& run)
{
    QuadGuard guard{0};
    for (int k = 0; k < kQuadWords; ++k)
        if (!reg_is_free(run, reg::kR0 + k))
            guard.saved |= 1u << k;
    return guard;
}

void save_words(CompileRun& run, QuadGuard& guard)
{
    asm_printf(run, "\tPUSH\t%s\n", word_register_list(guard.saved).c_str());
    run.codegen.push_depth += quad_saved_bytes(guard.saved);
    // The floor rises to the present count of held entries; the old one stays in the guard until
    // quad_give_back restores it.
    guard.outer_floor = run.codegen.spill_floor;
    run.codegen.spill_floor = run.codegen.held.size();
}

}  // namespace

QuadGuard quad_take(CompileRun& run)
{
    QuadGuard guard = live_words(run);
    if (guard.saved != 0) {
        // Reserves the result's 8 bytes before the push, so that they lie under the saved words.
        gen_stack_adjust(run, -8);
        save_words(run, guard);
    }
    reg_set_state(run, reg::kR0R3, RegisterState::kTaken);
    return guard;
}

QuadGuard quad_take_over(CompileRun& run, OperandDesc& on_top)
{
    QuadGuard guard = live_words(run);
    if (guard.saved != 0) {
        long size = stack_bytes(on_top.size);
        on_top = stacked_in_frame(run, on_top, 0);
        // A narrower operand is the top end of the room, which grows below it: the operand is
        // read before the double is written there.
        gen_stack_adjust(run, size - 8);
        save_words(run, guard);
    }
    reg_set_state(run, reg::kR0R3, RegisterState::kTaken);
    return guard;
}

QuadGuard quad_take_over_pair(CompileRun& run, OperandDesc& left, OperandDesc& right)
{
    QuadGuard guard = live_words(run);
    if (guard.saved != 0) {
        right = stacked_in_frame(run, right, 0);
        left = stacked_in_frame(run, left, stack_bytes(right.size));
        // No room is added: the result goes into the left operand's place, beneath the right one.
        // With two doubles and R0 and R1 saved, it is written from r7+12, that is 4 saved bytes
        // plus 8 of the right operand.
        guard.above_result = stack_bytes(right.size);
        save_words(run, guard);
    }
    reg_set_state(run, reg::kR0R3, RegisterState::kTaken);
    return guard;
}

OperandDesc quad_give_back(CompileRun& run, const QuadGuard& guard, const OperandDesc& result)
{
    if (guard.saved == 0)
        return result;
    long above = quad_saved_bytes(guard.saved);
    RegisterNames g = reg_name(reg::kR0R3);
    // The result must leave R0-R3 before the POP overwrites them.
    for (int i = 0; i < kQuadWords; ++i)
        asm_printf(run, "\tMOV\t[r7+%ld],%s\n", above + guard.above_result + 2 * i,
                   g[static_cast<std::size_t>(i)].c_str());
    asm_printf(run, "\tPOP\t%s\n", word_register_list(guard.saved).c_str());
    run.codegen.push_depth -= above;
    if (guard.above_result != 0)
        gen_stack_adjust(run, guard.above_result);
    run.codegen.spill_floor = guard.outer_floor;
    // The whole quad is freed first, then just the restored words are marked taken again.
    reg_set_state(run, reg::kR0R3, RegisterState::kFree);
    for (int k = 0; k < kQuadWords; ++k)
        if (guard.saved & (1u << k))
            reg_set_state(run, reg::kR0 + k, RegisterState::kTaken);
    OperandDesc top = result;
    top.addrKind = addr_kind::kStackTop;
    top.reg = reg::kNone;
    return top;
}
