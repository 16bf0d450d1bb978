// Function calls: the callee, the argument count against the prototype, each argument
// checked, converted and passed from the last to the first, the memory-space variant of the
// callee, and the call itself.
#include "expr/calls.h"

#include <string>
#include <vector>

#include "codegen/calls.h"
#include "codegen/operand_builders.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "diagnostics/declaration_messages.h"
#include "expr/expressions.h"
#include "expr/object_types.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/string_spaces.h"
#include "expr/type_helpers.h"
#include "model/default_spaces.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceCalleeWithoutType = 871;
constexpr long kPlaceArgumentType = 872;

// What a call needs of its callee.
struct Callee {
    FunctionRec* function = nullptr;
    TypeAttr returns{};          // the call's type; a void base for none
    OperandDesc operand{};       // the address immediate of a direct call, else the pointer
    bool direct = false;
};

struct CallBuild {
    ExprNode* callee = nullptr;
    Callee target;
    std::vector<SymbolRec*> parameters;   // the fixed parameters, first to last
    std::vector<ExprNode*> passed;        // the arguments passed, last first
    bool has_string = false;
    bool variant = false;                 // the callee was found as a space variant
};

void free_call(CompileRun& run, CallBuild& call)
{
    expr_free(run, call.callee);
    for (ExprNode*& node : call.passed)
        expr_free(run, node);
    call.passed.clear();
}

ExprNode* give_up(CompileRun& run, CallBuild& call, int number)
{
    if (number)
        op_error(run, number);
    free_call(run, call);
    return nullptr;
}

bool direct_callee(CompileRun& run, ExprNode* node, Callee& target)
{
    auto* ref = static_cast<FuncRef*>(node->payload);
    if (!ref || !ref->function)
        return false;
    FunctionRec& f = *ref->function;
    ref->flags = 1;
    if (f.interruptVector != -1)
        op_warning(run, msg::kInterruptCall);
    if (f.mode == 0 && run.parse.function.in_interrupt_function)
        op_warning(run, msg::kUserCallFromInterrupt);
    expr_resolve_type(run, node, false);
    target.function = &f;
    target.returns = TypeAttr{f.memSpace, 0, f.returnDistance, 0, 0, f.returnBase, f.returnDerivation};
    target.operand = *node->operand;
    // The name is called directly. A designator that stands for a pointer computed at run
    // time (a conditional whose arms are functions) is called through that pointer.
    target.direct = node->operand->addrKind == addr_kind::kAddressOfName && node->operand->name;
    return true;
}

// A call through a pointer to a function: the function type's record describes the call.
bool indirect_callee(CompileRun& run, ExprNode* node, Callee& target)
{
    const TypeAttr* type = node_type(node);
    if (!type && node->kind == expr_kind::kConstant) {   // "0xF()": a constant has no type record
        op_error(run, msg::kCallOfNonFunction);
        return false;
    }
    if (!type) {
        op_internal(run, kPlaceCalleeWithoutType);
        return false;
    }
    if (!expr_load(run, node))
        return false;
    // The function type is the callee's own or, for a pointer, the pointed-to one.
    int pointer_distance = distance::kNear;
    TypeAttr called = pointed_to_type(*node_type(node), &pointer_distance);
    const DerivNode* d = called.derivation;
    if (!d || d->kind != deriv_kind::kFunction || !d->function) {
        op_error(run, msg::kCallOfNonFunction);
        return false;
    }
    // The function type's record may not know its return type: the rest of the pointer's
    // type gives it. The record stays as it is, since the type's owner frees it.
    FunctionRec& f = *d->function;
    target.returns = f.returnBase ? TypeAttr{space::kNone, 0, pointer_distance, 0, 0, f.returnBase, f.returnDerivation}
                                  : TypeAttr{space::kNone, 0, pointer_distance, 0, 0, called.baseType, d->next};
    target.function = &f;
    target.operand = *node->operand;   // its name stays the node's, which outlives the call
    return true;
}

