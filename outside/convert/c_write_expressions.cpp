// Writing expressions. Names of members become "this->" accesses or encoded globals, calls
// use encoded names with the object's address first, operators on objects are calls, and a
// reference is a pointer: used, it is dereferenced; bound, it takes an address. A value that a
// reference parameter binds but that has no address goes through a temporary of the function.
#include "c_types.h"
#include "c_writer.h"

namespace ecpp {
namespace {

// C's precedence levels, higher binding tighter.
constexpr int kComma = 1, kAssign = 2, kConditional = 3, kUnary = 15, kPostfix = 16;

// Levels run from 1 (comma) to 13 (* / %). Unary is 15 and postfix 16, and a cast is written at
// 14, just between.
int binary_level(const std::string& op)
{
    static const std::pair<const char*, int> levels[] = {
        {"||", 4}, {"&&", 5}, {"|", 6}, {"^", 7}, {"&", 8}, {"==", 9}, {"!=", 9},
        {"<", 10}, {">", 10}, {"<=", 10}, {">=", 10}, {"<<", 11}, {">>", 11},
        {"+", 12}, {"-", 12}, {"*", 13}, {"/", 13}, {"%", 13}, {",", kComma},
    };
    for (const auto& [text, level] : levels)
        if (op == text)
            return level;
    // Whatever the table lacks counts as an assignment. address_of relies on this too, so another
    // plain binary operator has to go into the table or it would be treated as one that stores
    // into its left operand.
    return kAssign;   // "=", "+=", ... "|="
}

// `outer` is the loosest level the surrounding place accepts bare. For (a + b) * c the left
// operand is asked for at 13, and since + is 12 it gets its parentheses back; at the default outer
// of 0 nothing is ever wrapped.
std::string grouped(const std::string& text, int level, int outer)
{
    return level < outer ? "(" + text + ")" : text;
}

bool is_reference(const TypePtr& type)
{
    return type && type->kind == TypeKind::Reference;
}

// The C form of `e` is a pointer where C++ has a reference: a reference variable, or a call
// answering one.
bool pointer_form(const Expr& e)
{
    switch (e.kind) {
    case ExprKind::Name:
    case ExprKind::Member:
        return e.variable && is_reference(e.variable->type);
    case ExprKind::Call:
    case ExprKind::Binary:
    case ExprKind::Unary:
        // An operator counts here only when it resolved to a function; a built-in one has no call
        // and yields a plain value. A constructor is left out whatever its result type says.
        return e.call && is_reference(e.call->result) && e.call->special != SpecialName::Constructor;
    default:
        return false;
    }
}

}  // namespace

// `e` as it stands in C; for a pointer form, the pointer.
std::string CWriter::value(const Expr& e, int outer)
{
    switch (e.kind) {
    case ExprKind::Name: return name_expr(e);
    case ExprKind::Bool: return e.text == "true" ? "1" : "0";
    case ExprKind::This: return "this";
    case ExprKind::Number:
    case ExprKind::Char:
    case ExprKind::String: return e.text;
    case ExprKind::Unary: return unary_expr(e, outer);
    case ExprKind::Binary: return binary_expr(e, outer);
    case ExprKind::Call: return call_expr(e);
    case ExprKind::Member: return member_expr(e);
    case ExprKind::Conditional:
        // The condition is asked for one level up, so a conditional inside it is wrapped. The last
        // branch accepts a conditional bare, so a ? b : c ? d : e stays as it is, while an
        // assignment there (2 < 3) is wrapped, because C's grammar would otherwise take the whole
        // conditional as its left side.
        return grouped(expr(*e.operands[0], kConditional + 1) + " ? " + expr(*e.operands[1], kComma + 1) +
                           " : " + expr(*e.operands[2], kConditional),
                       kConditional, outer);
    case ExprKind::Index:
        return expr(*e.operands[0], kPostfix) + "[" + expr(*e.operands[1]) + "]";
    case ExprKind::Cast:
    case ExprKind::Construct: {
        // A cast or construction without an operand, such as int(), becomes a cast of 0.
        std::string operand = e.operands.empty() ? "0" : expr(*e.operands.front(), kUnary);
        // At level 14 a cast stands bare as an operand of *, but is wrapped under a unary or
        // postfix operator: without that, (T*)p followed by ->x would apply the arrow to p first.
        return grouped("(" + c_type_name(unit_, *e.written_type) + ")" + operand, kUnary - 1, outer);
    }
    case ExprKind::SizeofType: return "sizeof(" + c_type_name(unit_, *e.written_type) + ")";
    case ExprKind::SizeofExpr: return "sizeof(" + expr(*e.operands.front()) + ")";
    }
    return e.text;
}

// `e` as a C++ value: a reference's pointer is dereferenced.
std::string CWriter::expr(const Expr& e, int outer)
{
    // For a reference r this gives *r, and (*r) where a postfix operator follows, since 15 < 16.
    if (pointer_form(e))
        return grouped("*" + value(e, kUnary), kUnary, outer);
    return value(e, outer);
}

// The address of what `e` names; a value without one is first stored in a temporary.
std::string CWriter::address_of(const Expr& e)
{
    // The pointer is already the address, so binding one reference to another passes it on
    // unchanged.
    if (pointer_form(e))
        return value(e, kUnary);
    if (e.kind == ExprKind::This)
        return "this";
    // The address of *p is p itself. An overloaded * has a call and must not be shortcut this way.
    if (e.kind == ExprKind::Unary && e.text == "*" && !e.call)
        return expr(*e.operands.front(), kUnary);
    // In C a conditional is not an lvalue, so & cannot be put in front of it; the address moves
    // into the branches, where either one may need a temporary.
    if (e.kind == ExprKind::Conditional)   // either branch's own address
        return "(" + expr(*e.operands[0], kConditional + 1) + " ? " + address_of(*e.operands[1]) +
               " : " + address_of(*e.operands[2]) + ")";
    // An assignment is no lvalue in C either. It is done first, and the comma then yields the
    // address of its left side, as in (a = b, &a).
    if (e.kind == ExprKind::Binary && !e.call && binary_level(e.text) == kAssign)
        return "(" + expr(e, kAssign) + ", " + address_of(*e.operands.front()) + ")";
    if (e.lvalue || e.kind == ExprKind::String)
        return "&" + expr(e, kUnary);
    TypePtr type = without_reference(e.type);
    // The type is copied because the tree's node must stay unchanged. Const has to go, as the
    // temporary is declared without a value at the function's opening brace and assigned only
    // here.
    auto plain = std::make_shared<Type>(*type);
    plain->is_const = false;
    // The number is taken before `e` is written, so temporaries made inside `e` get later numbers.
    // write_body resets the counter for each function and puts the collected declarations on the
    // "{" line. Binding 3 to a reference gives (temporary_1_ = 3, &temporary_1_).
    std::string name = "temporary_" + std::to_string(++temporaries_) + "_";
    pending_temporaries_ += " " + c_declaration(unit_, *plain, name) + ";";
    return "(" + name + " = " + expr(e, kAssign) + ", &" + name + ")";
}

// Initialisers and returned values go through here as well as call arguments. Asking at the
// assignment level wraps a comma expression, which would otherwise split into two arguments.
std::string CWriter::argument_for(const Type& param, const Expr& argument)
{
    if (param.kind == TypeKind::Reference)
        return address_of(argument);
    return expr(argument, kAssign);
}

std::string CWriter::call_text(const Function& function, const std::string& self,
                               const std::vector<const Expr*>& arguments)
{
    std::string list = self;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Arguments beyond the declared parameters, as for varargs, have no type to bind to and
        // are passed as values.
        std::string text = i < function.params.size() ? argument_for(*function.params[i]->type, *arguments[i])
                                                      : expr(*arguments[i], kAssign);
        list += (list.empty() ? "" : ", ") + text;
    }
    return function.encoded_name + "(" + list + ")";
}

