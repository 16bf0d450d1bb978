// The parameter list of a function declarator: the parameters the list collected in the
// context, checked for one declaration style, and their frame offsets once the function is
// declared.
#include "declare/decl_context.h"
#include "declare/functions.h"
#include "diagnostics/declaration_messages.h"
#include "diagnostics/diagnostics.h"
#include "model/alignment.h"
#include "model/record_freeing.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceEmptyForm = 131;
constexpr long kPlaceBadForm = 132;
constexpr int kMismatchedStyle = 283;
constexpr int kIllegalVoidParameter = 284;

// Plain void, typedef names looked through.
bool is_plain_void(const SymbolRec& p)
{
    if (p.derivation)
        return false;
    const BaseTypeRec* base = p.baseType;
    while (base && base->kind == base_kind::kComplex && base->code == complex_code::kTypedefName && base->detail) {
        const auto* entry = static_cast<const TypeNameEntry*>(base->detail);
        if (entry->derivation)
            return false;
        base = entry->baseType;
    }
    return base && base->kind == base_kind::kBasic && base->detail &&
           static_cast<const BasicTypeRec*>(base->detail)->base == base_code::kVoid;
}

enum class Break { kNone, kVoid, kStyle };

Break walk_parameters(ParamList& list)
{
    int count = 0;
    for (SymbolRec* p = list.first; p; p = p->next) {
        if (list.style == 1 && p->baseType) {
            list.count = count;
            return Break::kStyle;
        }
        if (list.style == 2 && (!p->baseType || p->baseType->kind == base_kind::kUnset)) {
            list.count = count;
            return Break::kStyle;
        }
        if (is_plain_void(*p)) {
            list.count = count;
            return Break::kVoid;
        }
        if (list.style == 2)
            list.totalSize += p->size;
        ++count;
    }
    list.count = count;
    return Break::kNone;
}

}  // namespace

ParamList* param_list_build(CompileRun& run, int form, int& prototype)
{
    DeclContext& c = current_context(run);
    if (!c.params) {
        if (form != 0 && form != 1)
            declaration_internal_stop(run, kPlaceEmptyForm);
        prototype = 0;
        return nullptr;
    }
    auto* list = static_cast<ParamList*>(tracked_calloc(run, 1, sizeof(ParamList)));
    list->first = std::exchange(c.params, nullptr);
    if (form == 2) {
        list->style = 1;
        list->form = 3;
    } else if (form == 3 || form == 4) {
        list->style = 2;
        list->form = form;
    } else {
        declaration_internal_stop(run, kPlaceBadForm);
    }
    prototype = 2;
    Break stop = walk_parameters(*list);
    if (stop == Break::kVoid && list->count == 0 && !list->first->next && !list->first->name && form != 4) {
        // "(void)": no parameter; "(void, ...)" is refused below.
        free_symbol_list(run, list->first);
        tracked_free(run, list);
        prototype = 1;
        return nullptr;
    }
    if (stop != Break::kNone)
        report_diagnostic(run, stop == Break::kVoid ? kIllegalVoidParameter : kMismatchedStyle,
                          DiagnosticKind::kError);
    return list;
}

void param_offsets(CompileRun& run, FunctionRec& f)
{
    ParamList* list = f.params;
    if (!list)
        return;
    // Aligned as the stack holds them: a char parameter takes a whole word, a float that
    // comes as a double the double's slot, at whose start it is kept.
    auto slot = [list](const SymbolRec& p) {
        return parameter_comes_as_double(*list, p) ? kDoubleSize : p.size > 0 ? p.size : 0;
    };
    long total = 0;
    for (SymbolRec* p = list->first; p; p = p->next) {
        long size = p->size;
        align_storage_offset(run, total, size, 1, p->baseType, p->derivation);
        p->size = size;
        total += slot(*p);
    }
    list->totalSize = total;
    // The head is the last parameter: it lies highest, the first parameter at offset 0.
    long end = total;
    for (SymbolRec* p = list->first; p; p = p->next) {
        end -= slot(*p);
        p->endOffset = end + (p->size > 0 ? p->size : 0);
    }
}
