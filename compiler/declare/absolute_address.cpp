// Placing a variable at a fixed address (AT): the variable must be a file-level or static
// object that is neither initialized nor extern, and the address must suit its memory space.
#include "declare/declaring.h"
#include "declare/fixed_address_checks.h"
#include "diagnostics/declaration_messages.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "run.h"

namespace {

SymbolRec* placed_variable(CompileRun& run, const std::string& name)
{
    Declarations& d = run.declare;
    auto* sym = static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kVariable, d.local_level, 0));
    if (sym && sym->storageClass != storage::kStatic && sym->level > 1) {
        report_diagnostic(run, msg::kCannotLocate, DiagnosticKind::kError, MessageArgs("local variable"));
        return nullptr;
    }
    if (!sym)
        sym = static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kVariable, 0, 0));
    if (!sym)
        report_diagnostic(run, msg::kUndeclaredName, DiagnosticKind::kError, MessageArgs(name));
    return sym;
}

bool is_bit(const SymbolRec& sym)
{
    return sym.size == -1;
}

// An address given as another variable: both must live in the same space; a bit goes with
// the byte space that holds its bits.
bool spaces_agree(CompileRun& run, const SymbolRec& sym, const AbsAddress& address)
{
    auto* other = static_cast<SymbolRec*>(lookup_symbol(run, address.name, name_space::kVariable, 0, 0));
    if (!other) {
        report_diagnostic(run, msg::kUndeclaredName, DiagnosticKind::kError, MessageArgs(address.name));
        return true;
    }
    int own = symbol_object_space(run, sym);
    int theirs = symbol_object_space(run, *other);
    if (!is_bit(sym))
        return own == theirs;
    if (own == space::kSfr)
        return theirs == space::kSfr;
    if (own == space::kData)
        return theirs == space::kDataBit;
    return false;
}

}  // namespace

void absolute_address(CompileRun& run, AbsAddress* address)
{
    if (!address)
        return;
    SymbolRec* sym = placed_variable(run, run.declare.last_declared_name);
    if (sym && sym->initialized) {
        report_diagnostic(run, msg::kLocatedInitialized, DiagnosticKind::kError);
        sym = nullptr;
    } else if (sym && sym->storageClass == storage::kExtern) {
        report_diagnostic(run, msg::kCannotLocate, DiagnosticKind::kError, MessageArgs("external variable "));
        sym = nullptr;
    }
    if (!sym) {
        free_address(run, address);
        return;
    }
    if (sym->typeClass == type_class::kArray)
        sym->distance = distance::kFar;
    if (address->name) {
        if (!spaces_agree(run, *sym, *address))
            report_diagnostic(run, msg::kIllegalExpression, DiagnosticKind::kError);
    } else {
        check_fixed_address(run, *sym, *address);
    }
    if (address->bit > 0 && !is_bit(*sym))
        report_diagnostic(run, msg::kBitOffsetForVariable, DiagnosticKind::kError);
    if (sym->absolute)
        free_address(run, sym->addressExpr);
    sym->absolute = 1;
    sym->addressExpr = address;
}
