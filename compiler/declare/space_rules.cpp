// The spaces of string-initialized pointers and const objects that their declarations leave
// open.
#include "declare/space_rules.h"

#include "declare/initializers.h"
#include "expr/string_spaces.h"
#include "model/default_spaces.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

bool is_plain_char_base(const BaseTypeRec* base)
{
    return base && base->kind == base_kind::kBasic && base->detail &&
           static_cast<const BasicTypeRec*>(base->detail)->base == base_code::kChar;
}

}  // namespace

void init_string_pointer_space(CompileRun& run, SymbolRec& sym, InitNode* init)
{
    const DerivNode* d = sym.derivation;
    if (!d || d->kind != deriv_kind::kPointer || d->next || !is_plain_char_base(sym.baseType))
        return;
    ExprNode* string = single_string_item(init);
    if (!string)
        return;
    sym.memSpace = string_pointer_space(run, sym.memSpace);
    string_constant_set_space(run, sym.memSpace, *string);
}

void const_object_space(CompileRun& run, SymbolRec& sym)
{
    // Left in the default data space, the declaration already says where the object goes.
    int wanted = const_space(run);
    if (wanted == default_data_space(run))
        return;
    // An automatic object is kept in the frame whatever its type says: only what it points
    // to can move.
    bool in_frame = sym.level > 0 && sym.storageClass != storage::kStatic && sym.storageClass != storage::kExtern;
    for (DerivNode* d = sym.derivation; d; d = d->next)
        if (d->kind == deriv_kind::kPointer && d->arg == 1 && d->memSpace == space::kNone &&
            !(in_frame && d == sym.derivation))
            d->memSpace = wanted;
    if (!sym.baseType || !sym.baseType->isConst || sym.memSpace != space::kNone)
        return;
    int cls = type_class_of(run, symbol_type_attr(sym));   // not yet stored in the symbol
    bool moves = cls == type_class::kPointer || (cls == type_class::kArray && !in_frame) || sym.level == 0;
    if (moves)
        sym.memSpace = wanted;
}
