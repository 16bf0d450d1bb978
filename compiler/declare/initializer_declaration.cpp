// A declaration with an initializer: an array declared without its first dimension takes it
// from the initializer and gets its storage then; the value is then translated, as data for
// objects with static storage and as code for automatic ones.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "codegen/held_operands.h"
#include "codegen/operand_builders.h"
#include "declare/declaration_actions.h"
#include "declare/declaring.h"
#include "declare/initializers.h"
#include "declare/space_rules.h"
#include "diagnostics/declaration_messages.h"
#include "diagnostics/initializer_messages.h"
#include "expr/expressions.h"
#include "expr/operators.h"
#include "model/alignment.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

// The first dimension an initializer gives; 0 when it gives none. A char array (a wchar_t array)
// initialized by a string (a wide string), braced or not, holds its characters and the
// terminator.
long dimension_from(CompileRun& run, const TypeAttr& type, InitNode*& init)
{
    TypeAttr element = element_type(run, type);
    const ExprNode* string = is_string_constant(init->expr) ? init->expr
                           : init->children && is_string_constant(init->children->expr) ? init->children->expr
                                                                                      : nullptr;
    if (!type.derivation->next && string && string_fits_element(*string, element)) {
        if (string != init->expr && init->children->next)
            report_diagnostic(run, msg::kCloseBraceMissing, DiagnosticKind::kError);
        return string_elements(*string) + 1;
    }
    if (!init->children)
        return 1;
    return std::max(1L, initializer_elements(run, type, init->children));
}

// A string given in braces to a char (wchar_t) array is taken as the string alone.
void drop_string_braces(CompileRun& run, InitNode*& init)
{
    if (!init->children || !is_string_constant(init->children->expr))
        return;
    InitNode* string_item = init->children;
    InitNode* rest = string_item->next;
    string_item->next = nullptr;
    init->children = rest;
    init_free(run, init);
    init = string_item;
}

void reserve_storage(CompileRun& run, SymbolRec& sym)
{
    Declarations& d = run.declare;
    if (sym.memSpace == space::kSfr || sym.storageClass == storage::kExtern || sym.size <= 0)
        return;
    bool in_frame = d.local_level > 0 && sym.storageClass != storage::kStatic;
    long& offset = in_frame ? d.frame_offset : d.global_data_offset;
    long storage_size = sym.size;
    align_storage_offset(run, offset, storage_size, in_frame ? d.local_level : 0, sym.baseType, sym.derivation);
    offset += storage_size;
    if (offset >= kAreaLimit)
        report_diagnostic(run, in_frame ? msg::kLocalMemoryTooBig : msg::kGlobalMemoryTooBig,
                          DiagnosticKind::kError);
    sym.endOffset = offset;
}

// An array type without dimension that a typedef name gave becomes the symbol's own type, so
// that the dimension the initializer gives is the object's and not the typedef's.
void take_typedef_array(CompileRun& run, SymbolRec& sym)
{
    if (sym.derivation)
        return;
    TypeAttr named = type_attr_resolve(symbol_type_attr(sym));
    if (named.derivation && named.derivation->kind == deriv_kind::kArray && named.derivation->arg == 0)
        take_typedef_type(run, sym);
}

// An array declared with "[]" gets its dimension, its size and its storage.
void complete_array(CompileRun& run, SymbolRec& sym, InitNode*& init)
{
    if (sym.size == 0)
        take_typedef_array(run, sym);
    if (sym.size != 0 || sym.typeClass != type_class::kArray || !sym.derivation ||
        sym.derivation->kind != deriv_kind::kArray || sym.derivation->arg != 0)
        return;
    TypeAttr type = symbol_type_attr(sym);
    bool char_string = !sym.derivation->next && init->children && is_string_constant(init->children->expr) &&
                       string_fits_element(*init->children->expr, element_type(run, type));
    long dimension = dimension_from(run, type, init);
    if (char_string)
        drop_string_braces(run, init);
    if (dimension <= 0)
        return;
    sym.derivation->arg = dimension;
    TypeAttr sized = symbol_type_attr(sym);
    sym.size = type_size(run, sized);
    reserve_storage(run, sym);
}

