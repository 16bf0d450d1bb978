// sizeof of an expression, the size of the type its tree node was given, and of a type name:
// an unsigned int constant.
#include "expr/operators.h"

#include <optional>
#include <string>

#include "expr/expressions.h"
#include "expr/object_types.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceUntypedOperand = 881;

ExprNode* unsigned_int_constant(CompileRun& run, long value)
{
    auto* lit = static_cast<LiteralValue*>(tracked_calloc(run, 1, sizeof(LiteralValue)));
    lit->kind = literal_kind::kDecimal;
    lit->baseType = shared_basic_type(run, base_code::kInt, size_modifier::kPlain, signedness::kUnsigned);
    lit->integer = static_cast<int32_t>(value);
    return finish_constant(run, lit);
}

// Looks only at the outermost derivation, where an `arg` of 0 means no dimension was given: `int
// a[][3]` is caught here, while `int a[3][4]` has 3 there and passes.
bool is_array_without_dimension(const TypeAttr& type)
{
    return type.derivation && type.derivation->kind == deriv_kind::kArray && type.derivation->arg == 0;
}

// An object or type without a size (an incomplete structure or array) has no sizeof: -1
// after the message.
long sized_or_refused(CompileRun& run, long size)
{
    if (size != 0)
        return size;
    // The message names the function being compiled; when there is no name, it goes out without an
    // argument.
    const char* function = head_function_name(run);
    op_error(run, msg::kNotAllowedType, MessageArgs(function ? std::optional<std::string_view>(function)
                                                             : std::nullopt));
    return -1;
}

}  // namespace

// The size comes from `type.size`, already set when the node was typed, while the refusals look at
// the type with its typedef names resolved. Returns null after any message.
ExprNode* sizeof_operand_type(CompileRun& run, const TypeAttr& type)
{
    if (!type.baseType) {
        op_internal(run, kPlaceUntypedOperand);
        return nullptr;
    }
    // Stays -1 in each branch that reports an error, which is what turns the result into null at
    // the end.
    long size = -1;
    TypeAttr resolved = type_attr_resolve(type);
    if (is_function_type(resolved))
        op_error(run, msg::kSizeofFunction);
    else if (is_void_type(resolved))
        op_error(run, msg::kSizeofType, MessageArgs("void"));
    else if (is_array_without_dimension(resolved))
        op_error(run, msg::kSizeofType);
    else
        size = sized_or_refused(run, type.size < 0 ? 1 : type.size);   // a bit counts one byte
    return size < 0 ? nullptr : unsigned_int_constant(run, size);
}

// Takes over the derivation chain of `type`: it is freed on success and on refusal alike, so the
// caller must not use or free it afterwards.
ExprNode* expr_sizeof_type(CompileRun& run, TypeAttr type)
{
    long size = -1;
    if (type.derivation && type.derivation->kind == deriv_kind::kFunction)
        op_error(run, msg::kSizeofFunction);
    else if (is_void_type(type))
        op_error(run, msg::kSizeofType, MessageArgs("void"));
    else
        size = sized_or_refused(run, type_size(run, type));
    // Must come after `type_size`, which still needs the chain to work out the size.
    free_derivation(run, type.derivation);
    return size < 0 ? nullptr : unsigned_int_constant(run, size);
}
