// Saving live words of R0-R3 around a run-time routine call, one word per PUSH so that the
// order on the stack never depends on how a register list is written.
#include "codegen/routine_saves.h"

#include "codegen/registers.h"
#include "output/asm_print.h"

namespace {

constexpr int kGroupWords = 4;

}  // namespace

uint32_t low_group_words(RegisterNumber r)
{
    uint32_t mask = 0;
    if (is_byte_reg(r))
        mask = 1u << ((r - 1) / 2);
    else if (is_word_reg(r))
        mask = 1u << (r - reg::kR0);
    else if (is_double_reg(r))
        mask = 3u << (2 * (r - reg::kR0R1));
    else if (is_quad_reg(r))
        mask = 15u << (4 * (r - reg::kR0R3));
    return mask & ((1u << kGroupWords) - 1);
}

RoutineSaves save_live_words(CompileRun& run, std::initializer_list<RegisterNumber> spared)
{
    uint32_t keep = 0;
    for (RegisterNumber r : spared)
        keep |= low_group_words(r);
    RoutineSaves saves{0};
    for (int k = 0; k < kGroupWords; ++k) {
        if ((keep & (1u << k)) != 0 || reg_is_free(run, reg::kR0 + k))
            continue;
        saves.words |= 1u << k;
        asm_printf(run, "\tPUSH\tr%d\n", k);
        run.codegen.push_depth += 2;
    }
    return saves;
}

void restore_live_words(CompileRun& run, const RoutineSaves& saves)
{
    for (int k = kGroupWords - 1; k >= 0; --k) {
        if ((saves.words & (1u << k)) == 0)
            continue;
        asm_printf(run, "\tPOP\tr%d\n", k);
        run.codegen.push_depth -= 2;
    }
}
