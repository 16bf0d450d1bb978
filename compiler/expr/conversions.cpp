// Casts and the implicit conversions of assignments.
#include "expr/operators.h"

#include <cstdint>

#include "codegen/operand_builders.h"
#include "codegen/operation_generators.h"
#include "expr/expressions.h"
#include "expr/operator_messages.h"
#include "expr/object_types.h"
#include "expr/operator_support.h"
#include "expr/pointer_conversions.h"
#include "expr/type_helpers.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/type_compare.h"
#include "model/type_copies.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceCastWithoutType = 851;

bool is_small_integer_base(int base)
{
    return base == base_code::kChar || base == base_code::kTwoByteInt || base == base_code::kInt ||
           base == base_code::kByte || base == base_code::kWord;
}

// The low 32 bits of a constant's integer value (a floating value truncated toward zero;
// one beyond every integer type's range gives 0 rather than an undefined conversion).
uint32_t integer_bits(double value)
{
    if (!(value > -4294967296.0 && value < 4294967296.0))
        return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(value));
}

// Whether an integer type of the given operand type holds the value as its signed or its
// unsigned reading: outside both, the conversion cuts significant bits off.
bool bits_kept(double value, OperandType code)
{
    namespace ot = operand_type;
    double span = code == ot::kSignedChar || code == ot::kUnsignedChar ? 256.0
                : code == ot::kLong || code == ot::kUnsignedLong       ? 4294967296.0
                                                                        : 65536.0;
    return value >= -span / 2 && value < span;
}

// The 32 bits read as an integer of the given operand type: cut to its width, sign-extended
// for the signed types.
int32_t wrapped_integer(uint32_t bits, OperandType code)
{
    namespace ot = operand_type;
    switch (code) {
    case ot::kSignedChar: return static_cast<int8_t>(bits);
    case ot::kUnsignedChar: return static_cast<uint8_t>(bits);
    case ot::kInt: case ot::kSignedField: return static_cast<int16_t>(bits);
    case ot::kUnsignedInt: case ot::kUnsignedField: return static_cast<uint16_t>(bits);
    default: return static_cast<int32_t>(bits);
    }
}

}  // namespace

void convert_constant(CompileRun& run, ExprNode& node, const TypeAttr& target)
{
    LiteralValue* lit = node_literal(node);
    if (!lit || lit->kind == literal_kind::kString || !node.operand)
        return;
    TypeAttr t = type_attr_resolve(target);
    int base = basic_base_code(t);
    double value = operand_const_value(run, *node.operand);
    if (base == base_code::kFloat || base == base_code::kDouble) {
        lit->kind = literal_kind::kFloating;
        lit->real = value;
    } else {
        // An integer target takes the value modulo its width, as C converts; the literal
        // then always lies in the target's range instead of falling out of it.
        uint32_t bits = integer_bits(value);
        const auto* basic = t.baseType ? static_cast<const BasicTypeRec*>(t.baseType->detail) : nullptr;
        OperandType code = basic ? type_code_of_basic(*basic) : operand_type::kInt;
        lit->kind = base == base_code::kChar || base == base_code::kByte ? literal_kind::kCharacter
                                                                        : literal_kind::kDecimal;
        lit->integer = wrapped_integer(bits, code);
        if (!bits_kept(value, code) && code != operand_type::kBit)
            op_warning(run, msg::kLosesSignificantDigits);
        lit->real = static_cast<double>(bits);   // an unsigned long literal keeps its value here
    }
    lit->baseType = t.baseType;
    OperandDesc* remade = constant_operand(run, lit, false, 0);
    if (!remade)
        return;
    operand_free(run, node.operand);
    node.operand = remade;
}