// A call's value must be an object: a structure or union result needs its completed type.
// The tag's name when it has none yet, else null.
const char* incomplete_result_tag(CompileRun& run, const TypeAttr& returns)
{
    if (!is_incomplete_struct_or_union(run, returns))
        return nullptr;
    const auto* tag = static_cast<const TagInfo*>(type_attr_resolve(returns).baseType->detail);
    return tag && tag->name ? tag->name : "";
}

// The fixed parameters in declaration order (the list holds the last one first).
std::vector<SymbolRec*> fixed_parameters(const FunctionRec& f)
{
    std::vector<SymbolRec*> list;
    if (f.params)
        for (SymbolRec* p = f.params->first; p; p = p->next)
            list.insert(list.begin(), p);
    return list;
}

// 0 when the count suits the prototype, else the message. A function defined with an
// identifier list has no prototype: a call with another number of arguments is undefined only
// when it runs, unless a prototype declares the function too.
int count_message(const FunctionRec& f, std::size_t arguments, std::size_t fixed)
{
    const ParamList* list = f.params;
    if (f.prototype == 0)
        return 0;
    if (list && list->style == param_list::kIdentifierList && !f.listPrototyped)
        return 0;
    if (arguments > 0 && !list)
        return msg::kTooManyArguments;
    if (!list)
        return 0;
    bool variadic = list->form == param_list::kVariadicForm;
    if (!variadic && arguments > fixed)
        return msg::kTooManyArguments;
    return arguments < fixed ? msg::kTooFewParameters : 0;
}

// The default argument promotions: the type an arithmetic argument is passed as where no
// parameter type applies (a call without prototype, the "..." part of a call). Chars and
// bit-field values become int (chars stay chars when the unit has the integral promotions
// off), a float becomes a double. False for the types that pass as they are (pointers,
// structures), which have no such type.
bool promoted_argument_type(CompileRun& run, OperandType code, TypeAttr& type)
{
    namespace ot = operand_type;
    int base = base_code::kInt, modifier = size_modifier::kPlain, sign = signedness::kSigned;
    switch (code) {
    case ot::kSignedChar: case ot::kUnsignedChar:
        if (!run.codegen.ansi_promotion) {
            base = base_code::kChar;
            sign = code == ot::kSignedChar ? signedness::kSigned : signedness::kUnsigned;
        }
        break;
    case ot::kSignedField: case ot::kInt: break;
    case ot::kUnsignedField: case ot::kUnsignedInt: sign = signedness::kUnsigned; break;
    case ot::kLong: modifier = size_modifier::kLong; break;
    case ot::kUnsignedLong: modifier = size_modifier::kLong; sign = signedness::kUnsigned; break;
    case ot::kFloat: case ot::kDouble: base = base_code::kDouble; break;
    default: return false;
    }
    type = TypeAttr{};
    type.typeClass = type_class::kBasic;
    type.baseType = shared_basic_type(run, base, modifier, sign);
    type.size = type_size(run, type);
    return true;
}

// The argument converted to the parameter's type by the generator.
void convert_argument(CompileRun& run, ExprNode& argument, TypeAttr type)
{
    type.size = type_size(run, type);
    OperandDesc target{};
    operand_type_from(run, target, type);
    OperandDesc converted = gen_cast_op(run, argument.operand, &target);
    replace_operand(run, argument, converted, nullptr);
}

// An argument that no parameter type converts takes its default argument promotion.
void promote_argument(CompileRun& run, ExprNode& argument)
{
    TypeAttr type{};
    if (promoted_argument_type(run, argument.operand->typeCode, type))
        convert_argument(run, argument, type);
}

