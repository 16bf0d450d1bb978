// What the tree makes of its own: the arithmetic of two values by operator code, the
// function a call of an undeclared name declares, and the target type of a cast.
#include <cstring>
#include <string_view>

#include "codegen/operand_builders.h"
#include "diagnostics/diagnostics.h"
#include "expr/expressions.h"
#include "expr/operators.h"
#include "expr/tree_types.h"
#include "expr/tree_walk.h"
#include "model/alignment.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr int kNoPrototype = 6;
constexpr int kEmptyCast = 370;
constexpr int kCastToSfr = 525;
constexpr long kPlaceArith = 10;
constexpr long kPlaceCastBase = 11;
constexpr std::size_t kNameLength = 254;

// Only the first 254 characters count: two 300-character names that agree that far find the same
// record, while shorter names must match whole. Records without a name are passed over, and null
// tells the caller to create one.
FunctionRec* find_implicit(CompileRun& run, std::string_view name)
{
    for (FunctionRec* f = run.declare.implicit_functions; f; f = f->next)
        if (f->name && std::string_view(f->name).substr(0, kNameLength) == name.substr(0, kNameLength))
            return f;
    return nullptr;
}

// extern int name(): near, no prototype, put in front of the implicit list.
FunctionRec* new_implicit(CompileRun& run, const char* name)
{
    // The record starts zeroed, so the fields not set below stay zero or null. It keeps its own
    // copy of the name, which lets the caller free the leaf's string afterwards.
    auto* f = static_cast<FunctionRec*>(tracked_calloc(run, 1, sizeof(FunctionRec)));
    f->name = tracked_strdup(run, name);
    f->kind = function_kind::kDeclaration;
    f->interruptVector = -1;
    f->registerBank = -1;
    f->priority = -1;
    f->mode = -1;
    f->storageClass = storage::kExtern;
    f->distance = distance::kNear;
    f->model = 2;
    f->returnClass = type_class::kBasic;
    f->memSpace = space::kCode;
    f->returnDistance = distance::kNear;
    f->returnBase = shared_basic_type(run, base_code::kInt, size_modifier::kPlain, signedness::kSigned);
    f->returnSize = 2;
    f->params = static_cast<ParamList*>(tracked_calloc(run, 1, sizeof(ParamList)));
    f->params->style = 2;
    f->params->form = 4;
    note_function_reference(run, *f);
    // Linking at the head makes the next find_implicit for this name return this record, so later
    // calls share one declaration.
    f->next = run.declare.implicit_functions;
    run.declare.implicit_functions = f;
    return f;
}

// Each use gets its own zeroed reference, with no variant or lookup name set, while the function
// record behind it is shared and not copied.
ExprNode* function_designator(CompileRun& run, FunctionRec& f)
{
    auto* ref = static_cast<FuncRef*>(tracked_calloc(run, 1, sizeof(FuncRef)));
    ref->function = &f;
    return function_ref_node(run, ref);
}

}  // namespace

// Both operands are handed over to the generator chosen by the operator, and the caller goes on
// with the returned node. An operator outside the list is an internal error, and the operands are
// freed here because no generator takes them.
ExprNode* tree_arith_op(CompileRun& run, int op, ExprNode* left, ExprNode* right)
{
    switch (op) {
    case tree_op::kBitOr: return expr_bitwise(run, left, right, '|');
    case tree_op::kBitXor: return expr_bitwise(run, left, right, '^');
    case tree_op::kBitAnd: return expr_bitwise(run, left, right, '&');
    case tree_op::kShiftLeft: return expr_shift(run, left, right, kShiftLeftToken);
    case tree_op::kShiftRight: return expr_shift(run, left, right, kShiftRightToken);
    case tree_op::kAdd: return expr_additive(run, left, right, '+');
    case tree_op::kSub: return expr_additive(run, left, right, '-');
    case tree_op::kMul: return expr_multiplicative(run, left, right, '*');
    case tree_op::kDiv: return expr_multiplicative(run, left, right, '/');
    case tree_op::kMod: return expr_multiplicative(run, left, right, '%');
    default:
        tree_internal_error(run, kPlaceArith);
        expr_free(run, left);
        expr_free(run, right);
        return nullptr;
    }
}

// Turns the leaf of an undeclared name into a function value in place. The warning comes before
// the lookup, so a second call of the same name is reported again although its record is reused.
void tree_declare_implicit_function(CompileRun& run, TreeNode& leaf)
{
    const char* name = leaf.name ? leaf.name : "";
    report_diagnostic(run, kNoPrototype, DiagnosticKind::kWarning, MessageArgs(name));
    FunctionRec* f = find_implicit(run, name);
    if (!f)
        f = new_implicit(run, name);
    leaf.expr = function_designator(run, *f);
    leaf.op = tree_op::kLeaf;
    leaf.state = leaf.expr ? tree_state::kValue : tree_state::kNothing;
    // `name` may point into this string, so it is freed only after the report, the lookup and the
    // record's copy are done.
    tracked_free(run, leaf.name);
    leaf.name = nullptr;
    tree_type_leaf(run, leaf);
}

// Takes over the derivation in `name`: it is freed on both failing paths and otherwise moves into
// the result, so the caller must not free it again. A null result means the cast has no usable
// type.
TypeAttr* tree_cast_target(CompileRun& run, TypeAttr name)
{
    BaseTypeRec* base = name.baseType;
    // A type name of qualifiers, spaces or distances alone, as in "(near)0", names no type.
    if (!base || base->kind == base_kind::kUnset) {
        report_diagnostic(run, kEmptyCast, DiagnosticKind::kError);
        free_derivation(run, name.derivation);
        return nullptr;
    }
    if (base->kind != base_kind::kBasic && base->kind != base_kind::kComplex) {
        free_derivation(run, name.derivation);
        tree_internal_error(run, kPlaceCastBase);
        return nullptr;
    }
    auto* target = static_cast<TypeAttr*>(tracked_calloc(run, 1, sizeof(TypeAttr)));
    target->memSpace = name.memSpace;
    if (target->memSpace == space::kSfr)
        report_diagnostic(run, kCastToSfr, DiagnosticKind::kError);
    target->distance = name.distance;
    target->baseType = base;
    // The pointer is passed by address and may be replaced, so the steps after this read
    // target->baseType and not `base`.
    copy_base_type(run, &target->baseType, false);
    target->derivation = name.derivation;
    // The class and the size are worked out from the target itself, so its base type and
    // derivation have to be in place first.
    target->typeClass = type_class_of(run, *target);
    target->size = type_size(run, *target);
    long offset = 0;
    align_storage_offset(run, offset, target->size, 0, target->baseType, target->derivation);
    check_sfr_derivation(run, target->derivation);
    target->qualifier = 1;   // the attribute owns its derivation
    return target;
}

// Accepts the null that tree_cast_target returns on failure. The derivation and base type go
// first, since they are reached through the attribute.
void tree_free_cast_type(CompileRun& run, TypeAttr*& type)
{
    if (!type)
        return;
    free_derivation(run, type->derivation);
    free_base_type(run, type->baseType);
    tracked_free(run, type);
}
