// SET equates for inline assembly: each C local of the open blocks and, when asked for, each
// parameter of the current function gets an equate the first time an inline block sees it,
// so that statements can name C objects by their C names. Automatic locals equate to their
// frame offset, parameters to the frame-size symbol plus their offset, static locals to their
// assembler name; register locals have no address and equate to a name the assembler refuses.
#include "codegen/codegen_state.h"
#include "output/asm_writer.h"
#include "output/module_output.h"
#include "parse/inline_asm.h"
#include "run.h"

namespace {

constexpr uint32_t kEquateParameters = 1u << 0;   // optimizeFlags
constexpr int kFrameSizeLabelKind = 1;

AsmEquate local_equate(const SymbolRec& sym)
{
    switch (sym.storageClass) {
    case storage::kStatic: return {sym.name, sym.staticNumber, equate_kind::kStatic};
    case storage::kRegister: return {sym.name, 0, equate_kind::kRegister};
    case storage::kAuto: return {sym.name, sym.endOffset - sym.size, equate_kind::kAutomatic};
    default: return {sym.name, 0, equate_kind::kOther};
    }
}

bool needs_equate(const SymbolRec& sym, const EquateList& list)
{
    return sym.name && !sym.equated && !list.exists(sym.name);
}

void print_equate(CompileRun& run, const AsmEquate& e, const SymbolRec& sym, const FunctionRec& function)
{
    switch (e.kind) {
    case equate_kind::kStatic:
        asm_set_equate(run, e.name.c_str(), static_local_name(run, sym, function).c_str(), 0);
        break;
    case equate_kind::kAutomatic:
        asm_set_equate(run, e.name.c_str(), nullptr, e.value);
        break;
    case equate_kind::kParameter:
        asm_set_equate(run, e.name.c_str(), label_name(kFrameSizeLabelKind, run.codegen.frame_size_label).c_str(),
                       e.value);
        break;
    default:
        asm_set_equate(run, e.name.c_str(), "Error", 0);
        break;
    }
}

}  // namespace

EquateList inline_asm_equates(CompileRun& run)
{
    EquateList list;
    FunctionRec* function = run.parse.function.defining ? run.declare.function_list : nullptr;
    if (!function || run.declare.local_level < 2)
        return list;
    std::vector<const SymbolRec*> equated;
    if (function->locals)
        for (SymbolRec* sym = function->locals->variables; sym; sym = sym->next)
            if (sym->level <= run.declare.local_level && needs_equate(*sym, list)) {
                sym->equated = 1;
                list.add(local_equate(*sym));
                equated.push_back(sym);
            }
    if ((run.params.optimizeFlags & kEquateParameters) && function->params)
        for (SymbolRec* sym = function->params->first; sym; sym = sym->next)
            if (needs_equate(*sym, list)) {
                sym->equated = 1;
                list.add({sym->name, sym->endOffset - sym->size + run.codegen.entry_offset, equate_kind::kParameter});
                equated.push_back(sym);
            }
    for (std::size_t i = equated.size(); i-- > 0;)
        print_equate(run, list.entries()[i], *equated[i], *function);
    return list;
}