// One argument of a checked parameter of `list`; 0 when accepted, else the message (-1:
// internal). For a callee found as a space variant the parameter points where the argument
// points. A parameter record without type takes the argument's promoted type.
int check_and_convert(CompileRun& run, ExprNode& argument, const ParamList& list, const SymbolRec* parameter,
                      bool variant)
{
    if (!parameter || !parameter->baseType) {
        TypeAttr promoted{};
        if (!promoted_argument_type(run, argument.operand->typeCode, promoted)) {
            op_internal(run, kPlaceArgumentType);
            return -1;
        }
        convert_argument(run, argument, promoted);
        return 0;
    }
    TypeAttr type = type_attr_resolve(symbol_type_attr(*parameter));
    argument_string_space(run, type, argument, variant);
    if (!argument_compatible(run, type, &argument))
        return msg::kParameterMismatch;
    convert_argument(run, argument, type);
    if (parameter_comes_as_double(list, *parameter))
        promote_argument(run, argument);
    return 0;
}

// A structure or union value whose type is still incomplete: it has no size to be passed in,
// whatever the parameter (a prototype may name such a type).
bool is_incomplete_structure(const OperandDesc& d)
{
    return d.typeCode == operand_type::kStruct && d.size <= 0;
}

// Evaluates, checks, converts and passes the argument at `position`; 0 or the message.
int pass_argument(CompileRun& run, CallBuild& call, CallContext& ctx, TreeNode* tree, std::size_t position,
                  bool checked, const CallArgumentEval& eval)
{
    ExprNode* argument = eval(tree);
    if (!argument || !argument->operand || !expr_load(run, argument)) {
        expr_free(run, argument);
        return 0;
    }
    call.passed.push_back(argument);
    if (is_string_literal(argument))
        call.has_string = true;
    if (is_incomplete_structure(*argument->operand))
        return msg::kZeroParameterSize;
    if (checked && position < call.parameters.size()) {
        if (int refused = check_and_convert(run, *argument, *call.target.function->params,
                                            call.parameters[position], call.variant))
            return refused;
    } else if (argument->operand->typeCode == operand_type::kVoid) {
        // Passed in its own type, which needs a size: a void value has none.
        return msg::kZeroParameterSize;
    } else {
        promote_argument(run, *argument);
    }
    if (argument->operand->addrKind == addr_kind::kBitVariable) {
        op_error(run, msg::kBitArgument);
        return 0;
    }
    gen_pass_argument(run, ctx, argument->operand);
    return 0;
}

// The result descriptor the call fills: the call's type; a pointer reaches the space it
// points into, like any other pointer value.
OperandDesc result_template(CompileRun& run, const Callee& target)
{
    OperandDesc result{};
    if (!target.returns.baseType) {
        operand_of_type(result, operand_type::kVoid);
        result.size = 0;
    } else {
        TypeAttr type = target.returns;
        type.size = type_size(run, type);
        operand_value_from(run, result, type);
    }
    result.addrKind = addr_kind::kCallResult;
    return result;
}

// The callee node becomes the call's value, typed by the call's type.
ExprNode* call_value(CompileRun& run, CallBuild& call, const OperandDesc& result)
{
    ExprNode* value = expr_to_value(run, std::exchange(call.callee, nullptr), nullptr);
    if (!value)
        return nullptr;
    if (value->operand->name != result.name && value->operand->name)
        tracked_free(run, value->operand->name);
    *value->operand = result;
    TypeAttr& t = *value->type;
    t = call.target.returns;
    if (!t.baseType)
        t.baseType = shared_basic_type(run, base_code::kVoid, size_modifier::kPlain, signedness::kSigned);
    t.size = type_size(run, t);
    t.typeClass = type_class_of(run, t);
    return value;
}

struct VariantLetters {
    std::string text;
    std::vector<std::size_t> argument_of_letter;   // the index into the arguments (last first)
};

VariantLetters variant_letters(std::span<ExprNode* const> arguments)
{
    VariantLetters letters;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (operand_is_pointer(*arguments[i]->operand)) {
            letters.text += space_letter(operand_space_to_space(arguments[i]->operand->space));
            letters.argument_of_letter.push_back(i);
        }
    return letters;
}