namespace {

// The conversion a return makes where a pointer is involved, as an assignment's; 0 refused.
int return_value_converts(CompileRun& run, const TypeAttr& target, const ExprNode& source)
{
    return pointer_conversion_check(run, target, source, ConversionUse::kReturn) == 0;
}

int constant_compatible(CompileRun& run, int target_class, const TypeAttr& target, ExprNode& source)
{
    const LiteralValue* lit = node_literal(source);
    if (lit->kind == literal_kind::kString)
        return target_class == type_class::kPointer || is_small_integer_base(basic_base_code(target)) ||
               basic_base_code(target) == base_code::kInt;
    if (target_class == type_class::kPointer)
        return return_value_converts(run, target, source);
    if (target_class == type_class::kBasic) {
        convert_constant(run, source, target);
        return 1;
    }
    return is_enumeration(target);
}

int function_compatible(CompileRun& run, int target_class, const TypeAttr& target, const ExprNode& source)
{
    if (is_enumeration(target))
        return 1;
    bool takes_address = target_class == type_class::kPointer ||
                         (target_class == type_class::kBasic && is_small_integer_base(basic_base_code(target)));
    return takes_address && return_value_converts(run, target, source);
}

int value_compatible(CompileRun& run, int target_class, const TypeAttr& target, const ExprNode& source)
{
    const TypeAttr* type = node_type(&source);
    if (!type || is_void_type(*type))
        return 0;
    int source_class = type_attr_class(*type);
    bool source_address = source_class == type_class::kPointer || source_class == type_class::kArray;
    switch (target_class) {
    case type_class::kPointer:
        if (source_class == type_class::kPointer)
            spaces_compatible(run, node_pointee_space(run, &source), pointee_space(run, target), false);
        if (source_address || is_enumeration(*type) || is_small_integer_base(basic_base_code(*type)))
            return return_value_converts(run, target, source);
        return 0;
    case type_class::kBasic:
        if (source_address)
            return is_small_integer_base(basic_base_code(target)) && return_value_converts(run, target, source);
        return source_class == type_class::kBasic || is_enumeration(*type);
    case type_class::kAggregate:
        if (is_enumeration(target))
            return source_class == type_class::kBasic || same_tagged_type(target, *type);
        return source_class == type_class::kAggregate && same_tagged_type(target, *type);
    default:
        return 0;
    }
}

// The conversion of the node's cast type, done by the generator. A value that points nowhere
// yet (an integer, a constant address) points into the space the pointer type names, or the
// default one; a pointer keeps the space it points into.
void operand_apply_cast(CompileRun& run, ExprNode& node)
{
    OperandDesc target{};
    operand_type_from(run, target, *node.castType);
    if (node.operand->space == operand_space::kNone && is_pointer_type(target.typeCode))
        target.space = space_to_operand_space(run, pointee_space(run, *node.castType));
    OperandDesc converted = gen_cast_op(run, node.operand, &target);
    replace_operand(run, node, converted, nullptr);
}

// A node's type never frees its records, and a cast's target goes with the tree that holds
// it: the node gets its own base type and chain, which live as long as the run. A function
// type's record is copied with its parameter list, so that a call through the converted value
// is checked against the cast's parameters.
TypeAttr* owned_copy(CompileRun& run, const TypeAttr& type)
{
    auto* copy = static_cast<TypeAttr*>(tracked_calloc(run, 1, sizeof(TypeAttr)));
    *copy = type;
    copy->qualifier = 0;
    copy_base_type(run, &copy->baseType, false);
    copy->derivation = chain_copy(run, type.derivation);
    copy->size = type_size(run, *copy);
    return copy;
}

// The space a value that is an address points into, as the code that reaches through it
// finds it: its operand's space, or its type's when the operand names none (an address in
// the frame); 0 for a value that is no address.
int space_reached(CompileRun& run, const ExprNode& node)
{
    if (!is_pointer_code(node.operand->typeCode))
        return space::kNone;
    int reached = operand_space_to_space(node.operand->space);
    return reached != space::kNone ? reached : node_pointee_space(run, &node);
}

// The node's own copy of the cast type (cast_result_type). A conversion keeps the address as
// it is, so an address converted to another pointer type still points into the space it
// pointed into (`reached`); a space the type names that is another memory is dropped with
// warning 550, as a space written in the cast is.
TypeAttr* cast_type_reaching(CompileRun& run, const TypeAttr& wanted, int reached)
{
    if (reached != space::kNone && type_attr_class(wanted) == type_class::kPointer && !points_to_function(wanted)) {
        int named = named_pointee_space(type_attr_resolve(wanted));
        if (named != space::kNone && !spaces_share_memory(run, named, reached))
            op_warning(run, msg::kCastSpace);
    }
    return owned_copy(run, cast_result_type(run, wanted, reached));
}

}  // namespace

