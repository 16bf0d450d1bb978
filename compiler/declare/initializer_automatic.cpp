// Initial values of automatic objects, given by code at the declaration: a scalar (or a whole
// structure) is stored; an aggregate is copied as one block from a constant image in the code
// area, and a char array initialized by a string from the string itself, stored in CODE.
#include <algorithm>
#include <cstring>

#include "codegen/assignments.h"
#include "codegen/held_operands.h"
#include "codegen/operand_builders.h"
#include "declare/initializers.h"
#include "diagnostics/diagnostics.h"
#include "diagnostics/initializer_messages.h"
#include "expr/expressions.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/string_spaces.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "output/asm_writer.h"
#include "run.h"

namespace {

namespace ot = operand_type;

constexpr long kPlaceNoOperand = 12411;
constexpr long kPlaceClass = 12412;

void storage_internal(CompileRun& run, long place)
{
    report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal, MessageArgs::place(place));
}

// The value is checked as the right side of an assignment to the variable, then stored.
void scalar_init(CompileRun& run, const SymbolRec& sym, const OperandDesc& variable, const InitNode* init)
{
    if (init->next || init->children) {
        report_diagnostic(run, msg::kTooManyInitializations, DiagnosticKind::kError);
        return;
    }
    ExprNode* value = init->expr;
    if (!value || !value->operand) {
        storage_internal(run, kPlaceNoOperand);
        return;
    }
    release_item_value(run, *value->operand);
    if (!expr_load(run, value))
        return;
    ExprNode* target = sym.name ? identifier_node(run, sym.name) : nullptr;
    if (!target)
        return;
    // The declared variable is the object stored into; its initializer is no store into a const.
    int accepted = assign_check(run, target, assign_op::kAssign, value,
                                ObjectFacts{.lvalue = true, .initialization = true});
    expr_node_free(run, target);
    if (accepted)
        gen_store(run, value->operand, &variable);
}

// Copies `size` bytes from the CODE object `source` into the frame object `variable`.
void block_copy_from_code(CompileRun& run, const OperandDesc& variable, const std::string& source, long size)
{
    OperandDesc from{};
    from.typeCode = ot::kStruct;
    from.size = static_cast<int32_t>(size);
    from.addrKind = addr_kind::kCode;
    from.name = tracked_strdup(run, source);
    OperandDesc to = variable;
    to.name = nullptr;
    to.typeCode = ot::kStruct;
    to.size = static_cast<int32_t>(size);
    to.pointeeType = ot::kNone;
    to.pointeeSize = 0;
    to.space = operand_space::kNone;
    to.addrKind = addr_kind::kLocal;
    gen_store(run, &from, &to);
    tracked_free(run, from.name);
}

// A value known only at run time, stored into its place after the image was copied.
void store_deferred(CompileRun& run, const OperandDesc& variable, const DeferredStore& item)
{
    release_item_value(run, *item.value->operand);
    if (!expr_load(run, item.value))
        return;
    OperandDesc place = variable;
    place.name = nullptr;
    place.addrKind = addr_kind::kLocal;   // the object itself, not its address
    operand_refresh_from(run, place, item.type, false, item.field);
    place.displacement += static_cast<int32_t>(item.offset);
    gen_store(run, item.value->operand, &place);
}

// Whether the values stored after the copy fill every byte of an object of `size` bytes, so
// that nothing of the image would be left to see. The values come in the order of their
// places; a bit field fills only some bits of its unit.
bool deferred_fill_object(const std::vector<DeferredStore>& deferred, long size)
{
    long filled = 0;
    for (const DeferredStore& item : deferred) {
        if ((item.field && item.field->isBitField) || item.offset != filled)
            return false;
        filled += std::labs(item.type.size);
    }
    return filled == size;
}

