// Names in expressions: an enumeration constant becomes a constant, a variable a reference
// to its symbol, a function a designator, as the innermost declaration of the name in scope
// says.
#include "codegen/operand_builders.h"
#include "expr/expression_actions.h"
#include "expr/expression_messages.h"
#include "expr/expressions.h"
#include "expr/qualified_types.h"
#include "model/enum_types.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "run.h"

namespace {

// Place numbers passed to expression_internal, one for each check, so that the message tells which
// of them failed.
constexpr long kPlaceDigitName = 221;
constexpr long kPlaceDeepSymbol = 222;

void expression_internal(CompileRun& run, long place)
{
    report_diagnostic(run, msg::kExpressionInternal, DiagnosticKind::kInternal, MessageArgs::place(place));
}

// An enumeration constant is an int. Without the integral promotions (and without "enums as
// int") one whose value fits a signed char stays a signed char, as the one-byte enumerations
// are.
ExprNode* enum_constant_node(CompileRun& run, const EnumConst& constant)
{
    // Any one of the three conditions makes the constant an int. With promotion and the model flag
    // both off, 5 becomes a signed char constant, while 300 does not fit and stays an int.
    bool as_int = run.codegen.ansi_promotion || (run.params.modelFlags & model_flags::kEnumsAsInt) != 0 ||
                  !fits_byte_enumeration(constant.value);
    auto* lit = static_cast<LiteralValue*>(tracked_calloc(run, 1, sizeof(LiteralValue)));
    lit->kind = as_int ? literal_kind::kDecimal : literal_kind::kCharacter;
    lit->baseType = shared_basic_type(run, as_int ? base_code::kInt : base_code::kChar,
                                      size_modifier::kPlain, signedness::kSigned);
    lit->integer = constant.value;
    return finish_constant(run, lit);
}

}  // namespace

// Sets a mark rather than counting: any number of evaluated references leaves 1, and one inside an
// unevaluated operand leaves the field as it was.
void note_function_reference(CompileRun& run, FunctionRec& function)
{
    if (!run.parse.expressions.unevaluated)
        function.refCount = 1;
}

// A depth, not a flag, since unevaluated operands nest: after two begins and one end it is still
// 1, and names are still taken as unevaluated. Each begin needs its own unevaluated_end.
void unevaluated_begin(CompileRun& run)
{
    ++run.parse.expressions.unevaluated;
}

void unevaluated_end(CompileRun& run)
{
    if (run.parse.expressions.unevaluated > 0)
        --run.parse.expressions.unevaluated;
}

namespace {

// Null outside a function body; inside one, the head of the function list.
FunctionRec* compiled_function(CompileRun& run)
{
    return run.declare.local_level > 0 ? run.declare.function_list : nullptr;
}

ExprNode* variable_node(CompileRun& run, SymbolRec& sym)
{
    // A symbol of a deeper block than the current one should no longer be found by name, so
    // meeting one is an internal error.
    if (sym.level > run.declare.local_level) {
        expression_internal(run, kPlaceDeepSymbol);
        return nullptr;
    }
    // An evaluated use overwrites whatever mark was there, but an unevaluated one marks only a
    // symbol still at 0. So x named in a sizeof and then read ends at 1, and the opposite order
    // leaves 1 too.
    if (!run.parse.expressions.unevaluated)
        sym.useCount = 1;
    else if (sym.useCount == 0)
        sym.useCount = kNamedUnevaluated;
    auto* ref = static_cast<VarRef*>(tracked_calloc(run, 1, sizeof(VarRef)));
    // The reference shares the symbol's type records as declared; the node's own type, built next,
    // is the one with typedef names looked through.
    ref->symbol = &sym;
    ref->derivation = sym.derivation;
    ref->baseType = sym.baseType;
    auto* type = static_cast<TypeAttr*>(tracked_calloc(run, 1, sizeof(TypeAttr)));
    *type = symbol_type_attr(sym);
    // A symbol without a space of its own gets the default data space here, before the size and
    // the operand are worked out from the type.
    if (type->memSpace == space::kNone)
        type->memSpace = default_data_space(run);
    type->size = type_size(run, *type);
    *type = resolved_with_qualifiers(run, *type);
    auto* node = static_cast<ExprNode*>(tracked_calloc(run, 1, sizeof(ExprNode)));
    node->kind = expr_kind::kVariable;
    node->payload = ref;
    node->type = type;
    node->operand = variable_operand(run, sym, *type, compiled_function(run));
    if (!node->operand)
        expr_node_free(run, node);
    return node;
}

ExprNode* function_node(CompileRun& run, FuncRef* ref)
{
    FunctionRec& f = *ref->function;
    // A reference with a variant set does not mark the function as used.
    if (!ref->variant)
        note_function_reference(run, f);
    // A structure or union return size still at 0 is worked out at the first reference that finds
    // it so, and kept in the function's record for later ones.
    if (f.returnSize == 0 && f.returnClass == type_class::kAggregate) {
        int ignored = 0;
        f.returnSize = base_type_size(run, f.returnBase, ignored);
    }
    return function_ref_node(run, ref);
}

}  // namespace

ExprNode* function_ref_node(CompileRun& run, FuncRef* ref)
{
    auto* node = static_cast<ExprNode*>(tracked_calloc(run, 1, sizeof(ExprNode)));
    node->kind = expr_kind::kFunction;
    node->payload = ref;
    // The type is resolved from the kind and the payload, so both must be set first.
    expr_resolve_type(run, node, false);
    node->operand = function_operand(run, *ref->function);
    if (!node->operand) {
        expr_node_free(run, node);
        return nullptr;
    }
    return node;
}

ExprNode* identifier_node(CompileRun& run, std::string_view name)
{
    // The empty test comes first because name[0] is read after it.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) {
        expression_internal(run, kPlaceDigitName);
        return nullptr;
    }
    OrdinaryName found = find_ordinary(run, name);
    if (found.kind == ordinary_kind::kEnumConstant)
        return enum_constant_node(run, *found.constant);
    if (found.kind == ordinary_kind::kObject)
        return variable_node(run, *denoted_object(run, *found.object));
    // Null without a message: a typedef name is no value, and the caller has to deal with it.
    if (found.kind == ordinary_kind::kTypedefName)
        return nullptr;
    // A function's name, or a name of nothing in scope: a call may still reach a function
    // that a closed block declared.
    int level = run.declare.local_level;
    // The current level is searched first, then level 0; at level 0 the second search would only
    // repeat the first.
    FuncRef* ref = find_function(run, name, level, 0);
    if (!ref && level > 0)
        ref = find_function(run, name, 0, 0);
    if (!ref || !ref->function) {
        free_func_ref(run, ref);
        return nullptr;   // a name of nothing: the tree's name leaf reports or declares it
    }
    return function_node(run, ref);
}

ExprNode* expr_primary(CompileRun& run, int kind, const char* text)
{
    // A null text becomes an empty spelling. With kind 1 that ends in identifier_node's internal
    // error 221.
    std::string_view spelling = text ? text : "";
    switch (kind) {
    case 1:
        return identifier_node(run, spelling);
    case literal_kind::kDecimal:
    case literal_kind::kOctal:
    case literal_kind::kHexadecimal:
        // The kind goes along with the digits, as it alone tells the three integer notations apart
        // here.
        return integer_constant(run, kind, spelling);
    case literal_kind::kCharacter:
        return character_constant(run, spelling);
    case literal_kind::kFloating:
        return floating_constant(run, spelling);
    default:
        return nullptr;
    }
}

ExprNode* expr_string_primary(CompileRun& run, StringToken* token)
{
    return string_constant(run, token);
}