void expr_commit_cast(CompileRun& run, ExprNode*& node)
{
    if (!node || !node->castType)
        return;
    if (node->kind != expr_kind::kValue) {
        // A constant cast to a pointer is an address; cast to void it has no value left to
        // fold: both become values of the cast type.
        bool constant_stays = node->kind == expr_kind::kConstant &&
                              type_attr_class(*node->castType) != type_class::kPointer &&
                              !is_void_type(*node->castType);
        if (!constant_stays)
            node = expr_to_value(run, node, nullptr);
    }
    if (!node || !node->castType)
        return;
    if (node->kind != expr_kind::kValue) {
        // A constant's literal takes the converted value and its type, so that whatever reads
        // the literal (a dimension, an enumerator, a wider conversion) sees the cast's value.
        LiteralValue* lit = node_literal(*node);
        if (lit && lit->kind != literal_kind::kString && node->operand)
            operand_to_literal(run, *lit, *node->operand);
        tracked_free(run, node->castType);
        return;
    }
    *node->type = *node->castType;
    tracked_free(run, node->castType);
}

ExprNode* expr_cast(CompileRun& run, ExprNode* node, const TypeAttr& target, bool load, bool explicit_cast,
                    bool top_level)
{
    if (!node || !node->operand) {
        op_internal(run, kPlaceCastWithoutType);
        expr_free(run, node);
        return nullptr;
    }
    TypeAttr wanted = target;
    if (wanted.memSpace != space::kNone) {
        op_warning(run, msg::kCastSpace);
        wanted.memSpace = space::kNone;
    }
    // A pointer declarator gives every type name a distance of its own: only the distance
    // of a type without derivation was asked for.
    if (wanted.distance != distance::kNone) {
        if (!wanted.derivation)
            op_warning(run, msg::kCastDistance);
        wanted.distance = distance::kNone;
    }
    if (load && !expr_load(run, node)) {
        expr_free(run, node);
        return nullptr;
    }
    int accepted = explicit_cast ? cast_compatible(run, wanted, node) : assign_compatible(run, wanted, node);
    if (!accepted) {
        op_error(run, msg::kCastConversion);
        expr_free(run, node);
        return nullptr;
    }
    int reached = space_reached(run, *node);
    if (node->castType)
        tracked_free(run, node->castType);
    node->castType = cast_type_reaching(run, wanted, reached);
    if (load) {
        operand_apply_cast(run, *node);
    } else {
        // A destination: the object it addresses is retyped, no code.
        OperandDesc retyped = *node->operand;
        operand_type_from(run, retyped, *node->castType);
        retyped.addrKind = node->operand->addrKind;
        retyped.space = node->operand->space;
        *node->operand = retyped;
    }
    if (!top_level)
        expr_commit_cast(run, node);
    return node;
}

int cast_compatible(CompileRun& run, const TypeAttr& target, const ExprNode* node)
{
    // A cast to void discards any value, a structure's or a union's too.
    if (type_attr_class(target) == type_class::kBasic && is_void_type(target))
        return 1;
    const TypeAttr* type = node_type(node);
    // A void expression has no value to convert to any other type.
    if (type && is_void_type(*type))
        return 0;
    // An array or a function is no value a conversion could give.
    int target_class = type_attr_class(target);
    if (target_class == type_class::kArray || target_class == type_class::kFunction)
        return 0;
    bool target_aggregate = target_class == type_class::kAggregate && !is_enumeration(target);
    bool source_aggregate = type && type_attr_class(*type) == type_class::kAggregate && !is_enumeration(*type);
    if (node && node->kind == expr_kind::kConstant)
        source_aggregate = false;
    if (!target_aggregate || !source_aggregate)
        return target_aggregate == source_aggregate;
    // The dialect takes a structure or a union cast to its own type, as the value it is.
    return !strict_ansi(run) && same_tagged_type(target, *type);
}

int assign_compatible(CompileRun& run, const TypeAttr& target, ExprNode* source)
{
    if (!target.baseType || !source)
        return 0;
    int target_class = type_attr_class(target);
    if (target_class == type_class::kUnknown)
        return 0;
    if (target_class == type_class::kBasic && is_void_type(target))
        return 1;
    if (source->kind == expr_kind::kConstant && node_literal(*source))
        return constant_compatible(run, target_class, target, *source);
    if (designated_function(*source))
        return function_compatible(run, target_class, target, *source);
    return value_compatible(run, target_class, target, *source);
}