std::string CWriter::name_expr(const Expr& e)
{
    // A bare member name means the current object's field. Locals and parameters have no encoded
    // name and keep their source text.
    const Variable* variable = e.variable;
    if (variable && variable->is_member && !variable->is_static)
        return "this->" + variable->name;
    if (variable && !variable->encoded_name.empty())
        return variable->encoded_name;
    return e.text;
}

// The object a member function is called on, as the pointer its `this` takes.
std::string CWriter::object_of_call(const Expr& callee)
{
    // A member function called by its bare name, from inside another member, works on the same
    // object.
    if (callee.kind != ExprKind::Member)
        return "this";
    const Expr& object = *callee.operands.front();
    return callee.arrow ? expr(object, kAssign) : address_of(object);
}

std::string CWriter::call_expr(const Expr& e)
{
    const Expr& callee = *e.operands.front();
    std::vector<const Expr*> arguments;
    for (std::size_t i = 1; i < e.operands.size(); ++i)
        arguments.push_back(e.operands[i].get());
    // Without a resolved function, as when calling through a function pointer, there are no
    // parameter types here, so every argument is passed as a value.
    if (!e.call) {
        std::string list;
        for (const Expr* argument : arguments)
            list += (list.empty() ? "" : ", ") + expr(*argument, kAssign);
        return expr(callee, kPostfix) + "(" + list + ")";
    }
    bool member = e.call->owner && !e.call->is_static;
    return call_text(*e.call, member ? object_of_call(callee) : "", arguments);
}