void aggregate_init(CompileRun& run, const SymbolRec& sym, const OperandDesc& variable, const TypeAttr& type,
                    InitNode* init)
{
    std::vector<DeferredStore> deferred;
    InitBlock* image = build_init_block(run, nullptr, type, init, sym.storageClass, true, &deferred);
    if (!image)
        return;
    long size = std::labs(sym.size);
    if (!deferred_fill_object(deferred, size))
        block_copy_from_code(run, variable, label_name(kImageLabelKind, image->label_number), size);
    // Last first: items that went to the stack come off it in the reverse order of their pushes.
    for (auto item = deferred.rbegin(); item != deferred.rend(); ++item)
        store_deferred(run, variable, *item);
}

// The string is made as long as the array and stored in CODE, then copied whole. A string
// exactly as long as the array leaves out its terminator, as at file level.
void string_array_init(CompileRun& run, const SymbolRec& sym, const OperandDesc& variable, const TypeAttr& type,
                       ExprNode& string)
{
    if (!string_fits_element(string, element_type(run, type))) {
        report_diagnostic(run, msg::kIllegalStringInit, DiagnosticKind::kError);
        return;
    }
    long size = std::labs(sym.size);
    if (string_characters(&string) > size) {
        report_diagnostic(run, msg::kTooManyInitializations, DiagnosticKind::kError);
        return;
    }
    ExprNode* listed = listed_string(run, string.operand->name);
    StringToken* token = listed ? node_literal(*listed)->string : nullptr;
    if (token && token->length < size + 1) {
        // The closing quote's place and the new characters hold zeros.
        auto* text = static_cast<char*>(tracked_calloc(run, static_cast<std::size_t>(size) + 2, 1));
        std::memcpy(text, token->text, static_cast<std::size_t>(token->length - 1));
        tracked_free(run, token->text);
        token->text = text;
        token->length = size + 1;
    }
    string_literal_space(run, string.operand->name, space::kCode);
    block_copy_from_code(run, variable, string.operand->name, size);
}

// The initializer of a scalar may stand in braces of its own.
InitNode* unbraced(InitNode* init)
{
    return init->children && !init->children->next && !init->children->children ? init->children : init;
}

void pointer_init(CompileRun& run, const SymbolRec& sym, const OperandDesc& variable, InitNode* init)
{
    ExprNode* string = init->next ? nullptr : init->expr;
    if (string && is_string_constant(string)) {
        string->operand->space = variable.space;
        string_literal_space(run, string->operand->name, operand_space_to_space(variable.space));
    }
    scalar_init(run, sym, variable, init);
}

}  // namespace

void automatic_initializer(CompileRun& run, SymbolRec& sym, InitNode* init)
{
    TypeAttr type = symbol_type_attr(sym);
    if (type.memSpace == space::kNone)
        type.memSpace = default_data_space(run);
    type = resolved_type(run, type);
    OperandDesc* variable = variable_operand(run, sym, type, run.declare.function_list);
    switch (type_class_of(run, type)) {
    case type_class::kPointer:
        pointer_init(run, sym, *variable, unbraced(init));
        break;
    case type_class::kArray: {
        ExprNode* string = type.derivation->next ? nullptr : single_string_item(init);
        if (string)
            string_array_init(run, sym, *variable, type, *string);
        else
            aggregate_init(run, sym, *variable, type, init);
        break;
    }
    case type_class::kBasic:
        scalar_init(run, sym, *variable, unbraced(init));
        break;
    case type_class::kAggregate:
        // A single expression is a structure assignment; an enumeration is a scalar.
        if (type.baseType && type.baseType->code == complex_code::kEnum)
            scalar_init(run, sym, *variable, unbraced(init));
        else if (init->expr)
            scalar_init(run, sym, *variable, init);
        else
            aggregate_init(run, sym, *variable, type, init);
        break;
    default:
        storage_internal(run, kPlaceClass);
    }
    if (run.initializers.incomplete)
        sym.initialized = 2;
    operand_free(run, variable);
}
