// The one check of the conversions with a pointer that assignments, initial values, returns
// and arguments make without a cast.
#include "expr/pointer_conversions.h"

#include "codegen/operand_builders.h"
#include "diagnostics/diagnostics.h"
#include "expr/arithmetic_types.h"
#include "expr/object_types.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/qualified_types.h"
#include "expr/type_helpers.h"
#include "model/type_compare.h"
#include "run.h"

namespace {

// The type of the source's value: a function designator and an array become pointers. False
// for a node without a type (a numeric constant).
bool value_of(CompileRun& run, const ExprNode& source, TypeAttr& value)
{
    // The rules of spaces the typing asks report where code is made.
    QuietReports quiet(run);
    if (const FunctionRec* f = designated_function(source)) {
        value = value_type(run, function_designator_type(run, const_cast<FunctionRec&>(*f)));
        return true;
    }
    const TypeAttr* type = node_type(&source);
    if (!type)
        return false;
    value = value_type(run, *type);
    return true;
}

bool is_address_type(const TypeAttr& type)
{
    int cls = type_attr_class(type);
    return cls == type_class::kPointer || cls == type_class::kArray || cls == type_class::kFunction;
}

// An address the program writes out: &x, an array, a function, a constant.
bool is_written_address(const ExprNode& source)
{
    AddrKind kind = source.operand->addrKind;
    return kind == addr_kind::kAddressOfName || kind == addr_kind::kAddressOfLocal || kind == addr_kind::kConstant;
}

// A function type's return type: the one its record keeps, or the rest of its chain.
void return_type_of(const TypeAttr& function, BaseTypeRec*& base, DerivNode*& derivation)
{
    const FunctionRec* f = function.derivation->function;
    bool kept = f && f->returnBase;
    base = kept ? f->returnBase : function.baseType;
    derivation = kept ? f->returnDerivation : function.derivation->next;
}

// Two function types differ in their return types, or in their parameters where both have a
// prototype (a function declared without one, or defined with an identifier list, takes its
// arguments as they come). Reports 8.
bool function_pointees_differ(CompileRun& run, const TypeAttr& a, const TypeAttr& b)
{
    BaseTypeRec* base_a = nullptr;
    BaseTypeRec* base_b = nullptr;
    DerivNode* rest_a = nullptr;
    DerivNode* rest_b = nullptr;
    return_type_of(a, base_a, rest_a);
    return_type_of(b, base_b, rest_b);
    if (!base_a || !base_b)
        return false;
    // The comparison reports the difference of the return types itself.
    if (types_differ(run, base_a, base_b, rest_a, rest_b, CompareMode::kExpression))
        return true;
    const FunctionRec* fa = a.derivation->function;
    const FunctionRec* fb = b.derivation->function;
    auto prototyped = [](const FunctionRec* f) {
        return f && f->prototype && !(f->params && f->params->style == param_list::kIdentifierList);
    };
    if (!prototyped(fa) || !prototyped(fb) || !params_differ(run, fa->params, fb->params))
        return false;
    op_warning(run, msg::kSuspiciousPointerConversion);
    return true;
}

int integer_to_pointer(CompileRun& run, const ExprNode& source, ConversionUse use)
{
    if (is_zero_constant(run, source))
        return 0;   // the null pointer constant
    if (use == ConversionUse::kArgument && !is_immediate(&source))
        return msg::kParameterMismatch;
    op_warning(run, msg::kNonportablePointer);
    return 0;
}

int address_to_integer(CompileRun& run, const TypeAttr& target, const TypeAttr& address, ConversionUse use)
{
    if (use == ConversionUse::kArgument)
        return msg::kParameterMismatch;
    OperandDesc to{};
    OperandDesc from{};
    operand_type_from(run, to, target);
    operand_type_from(run, from, address);
    if (from.size > to.size)
        return msg::kNonportablePointer;
    op_warning(run, msg::kIncompatiblePointerAssignment);
    return 0;
}

// Both pointers, the qualifiers of what they lead to left out: that is checked first.
int pointer_to_pointer(CompileRun& run, const TypeAttr& target, const ExprNode& source, const TypeAttr& value,
                       ConversionUse use)
{
    const TypeAttr* written = node_type(&source);
    if (written && (pointee_qualifiers(run, *written) & ~pointee_qualifiers(run, target)))
        op_warning(run, msg::kSuspiciousPointerConversion);
    TypeAttr t;
    TypeAttr s;
    {
        QuietReports quiet(run);
        t = pointee_unqualified(run, value_type(run, target));
        s = pointee_unqualified(run, value);
    }
    TypeAttr to = pointed_to_type(t);
    TypeAttr from = pointed_to_type(s);
    bool to_function = is_function_type(to);
    bool from_function = is_function_type(from);
    if (to_function != from_function) {
        // A function's address and an object's do not convert; (void *)0 is a null pointer.
        bool null_pointer = is_void_object(from) && is_zero_constant(run, source);
        if (!null_pointer)
            op_warning(run, msg::kSuspiciousPointerConversion);
        return 0;
    }
    if (to_function) {
        function_pointees_differ(run, to, from);
        return 0;
    }
    if (is_void_object(to) || is_void_object(from))
        return 0;
    // The comparison reports the difference itself, one of qualifiers further down too: through
    // a const int ** made of an int ** a const int's address could be stored into an int *.
    if (!types_differ(run, t.baseType, s.baseType, t.derivation, s.derivation, CompareMode::kPointee))
        return 0;
    return use == ConversionUse::kAssignment && !is_written_address(source) ? msg::kPointerAssignment : 0;
}

}  // namespace

bool is_zero_constant(CompileRun& run, const ExprNode& node)
{
    return is_immediate(&node) && operand_const_value(run, *node.operand) == 0.0;
}

bool is_void_object(const TypeAttr& type)
{
    return !type.derivation && is_void_type(type);
}

const FunctionRec* designated_function(const ExprNode& node)
{
    // A cast still pending on the node has made its value one of the cast's type.
    if (node.kind != expr_kind::kFunction || node.castType)
        return nullptr;
    const auto* ref = static_cast<const FuncRef*>(node.payload);
    if (!ref || ref->flags != 0)   // a call marks its reference: its result is no function
        return nullptr;
    return ref->function;
}

int pointer_conversion_check(CompileRun& run, const TypeAttr& target, const ExprNode& source, ConversionUse use)
{
    if (!source.operand)
        return 0;
    TypeAttr value{};
    bool typed = value_of(run, source, value);
    int target_class = type_attr_class(target);
    if (target_class == type_class::kPointer || target_class == type_class::kArray) {
        if (!typed || is_integer_operand(value))
            return integer_to_pointer(run, source, use);
        if (type_attr_class(value) == type_class::kPointer)
            return pointer_to_pointer(run, target, source, value, use);
        return 0;
    }
    if (typed && is_address_type(value)) {
        if (is_integer_operand(target))
            return address_to_integer(run, target, value, use);
        // A floating type takes no address at all.
        if (is_arithmetic_operand(target))
            return use == ConversionUse::kArgument ? msg::kParameterMismatch : msg::kRightValueType;
    }
    return 0;
}