// The string constants among the arguments are moved to the spaces their parameters point
// into, and their letters follow; false when no string could be paired with a parameter.
bool strings_to_parameter_spaces(CompileRun& run, const FunctionRec& f, std::span<ExprNode* const> arguments,
                                 VariantLetters& letters)
{
    std::vector<SymbolRec*> parameters = fixed_parameters(f);
    bool moved = false;
    for (std::size_t l = 0; l < letters.text.size(); ++l) {
        std::size_t index = letters.argument_of_letter[l];
        ExprNode& argument = *arguments[index];
        std::size_t position = arguments.size() - 1 - index;
        if (!is_string_literal(&argument) || position >= parameters.size())
            continue;
        int wanted = pointee_space(run, type_attr_resolve(symbol_type_attr(*parameters[position])));
        string_constant_set_space(run, wanted, argument);
        letters.text[l] = space_letter(wanted);
        moved = true;
    }
    return moved;
}

// The call goes to the variant `found`: its designator replaces the callee's.
int redirect_to_variant(CompileRun& run, ExprNode* callee, FuncRef* found, OperandDesc& callee_operand)
{
    OperandDesc* rebuilt = function_operand(run, *found->function);
    if (!rebuilt) {
        free_func_ref(run, found);
        return 0;
    }
    found->flags = 1;
    note_function_reference(run, *found->function);
    auto* old = static_cast<FuncRef*>(callee->payload);
    free_func_ref(run, old);
    callee->payload = found;
    operand_free(run, callee->operand);
    callee->operand = rebuilt;
    callee_operand = *rebuilt;
    return 1;
}

}  // namespace

ExprNode* expr_call(CompileRun& run, ExprNode* callee, std::span<TreeNode* const> arguments,
                    const CallArgumentEval& eval)
{
    CallBuild call;
    call.callee = callee;
    if (!callee || !callee->operand)
        return give_up(run, call, 0);
    bool known = callee->kind == expr_kind::kFunction ? direct_callee(run, callee, call.target)
                                                      : indirect_callee(run, callee, call.target);
    if (!known)
        return give_up(run, call, 0);
    const FunctionRec& f = *call.target.function;
    call.parameters = fixed_parameters(f);
    if (call.target.direct)
        if (const auto* ref = static_cast<const FuncRef*>(callee->payload))
            call.variant = ref->variant != 0;
    if (int refused = count_message(f, arguments.size(), call.parameters.size()))
        return give_up(run, call, refused);
    if (const char* tag = incomplete_result_tag(run, call.target.returns)) {
        op_error(run, msg::kUndefinedStructUnion, MessageArgs(tag));
        return give_up(run, call, 0);
    }
    // A "..." prototype checks and converts its fixed parameters; the rest are promoted.
    bool checked = f.prototype != 0 && f.params;
    OperandDesc result = result_template(run, call.target);
    if (!call.target.direct)
        call.target.operand = gen_callee_out_of_result_registers(run, call.target.operand);
    CallContext ctx = gen_push_live_regs(run, result);
    if (!call.target.direct)
        mark_register(run, call.target.operand);   // the pointer to call outlives the arguments
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::size_t position = arguments.size() - 1 - i;
        if (int refused = pass_argument(run, call, ctx, arguments[i], position, checked, eval))
            return give_up(run, call, refused > 0 ? refused : 0);
    }
    if (call.target.direct &&
        !call_select_space_variant(run, call.callee, call.passed, call.has_string, call.target.operand))
        return give_up(run, call, 0);
    OperandDesc callee_operand = call.target.operand;
    if (callee_operand.addrKind == addr_kind::kAddressOfName && !callee_operand.name)
        callee_operand.addrKind = addr_kind::kCode;
    OperandDesc placed = gen_func_call(run, ctx, callee_operand, result);
    ExprNode* value = call_value(run, call, placed);
    free_call(run, call);
    return value;
}

