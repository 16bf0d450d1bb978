// Checking declarations: names for C, member definitions, redefinitions, and where class
// objects with a lifetime may live.
#include <map>

#include "checker_state.h"

namespace ecpp {

// Works on `unit` in place: encoded names, chosen constructors and the table of globals are stored
// in it for the writer. Problems go to `log` and checking carries on, so one run can report
// several.
void check_unit(Unit& unit, MessageLog& log)
{
    Checker(unit, log).check_all();
}

void Checker::check_all()
{
    // Members defined outside their class take their declaration's name, so pairing comes
    // after encoding; bodies are checked last, when every name is known.
    encode_names();
    pair_member_definitions();
    // Compares encoded names, so it needs the pairing done: only then do a member's definitions
    // share the name of its declaration.
    check_redefinitions();
    check_object_rules();
    for (auto& function : unit_.functions)
        if (function->body)
            check_function_body(*function);
}

namespace {

// The result type is not passed on, so functions that differ only in their result ask for the same
// name. is_function keeps its default, which only static fields override.
EncodingRequest request_for(const Function& function)
{
    EncodingRequest request;
    request.name = function.name;
    request.special = function.special;
    request.class_name = function.owner ? function.owner->name : "";
    request.is_const = function.is_const;
    request.is_static = function.is_static;
    request.params = function.param_types();
    request.varargs = function.varargs;
    return request;
}

// Compares what tells overloads apart. The result and `static` are left out; an outside definition
// does not repeat `static`, so comparing it would break the pairing.
bool same_parameters(const Function& a, const Function& b)
{
    if (a.params.size() != b.params.size() || a.varargs != b.varargs || a.is_const != b.is_const)
        return false;
    for (std::size_t i = 0; i < a.params.size(); ++i)
        if (!same_type(*adjusted_parameter(a.params[i]->type), *adjusted_parameter(b.params[i]->type)))
            return false;
    return true;
}

}  // namespace

void Checker::encode_names()
{
    for (auto& function : unit_.functions) {
        // A C-linkage function outside a class keeps its own name, so that C code can link to it.
        // A member is encoded even with C linkage.
        bool plain = function->c_linkage && !function->owner;
        function->encoded_name = plain ? function->name : encode_name(request_for(*function));
    }
    for (auto& decl : unit_.classes) {
        for (auto& field : decl->fields) {
            // Only static fields become C globals and need a name of their own. The others keep an
            // empty encoded name, and the writer reaches them through `this` or their object.
            if (!field->is_static)
                continue;
            EncodingRequest request;
            request.name = field->name;
            request.class_name = decl->name;
            request.is_function = false;
            field->encoded_name = encode_name(request);
        }
    }
}

// Ties a definition written outside its class to the declaration inside, for functions first and
// then for static data.
void Checker::pair_member_definitions()
{
    for (auto& function : unit_.functions) {
        ClassDecl* owner = function->owner;
        if (!owner)
            continue;
        bool declared_inside = false;
        // The same Function object in the method list means it was declared in the class itself,
        // so there is nothing to pair.
        for (const Function* method : owner->methods)
            declared_inside = declared_inside || method == function.get();
        if (declared_inside)
            continue;
        const Function* declaration = nullptr;
        for (const Function* method : owner->methods)
            if (method->name == function->name && method->special == function->special &&
                same_parameters(*method, *function))
                declaration = method;
        // An unmatched definition is reported and keeps the name encode_names gave it.
        if (!declaration) {
            log_.report(Msg::kNotAMember, function->place, function->name, owner->name);
            continue;
        }
        // The definition was encoded without knowing it was static. Taking both values from the
        // declaration makes the body and its callers agree on the name and on whether an object is
        // passed first.
        function->is_static = declaration->is_static;
        function->encoded_name = declaration->encoded_name;
    }
    for (auto& global : unit_.globals) {
        if (global->scope_class.empty())
            continue;
        auto hit = unit_.class_names.find(global->scope_class);
        // An unknown class gives no field, so it is reported with the same message as an unknown
        // or non-static member.
        const Variable* field = hit == unit_.class_names.end() ? nullptr
                                                               : find_field(*hit->second, global->name);
        if (!field || !field->is_static)
            log_.report(Msg::kNotAMember, global->place, global->name, global->scope_class);
        else
            global->encoded_name = field->encoded_name;
    }
}

void Checker::check_redefinitions()
{
    std::map<std::string, const Function*> bodies;
    for (auto& function : unit_.functions) {
        // Declarations without a body may repeat freely.
        if (!function->body || function->encoded_name.empty())
            continue;
        // emplace leaves the first body in place, so later ones are compared with that one.
        // Overloads have different encoded names and do not meet here; two bodies in branches that
        // exclude each other are accepted.
        auto [hit, fresh] = bodies.emplace(function->encoded_name, function.get());
        if (!fresh && !exclusive_branches(hit->second->branches, function->branches))
            log_.report(Msg::kRedefinition, function->place,
                        function->owner ? function->owner->name + "::" + function->name : function->name);
    }
    std::map<std::string, const Variable*> defined;
    for (auto& global : unit_.globals) {
        // Neither an extern nor a function declared as a variable defines storage, so they are
        // also kept out of global_names below.
        if (global->is_extern || global->type->kind == TypeKind::Function)
            continue;
        std::string key = global->encoded_name.empty() ? global->name : global->encoded_name;
        auto [hit, fresh] = defined.emplace(key, global.get());
        // Two definitions clash only if both have an initialiser; C accepts int a; int a = 1; at
        // file level as one object.
        bool both_initialised = hit->second->init && global->init;
        if (!fresh && both_initialised && !exclusive_branches(hit->second->branches, global->branches))
            log_.report(Msg::kRedefinition, global->place, global->name);
        // A later definition of the same name replaces an earlier one. The table is filled before
        // any body is checked.
        unit_.global_names[global->name] = global.get();
    }
}

// Null both for a type that is no class and for a class name the unit does not know.
const ClassDecl* Checker::class_of(const Type& type) const
{
    if (type.kind != TypeKind::Class)
        return nullptr;
    auto hit = unit_.class_names.find(type.name);
    return hit == unit_.class_names.end() ? nullptr : hit->second;
}

// False for references and pointers, which own no object, and also for arrays, so callers that
// care about arrays have to look at the element type themselves.
bool Checker::needs_lifetime(const Type& type) const
{
    const ClassDecl* decl = class_of(type);
    return decl && decl->needs_lifetime();
}

void Checker::check_function_shape(const Function& function)
{
    // An object with a lifetime may be passed by reference but not by value.
    for (const auto& param : function.params)
        if (needs_lifetime(*param->type))
            log_.report(Msg::kObjectByValueParameter, param->place, param->name, param->type->name);
    bool special = function.special == SpecialName::Constructor ||
                   function.special == SpecialName::Destructor;
    if (!special && function.result && needs_lifetime(*function.result))
        log_.report(Msg::kObjectByValueResult, function.place, function.name, function.result->name);
    if (function.special == SpecialName::Operator && operator_code(function.name)) {
        // The object counts as an operand: a member + with one parameter has 1 + 1 = 2. A member -
        // without parameters has 1, which passes because +, - and * also have unary forms, while /
        // with one operand is reported.
        std::size_t operands = function.params.size() + (function.owner ? 1 : 0);
        bool sign = function.name == "+" || function.name == "-" || function.name == "*";
        if (operands != 2 && !(sign && operands == 1))
            log_.report(Msg::kOperatorShape, function.place, function.name);
    }
}

void Checker::check_object_rules()
{
    for (auto& function : unit_.functions)
        check_function_shape(*function);
    for (auto& global : unit_.globals) {
        const Type& type = *global->type;
        // The array test comes first because needs_lifetime is false for the array itself. It
        // applies to extern arrays too, whereas a single extern object is allowed.
        if (type.kind == TypeKind::Array && needs_lifetime(*type.target))
            log_.report(Msg::kObjectArray, global->place, global->name, type.target->name);
        else if (needs_lifetime(type) && !global->is_extern)
            log_.report(global->is_static ? Msg::kStaticObject : Msg::kGlobalObject,
                        global->place, global->name, type.name);
    }
    // A single object as a field is fine, since the writer builds and destroys it along with its
    // owner; only arrays of them are refused.
    for (auto& decl : unit_.classes)
        for (auto& field : decl->fields)
            if (field->type->kind == TypeKind::Array && needs_lifetime(*field->type->target))
                log_.report(Msg::kObjectArray, field->place, field->name, field->type->target->name);
}

// Sets the state the expression and statement checks work with, so it handles one function at a
// time and starts from empty scopes and labels.
void Checker::check_function_body(Function& function)
{
    function_ = &function;
    scopes_.clear();
    labels_.clear();
    std::vector<Stmt*> blocks;
    // Labels are gathered over the whole body before any statement is checked, so a goto can come
    // before its label.
    collect_labels(*function.body, blocks);
    // The parameters get the outermost scope. It is in place before the member initialisers are
    // checked, because their arguments may name parameters.
    scopes_.push_back({});
    for (auto& param : function.params)
        if (!param->name.empty())
            scopes_.back().names[param->name] = param.get();
    if (function.owner)
        for (MemberInit& init : function.inits) {
            const Variable* field = find_field(*function.owner, init.name);
            if (!field) {
                log_.report(Msg::kNotAMember, init.place, init.name, function.owner->name);
                continue;
            }
            const ClassDecl* decl = class_of(*field->type);
            // The constructor stored here is the one write_member_inits calls. For a field without
            // one it stays unset, and a single argument is written as an assignment.
            if (decl && decl->has_constructor())
                init.constructor = constructor_for(*decl, init.arguments, init.place);
            else
                for (ExprPtr& argument : init.arguments)
                    check_expr(*argument);
        }
    check_statement(*function.body);
    // The scopes hold plain pointers to this function's variables, so they are dropped together
    // with it.
    scopes_.clear();
    function_ = nullptr;
}

}  // namespace ecpp