std::string CWriter::member_expr(const Expr& e)
{
    const Expr& object = *e.operands.front();
    // A static member is a C global, so the object before it is not written at all.
    if (e.variable && e.variable->is_static)
        return e.variable->encoded_name;
    if (e.arrow)
        return expr(object, kPostfix) + "->" + e.text;
    // For a reference r, r.x becomes r->x, the same as (*r).x.
    if (pointer_form(object))
        return value(object, kPostfix) + "->" + e.text;
    return expr(object, kPostfix) + "." + e.text;
}

std::string CWriter::binary_expr(const Expr& e, int outer)
{
    const Expr& left = *e.operands.front();
    const Expr& right = *e.operands.back();
    if (e.call) {
        // For a member operator the left operand becomes `this` and only the right one is an
        // argument; otherwise both are bound by the parameter types.
        bool member = e.call->owner && !e.call->is_static;
        if (member)
            return call_text(*e.call, address_of(left), {&right});
        return call_text(*e.call, "", {&left, &right});
    }
    int level = binary_level(e.text);
    // Assignments group from the right, so a = b = c needs no parentheses.
    if (level == kAssign)
        return grouped(expr(left, kUnary) + " " + e.text + " " + expr(right, kAssign), level, outer);
    std::string joint = e.text == "," ? ", " : " " + e.text + " ";
    // Asking the right side one level higher keeps the grouping: a - (b - c) asks for 13, gets 12
    // and is wrapped, while (a - b) - c comes out as a - b - c.
    return grouped(expr(left, level) + joint + expr(right, level + 1), level, outer);
}

std::string CWriter::unary_expr(const Expr& e, int outer)
{
    const Expr& operand = *e.operands.front();
    if (e.call) {
        bool member = e.call->owner && !e.call->is_static;
        return member ? call_text(*e.call, address_of(operand), {}) : call_text(*e.call, "", {&operand});
    }
    // The tree marks the postfix forms with a "post" prefix; dropping its four characters leaves
    // ++ or --.
    if (e.text == "post++" || e.text == "post--")
        return grouped(expr(operand, kPostfix) + e.text.substr(4), kPostfix, outer);
    std::string inner = expr(operand, kUnary);
    // Without the space, the two signs in - -x would be read as a decrement.
    bool glued = !inner.empty() && (inner.front() == e.text.back());   // "- -x", "& &x"
    return grouped(e.text + (glued ? " " : "") + inner, kUnary, outer);
}

}  // namespace ecpp
