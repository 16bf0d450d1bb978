// Typing expressions and resolving calls. A name nobody declared is copied as it stands, with
// a type that fits anywhere: it is a macro of the C headers the C compiler will see.
#include <set>

#include "checker_state.h"

namespace ecpp {
namespace {

// Gives expression nodes their type and lvalue flag, and ties names to variables and calls to
// functions. check_expr dispatches on the node's kind, and the handlers type the operands first,
// since a parent's type and the arguments for overload resolution are built from theirs. Calls,
// constructors and operators gather candidates by name and pass them to resolve_call. Lookups read
// the open scopes, the current function and its class, so these must be in place before an
// expression is checked. A failed resolution is logged and leaves the Unknown type, so checking
// goes on.
TypePtr number_type(const std::string& text)
{
    // Hex has to be ruled out before looking for an exponent: in 0x1E the E is a digit, and the
    // number would otherwise be typed as a double.
    bool hex = text.size() > 1 && (text[1] == 'x' || text[1] == 'X');
    bool floating = !hex && text.find_first_of(".eE") != std::string::npos;
    if (floating)
        return make_type(text.back() == 'f' || text.back() == 'F' ? TypeKind::Float : TypeKind::Double);
    auto type = std::make_shared<Type>();
    type->kind = TypeKind::Int;
    for (char c : text) {
        // Each L moves the type one step up: 7L goes from Int to Long, and 7LL goes on from Long
        // to LongLong. The U may stand before or after, as it only touches the sign.
        if (c == 'l' || c == 'L')
            type->kind = type->kind == TypeKind::Long ? TypeKind::LongLong : TypeKind::Long;
        if (c == 'u' || c == 'U')
            type->sign = Sign::Unsigned;
    }
    return type;
}

// Uses the position in TypeKind as the width, so the order of that enum's arithmetic kinds
// matters: reordering them changes the results of arithmetic_result.
int rank(TypeKind kind)
{
    return static_cast<int>(kind);
}

// C's usual arithmetic conversions, close enough to pick an overload by.
TypePtr arithmetic_result(const TypePtr& a, const TypePtr& b)
{
    // On equal rank the left operand's type is taken.
    TypePtr wider = rank(a->kind) >= rank(b->kind) ? a : b;
    // Integer promotion: two operands ranked below Int give Int, and so does an enum, wherever it
    // stands in TypeKind.
    if (rank(wider->kind) < rank(TypeKind::Int) || wider->kind == TypeKind::Enum)
        return make_type(TypeKind::Int);
    return adjusted_parameter(wider);
}

// Holds the operators whose result is an int, which is why && and || are among them. check_binary
// also relies on it to keep <=, >=, == and != from passing as assignments, since they too end in
// '='.
bool is_comparison(const std::string& op)
{
    return op == "==" || op == "!=" || op == "<" || op == ">" || op == "<=" || op == ">=" ||
           op == "&&" || op == "||";
}

// One candidate per function: a declaration and the definition of one function are the same
// candidate, not two that make every call ambiguous.
std::vector<const Function*> distinct_functions(const std::vector<Function*>& declared)
{
    std::vector<const Function*> distinct;
    std::set<std::string> seen;
    // The first declaration met stands for the function, and the order is kept. The encoded names
    // must be filled in by now, or overloads that still share one value would collapse into a
    // single candidate.
    for (const Function* function : declared)
        if (seen.insert(function->encoded_name).second)
            distinct.push_back(function);
    return distinct;
}

}  // namespace

// Types the arguments on the way, so callers need not check them beforehand. check_call passes 1
// for `from`, because operand 0 is the callee; constructor arguments start at 0.
std::vector<ArgumentInfo> Checker::argument_infos(const std::vector<ExprPtr>& args, std::size_t from)
{
    std::vector<ArgumentInfo> infos;
    for (std::size_t i = from; i < args.size(); ++i) {
        check_expr(*args[i]);
        // The last flag goes by spelling: only the literal "0" sets it, while 0L or 0x0 does not.
        infos.push_back({args[i]->type, args[i]->lvalue,
                         args[i]->kind == ExprKind::Number && args[i]->text == "0"});
    }
    return infos;
}

// Resolves and reports in one step. The result can be null, so callers test it before they read
// the function's result type.
const Function* Checker::choose(const std::vector<const Function*>& candidates,
                                const std::vector<ArgumentInfo>& arguments,
                                const std::string& name, Place place, bool object_const)
{
    ResolvedCall call = resolve_call(candidates, arguments, object_const);
    if (call.outcome == Resolution::Ambiguous)
        log_.report(Msg::kAmbiguousCall, place, name);
    else if (call.outcome == Resolution::NoMatch)
        log_.report(Msg::kNoMatchingFunction, place, name);
    return call.function;
}

std::vector<const Function*> Checker::methods_named(const ClassDecl& decl, const std::string& name,
                                                    SpecialName special) const
{
    std::vector<const Function*> found;
    // Ordinary methods and operators are matched by name as well as by kind, an operator under its
    // bare symbol such as "+". For the other special kinds the kind alone decides and `name` is
    // ignored.
    for (const Function* method : decl.methods)
        if (method->special == special && (special != SpecialName::None && special != SpecialName::Operator
                                               ? true : method->name == name))
            found.push_back(method);
    return found;
}

// The pointer returned is owned by the class declaration; null means the class has no such field.
const Variable* Checker::find_field(const ClassDecl& decl, const std::string& name) const
{
    for (const auto& field : decl.fields)
        if (field->name == name)
            return field.get();
    return nullptr;
}

const Function* Checker::constructor_for(const ClassDecl& decl, std::vector<ExprPtr>& arguments,
                                         Place place)
{
    // The arguments must be typed before the choice, as overloads are picked by their types.
    std::vector<ArgumentInfo> infos = argument_infos(arguments, 0);
    return choose(methods_named(decl, decl.name, SpecialName::Constructor), infos, decl.name, place);
}

// Looks a plain name up from the inside out: open blocks, fields of the current class, globals,
// enum constants. The first hit ends the search, so the order of these steps is what makes inner
// names hide outer ones.
void Checker::check_name(Expr& expr)
{
    // A qualified name is looked up in its class alone and never falls back to locals or globals.
    if (expr.qualified) {
        auto hit = unit_.class_names.find(expr.scope);
        const Variable* field = hit == unit_.class_names.end() ? nullptr : find_field(*hit->second, expr.text);
        // A method's name is a valid member although there is no variable for it: it draws no
        // message, but its type stays Unknown.
        if (hit == unit_.class_names.end())
            log_.report(Msg::kNotAClass, expr.place, expr.scope);
        else if (!field && methods_named(*hit->second, expr.text, SpecialName::None).empty())
            log_.report(Msg::kNotAMember, expr.place, expr.text, expr.scope);
        expr.variable = field;
        expr.type = field ? field->type : make_type(TypeKind::Unknown);
        expr.lvalue = field != nullptr;
        return;
    }
    // Runs from the innermost block outwards, so a local hides one of the same name in an
    // enclosing block.
    for (std::size_t i = scopes_.size(); i-- > 0;) {
        auto hit = scopes_[i].names.find(expr.text);
        if (hit != scopes_[i].names.end()) {
            expr.variable = hit->second;
            expr.type = hit->second->type;
            expr.lvalue = true;
            return;
        }
    }
    // Outside a member function there is no owner, and the search goes straight to the globals.
    const Variable* field = function_ && function_->owner ? find_field(*function_->owner, expr.text) : nullptr;
    auto global = unit_.global_names.find(expr.text);
    const Variable* variable = field ? field : global != unit_.global_names.end() ? global->second : nullptr;
    if (variable) {
        expr.variable = variable;
        expr.type = variable->type;
        expr.lvalue = true;
        // Inside a const method the object is const, so its fields are too. Static fields belong
        // to no object and keep their declared type.
        if (field && function_->is_const && !field->is_static)
            expr.type = with_const(field->type, true);
        return;
    }
    auto constant = unit_.enum_constants.find(expr.text);
    expr.type = constant != unit_.enum_constants.end() ? make_type(TypeKind::Int)
                                                       : make_type(TypeKind::Unknown);
    // Reached only when no lookup found the name, so an enum constant is not marked as copied.
    expr.copied = constant == unit_.enum_constants.end();
}

// Collects candidates according to the form of the callee, types the arguments, then picks one.
// Operand 0 is the callee and the rest are the arguments. An empty candidate list does not mean an
// error: it leads to the function pointer and macro case.
void Checker::check_call(Expr& expr)
{
    Expr& callee = *expr.operands.front();
    std::vector<const Function*> candidates;
    std::string name = callee.text;
    bool object_const = false;
    if (callee.kind == ExprKind::Member) {
        // Only the object is checked here, not the member node itself: check_member looks for
        // fields and would report a method's name as no member.
        check_expr(*callee.operands.front());
        TypePtr object = without_reference(callee.operands.front()->type);
        if (callee.arrow && object->kind == TypeKind::Pointer)
            object = object->target;
        const ClassDecl* decl = class_of(*object);
        if (decl) {
            candidates = methods_named(*decl, callee.text, SpecialName::None);
            // For p->f() this is the constness of what p points to, not of p.
            object_const = object->is_const;
            if (candidates.empty())
                log_.report(Msg::kNotAMember, callee.place, callee.text, decl->name);
        }
    } else if (callee.kind == ExprKind::Name && callee.qualified) {
        auto hit = unit_.class_names.find(callee.scope);
        if (hit != unit_.class_names.end())
            candidates = methods_named(*hit->second, callee.text, SpecialName::None);
        // The name may still be a static field holding a function pointer; check_name then gives
        // it a type, or reports it when it is no member at all.
        if (candidates.empty())
            check_name(callee);
    } else if (callee.kind == ExprKind::Name) {
        // A local variable hides both methods and free functions of its name. The candidates then
        // stay empty, and the call goes through the variable's own type.
        bool local = false;
        for (const BlockScope& scope : scopes_)
            local = local || scope.names.count(callee.text);
        if (!local && function_ && function_->owner) {
            // An unqualified call in a member function is made on the current object, so it takes
            // over the constness of the method around it.
            candidates = methods_named(*function_->owner, callee.text, SpecialName::None);
            object_const = function_->is_const;
        }
        auto free = unit_.free_functions.find(callee.text);
        // Free functions count only when the class has no method of that name. Overloads of the
        // two are not mixed, as in C++, where the class scope hides the outer one.
        if (!local && candidates.empty() && free != unit_.free_functions.end())
            candidates = distinct_functions(free->second);
        if (candidates.empty())
            check_name(callee);
    } else {
        check_expr(callee);
    }
    // Has to come before the early return below, or the arguments of a macro call would never be
    // typed or resolved.
    std::vector<ArgumentInfo> infos = argument_infos(expr.operands, 1);
    if (candidates.empty()) {
        // A function pointer, or a function nobody declared (a macro): its result is unknown.
        TypePtr type = without_reference(callee.type ? callee.type : make_type(TypeKind::Unknown));
        // Two steps lead to the result: a pointer's target is the function type, and a function
        // type's target is what it returns.
        if (type->kind == TypeKind::Pointer && type->target->kind == TypeKind::Function)
            type = type->target;
        expr.type = type->kind == TypeKind::Function ? type->target : make_type(TypeKind::Unknown);
        return;
    }
    expr.call = choose(candidates, infos, name, callee.place, object_const);
    // A static method has no object, so it may be called from a const one.
    if (expr.call && object_const && !expr.call->is_const && !expr.call->is_static)
        log_.report(Msg::kConstCall, callee.place, name);
    expr.type = expr.call ? expr.call->result : make_type(TypeKind::Unknown);
    // Only a function that returns a reference yields something that can be assigned to.
    expr.lvalue = expr.type->kind == TypeKind::Reference;
}

void Checker::check_member(Expr& expr)
{
    check_expr(*expr.operands.front());
    TypePtr object = without_reference(expr.operands.front()->type);
    if (expr.arrow && is_pointer_like(*object))
        object = object->target;
    const ClassDecl* decl = class_of(*object);
    // Set first, so that the early returns below still leave a type for the parent expression to
    // read.
    expr.type = make_type(TypeKind::Unknown);
    if (!decl)
        return;
    const Variable* field = find_field(*decl, expr.text);
    if (!field) {
        log_.report(Msg::kNotAMember, expr.place, expr.text, decl->name);
        return;
    }
    expr.variable = field;
    expr.lvalue = true;
    // A field reached through a const object becomes const with it, except a static one, which is
    // not part of the object.
    expr.type = object->is_const && !field->is_static ? with_const(field->type, true) : field->type;
}

// An operator on a class object: a member operator of the left operand's class or a free
// operator function. False when the operands are no class objects.
bool Checker::check_operator_call(Expr& expr)
{
    // Reads the operands' types, so check_binary has to type them before it calls this.
    const ClassDecl* left = class_of(*without_reference(expr.operands.front()->type));
    const ClassDecl* right = expr.operands.size() > 1
                                 ? class_of(*without_reference(expr.operands.back()->type)) : nullptr;
    if ((!left && !right) || !operator_code(expr.text))
        return false;
    std::vector<ArgumentInfo> all;
    for (const ExprPtr& operand : expr.operands)
        all.push_back({operand->type, operand->lvalue, false});
    std::vector<const Function*> candidates;
    std::vector<const Function*> members = left ? methods_named(*left, expr.text, SpecialName::Operator)
                                                : std::vector<const Function*>{};
    std::vector<const Function*> member_matches;
    // A member operator gets the left operand as its object, a free one as its first argument. For
    // a + b the members are matched against [b] and the free functions against [a, b].
    std::vector<ArgumentInfo> rest(all.begin() + 1, all.end());
    ResolvedCall by_member = resolve_call(members, rest, without_reference(all.front().type)->is_const);
    auto free = unit_.free_functions.end();
    for (auto it = unit_.free_functions.begin(); it != unit_.free_functions.end(); ++it)
        if (it->first == expr.text)
            free = it;
    std::vector<const Function*> frees;
    if (free != unit_.free_functions.end())
        for (const Function* f : distinct_functions(free->second))
            if (f->special == SpecialName::Operator)
                frees.push_back(f);
    ResolvedCall by_free = resolve_call(frees, all);
    // Returns without setting a type, and check_binary then fills in that of the left operand.
    // Both sides must be the same class, and one declared operator= is enough to send the
    // assignment through resolution instead.
    if (members.empty() && frees.empty() && expr.text == "=" && left == right)
        return true;   // assigning a whole object, as C assigns structs
    const std::string name = "operator" + expr.text;
    // The two sides are resolved separately and not ranked against each other, so a match on both
    // is reported as ambiguous.
    if (by_member.outcome == Resolution::Chosen && by_free.outcome == Resolution::Chosen)
        log_.report(Msg::kAmbiguousCall, expr.place, name);
    else if (by_member.outcome == Resolution::Chosen || by_free.outcome == Resolution::Chosen)
        expr.call = by_member.function ? by_member.function : by_free.function;
    else if (by_member.outcome == Resolution::Ambiguous || by_free.outcome == Resolution::Ambiguous)
        log_.report(Msg::kAmbiguousCall, expr.place, name);
    else
        log_.report(Msg::kNoMatchingFunction, expr.place, name);
    // Even after a failed resolution the answer is true, so check_binary does not go on to apply
    // the built-in rules to a class object.
    expr.type = expr.call ? expr.call->result : make_type(TypeKind::Unknown);
    expr.lvalue = expr.type->kind == TypeKind::Reference;
    return true;
}

void Checker::check_binary(Expr& expr)
{
    for (ExprPtr& operand : expr.operands)
        check_expr(*operand);
    if (check_operator_call(expr)) {
        // No type was set, which is the plain assignment of a whole object.
        if (!expr.type)
            expr.type = expr.operands.front()->type;
        return;
    }
    TypePtr left = without_reference(expr.operands.front()->type);
    TypePtr right = without_reference(expr.operands.back()->type);
    const std::string& op = expr.text;
    if (op == "," ) {
        expr.type = right;
    } else if (op.back() == '=' && !is_comparison(op)) {
        // Plain and compound assignments such as = and += and <<= end up here, with the left
        // operand as the result.
        expr.type = left;
        expr.lvalue = true;
    } else if (is_comparison(op)) {
        expr.type = make_type(TypeKind::Int);
    } else if (left->kind == TypeKind::Unknown || right->kind == TypeKind::Unknown) {
        // Tested before the pointer and arithmetic rules, so an operand of unknown type, such as a
        // macro, does not lead to a guessed result.
        expr.type = make_type(TypeKind::Unknown);
    } else if (is_pointer_like(*left) && is_pointer_like(*right)) {
        expr.type = make_type(TypeKind::Int);   // the difference of two pointers
    } else if (is_pointer_like(*left) || is_pointer_like(*right)) {
        // Both p + 1 and 1 + p take their type from the pointer side.
        expr.type = adjusted_parameter(is_pointer_like(*left) ? left : right);
    } else {
        expr.type = arithmetic_result(left, right);
    }
}

void Checker::check_unary(Expr& expr)
{
    Expr& operand = *expr.operands.front();
    check_expr(operand);
    TypePtr type = without_reference(operand.type);
    const std::string& op = expr.text;
    if (op == "*") {
        // Dereferencing something that is no pointer gives Unknown and no message, as the operand
        // may be a macro.
        expr.type = is_pointer_like(*type) ? type->target : make_type(TypeKind::Unknown);
        expr.lvalue = true;
    } else if (op == "&") {
        expr.type = make_derived(TypeKind::Pointer, type);
    } else if (op == "!") {
        expr.type = make_type(TypeKind::Int);
    } else if (class_of(*type) && (op == "-" || op == "+")) {
        // Only member operators are considered here. The list holds unary and binary forms alike,
        // since both have the same name; the empty argument list is what selects the unary one.
        std::vector<const Function*> members = methods_named(*class_of(*type), op, SpecialName::Operator);
        expr.call = choose(members, {}, "operator" + op, expr.place, type->is_const);
        expr.type = expr.call ? expr.call->result : make_type(TypeKind::Unknown);
    } else {
        expr.type = type;
    }
}

void Checker::check_expr(Expr& expr)
{
    // Callers read expr.type right after this returns without testing it for null, so a new case
    // has to set it on every path.
    switch (expr.kind) {
    case ExprKind::Name: check_name(expr); return;
    case ExprKind::Number: expr.type = number_type(expr.text); return;
    case ExprKind::Char: expr.type = make_type(TypeKind::Char); return;
    case ExprKind::String:
        expr.type = make_derived(TypeKind::Pointer, make_type(TypeKind::Char));
        return;
    case ExprKind::Bool: expr.type = make_type(TypeKind::Bool); return;
    case ExprKind::This: {
        TypePtr self = function_ && function_->owner ? make_class_type(function_->owner->name)
                                                     : make_type(TypeKind::Unknown);
        // In a const method this points to a const object, which is how this->x comes out const in
        // check_member.
        expr.type = make_derived(TypeKind::Pointer, with_const(self, function_ && function_->is_const));
        return;
    }
    case ExprKind::Unary: check_unary(expr); return;
    case ExprKind::Binary: check_binary(expr); return;
    case ExprKind::Call: check_call(expr); return;
    case ExprKind::Member: check_member(expr); return;
    case ExprKind::Conditional:
        for (ExprPtr& operand : expr.operands)
            check_expr(*operand);
        // Operand 0 is the condition; the type is that of the second operand, and the third is
        // checked but not compared with it.
        expr.type = expr.operands[1]->type;
        return;
    case ExprKind::Index: {
        for (ExprPtr& operand : expr.operands)
            check_expr(*operand);
        TypePtr base = without_reference(expr.operands.front()->type);
        expr.type = is_pointer_like(*base) ? base->target : make_type(TypeKind::Unknown);
        expr.lvalue = true;
        return;
    }
    case ExprKind::Cast:
        check_expr(*expr.operands.front());
        expr.type = expr.written_type;
        return;
    case ExprKind::SizeofType:
    case ExprKind::SizeofExpr:
        // The operand does not affect the type, but the names in it still have to be resolved.
        for (ExprPtr& operand : expr.operands)
            check_expr(*operand);
        expr.type = make_type(TypeKind::Int);
        return;
    case ExprKind::Construct: {
        const ClassDecl* decl = class_of(*expr.written_type);
        // A temporary has no name and enters no block's object list, so no block would destroy it.
        // Classes that need no lifetime may be built this way.
        if (decl && decl->needs_lifetime())
            log_.report(Msg::kObjectTemporary, expr.place, decl->name);
        for (ExprPtr& operand : expr.operands)
            check_expr(*operand);
        expr.type = expr.written_type;
        return;
    }
    }
}

}  // namespace ecpp
