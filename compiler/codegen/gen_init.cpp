// The code generator's start of a unit.
#include "codegen/code_labels.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "run.h"

namespace {

constexpr uint32_t kAnsiPromotion = 1u << 3;       // modelFlags
constexpr uint32_t kIntConstantsWhole = 1u << 4;   // modelFlags: int constants not narrowed
constexpr uint32_t kBranchExpansion = (1u << 0) | (1u << 3);   // optimizeFlags, both bits

}  // namespace

void gen_init(CompileRun& run)
{
    CodeGenState& g = run.codegen;
    label_counter(run, 0);
    gen_reset_regs(run);
    g.push_depth = 0;
    g.entry_offset = 0;
    g.char_constants_off = (run.params.modelFlags & kIntConstantsWhole) != 0;
    g.ansi_promotion = (run.params.modelFlags & kAnsiPromotion) != 0;
    run.initializers.used_routines.clear();
    g.branch_expansion = (run.params.optimizeFlags & kBranchExpansion) == kBranchExpansion;
    g.call_model = run.params.genCodeModel;
}