// A block's object that is not static lives in the frame and is initialized by code.
bool is_automatic_declaration(const CompileRun& run, const SymbolRec& sym)
{
    return run.declare.local_level > 0 && sym.storageClass != storage::kStatic;
}

void translate(CompileRun& run, SymbolRec& sym, InitNode* init)
{
    if (is_automatic_declaration(run, sym)) {
        automatic_initializer(run, sym, init);
        sym.useCount = 1;
    } else if (sym.memSpace != space::kSfr) {
        static_initializer(run, sym, init);
        sym.useCount = 1;
    }
    run.initializers.incomplete = false;
}

}  // namespace

void initialized_declaration(CompileRun& run, InitNode* init)
{
    SymbolRec* sym = std::exchange(run.initializers.declared, nullptr);
    if (!sym || !init || run.declare.local_level == 1) {
        release_all_items(run);
        init_free(run, init);
        return;
    }
    sym->initialized = 1;
    complete_array(run, *sym, init);
    init_string_pointer_space(run, *sym, init);
    if (sym->size == 0)
        report_diagnostic(run, msg::kZeroTypeSize, DiagnosticKind::kError, MessageArgs(sym->name ? sym->name : ""));
    else
        translate(run, *sym, init);
    release_all_items(run);
    init_free(run, init);
}

bool initializing_static_object(const CompileRun& run)
{
    const SymbolRec* sym = run.initializers.declared;
    return sym && !is_automatic_declaration(run, *sym);
}

void static_initializer(CompileRun& run, SymbolRec& sym, InitNode* init)
{
    TypeAttr type = symbol_type_attr(sym);
    if (type.memSpace == space::kNone)
        type.memSpace = default_data_space(run);
    type.size = type_size(run, type);
    FunctionRec* function = run.declare.local_level > 0 ? run.declare.function_list : nullptr;
    OperandDesc* target = variable_operand(run, sym, type, function);
    InitBlock* block = build_init_block(run, target, type, init, sym.storageClass, function != nullptr);
    // The values go where the object's storage is. An array's operand names the space of its
    // elements' type, which for an array of pointers is the space they point into, not the
    // one they are kept in.
    if (block && !block->bit && sym.size > 0)
        block->space = symbol_object_space(run, sym);
    if (run.initializers.incomplete)
        sym.initialized = 2;
    operand_free(run, target);
}

TypeAttr resolved_type(CompileRun& run, const TypeAttr& given)
{
    TypeAttr type = type_attr_resolve(given);
    long size = type_size(run, type);
    type.size = size;
    return type;
}

TypeAttr element_type(CompileRun& run, const TypeAttr& array)
{
    TypeAttr element = array;
    if (element.derivation)
        element.derivation = element.derivation->next;
    return resolved_type(run, element);
}

int basic_base(const TypeAttr& given)
{
    TypeAttr type = type_attr_resolve(given);
    if (type.derivation || !type.baseType || type.baseType->kind != base_kind::kBasic || !type.baseType->detail)
        return base_code::kNone;
    return static_cast<const BasicTypeRec*>(type.baseType->detail)->base;
}

bool is_char_type(const TypeAttr& type)
{
    return basic_base(type) == base_code::kChar;
}

void init_free(CompileRun& run, InitNode*& init)
{
    // Brace lists nest as deep as the parser lets them, and freeing must not recurse that
    // deep: an item's nested list is put in front of the items after it, so one loop frees
    // every level. Each nested list is walked once to find its end.
    while (init) {
        InitNode* next = init->next;
        if (InitNode* nested = init->children) {
            InitNode* last = nested;
            while (last->next)
                last = last->next;
            last->next = next;
            next = nested;
        }
        expr_free(run, init->expr);
        tracked_free(run, init);
        init = next;
    }
}