int call_select_space_variant(CompileRun& run, ExprNode* callee, std::span<ExprNode* const> arguments,
                              bool has_string_argument, OperandDesc& callee_operand)
{
    auto* ref = static_cast<FuncRef*>(callee->payload);
    if (!ref || !ref->variant || !ref->function || !ref->function->params)
        return 1;
    // One letter per pointer argument, the last argument's first; the string grows with the
    // arguments, however many parameters the function declares.
    VariantLetters letters = variant_letters(arguments);
    std::string base = ref->lookupName ? ref->lookupName : ref->function->name;
    FuncRef* found = find_function(run, base + "??" + letters.text, 0, 1);
    if ((!found || !found->function) && has_string_argument) {
        free_func_ref(run, found);
        found = nullptr;
        // A string constant can be stored where the variant wants it: each takes the space
        // its parameter points into, and the name is looked up again.
        if (strings_to_parameter_spaces(run, *ref->function, arguments, letters))
            found = find_function(run, base + "??" + letters.text, 0, 1);
    }
    if (!found || !found->function) {
        free_func_ref(run, found);
        note_function_reference(run, *ref->function);
        return 1;
    }
    return redirect_to_variant(run, callee, found, callee_operand);
}

int param_lists_match(CompileRun& run, const FunctionRec& first, const FunctionRec& second)
{
    if (!first.params && !second.params)
        return 1;
    if (!first.params || !second.params || first.params->count != second.params->count)
        return 0;
    const SymbolRec* a = first.params->first;
    const SymbolRec* b = second.params->first;
    for (; a && b; a = a->next, b = b->next) {
        ExprNode wrapped{};
        wrapped.kind = expr_kind::kVariable;
        TypeAttr type = symbol_type_attr(*b);
        OperandDesc operand{};
        operand_type_from(run, operand, type);
        wrapped.type = &type;
        wrapped.operand = &operand;
        if (!argument_compatible(run, symbol_type_attr(*a), &wrapped))
            return 0;
    }
    return !a && !b;
}

char space_letter(int mem_space)
{
    switch (mem_space) {
    case space::kDataDirect: case space::kData: case space::kDataBit: return 'D';
    case space::kXdata: return 'X';
    case space::kCode: return 'C';
    default: return ' ';
    }
}

bool operand_is_pointer(const OperandDesc& d)
{
    return d.typeCode == operand_type::kNearPointer || d.typeCode == operand_type::kFarPointer;
}

bool operand_types_match(OperandType a, OperandType b)
{
    if (a == b)
        return true;
    auto pair = [](OperandType t) { return t >= operand_type::kSignedField && t <= operand_type::kUnsignedLong ? (t - 1) / 2 : -1; };
    return pair(a) >= 0 && pair(a) == pair(b);
}

void argument_string_space(CompileRun& run, TypeAttr& parameter, ExprNode& argument, bool apply)
{
    int cls = type_attr_class(parameter);
    if ((cls != type_class::kPointer && cls != type_class::kArray) || !parameter.derivation ||
        parameter.derivation->next || !argument.operand)
        return;
    TypeAttr base = parameter;
    base.derivation = nullptr;
    const LiteralValue* string = is_string_literal(&argument) ? node_literal(argument) : nullptr;
    if (string && is_string_element_type(base, string->string && string->string->wide)) {
        parameter.memSpace = string_argument_space(run, parameter.memSpace);
        string_constant_set_space(run, parameter.memSpace, argument);
        return;
    }
    bool typedef_with_derivation = parameter.baseType && parameter.baseType->kind == base_kind::kComplex &&
                                   parameter.baseType->code == complex_code::kTypedefName;
    if (apply && !typedef_with_derivation && argument.operand->space != operand_space::kNone)
        parameter.memSpace = operand_space_to_space(argument.operand->space);
}
