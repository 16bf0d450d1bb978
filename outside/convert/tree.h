// The translation unit as the parser builds it and the checker completes it. Every node keeps
// its place. The parser fills the spelled parts; the checker fills the types, the resolved
// calls, the encoded names, and for each block and jump the class objects it must destroy.
// A C writer walks this tree: `Unit::items` in source order, directives included.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "name_encoder.h"
#include "tokens.h"
#include "types.h"

namespace ecpp {

struct ClassDecl;
struct Function;
struct Variable;
struct Stmt;
struct Expr;
using ExprPtr = std::unique_ptr<Expr>;
using StmtPtr = std::unique_ptr<Stmt>;

enum class ExprKind {
    Name, Number, Char, String, Bool, This,
    Unary,       // `op` before its operand; "post++" and "post--" after it
    Binary,      // arithmetic, comparison, logical, comma, assignment
    Conditional, Call, Member, Index, Cast, SizeofType, SizeofExpr,
    Construct,   // Class(arguments) as a value
};

struct Expr {
    ExprKind kind = ExprKind::Name;
    Place place;
    std::string text;               // a name, a literal, an operator, a member's name
    bool arrow = false;             // a member access through "->"
    bool qualified = false;         // Name: "Class::name"; `scope` holds the class
    std::string scope;
    std::vector<ExprPtr> operands;  // Call: the callee first, then the arguments
    TypePtr written_type;           // Cast, SizeofType, Construct
    // Filled by the checker.
    TypePtr type;
    bool lvalue = false;
    const Variable* variable = nullptr;
    const Function* call = nullptr; // the function a call or an operator resolved to
    bool copied = false;            // a name nobody declared, copied as it stands (a macro)
};

struct Variable {
    std::string name;
    TypePtr type;
    Place place;
    BranchPathPtr branches;
    bool is_static = false;
    bool is_extern = false;
    bool c_linkage = false;
    bool is_member = false;
    bool is_parameter = false;
    ExprPtr init;                    // "= value"
    std::string brace_init;          // "= { ... }", spelled as written
    std::vector<ExprPtr> arguments;  // "(arguments)" of a constructed object
    bool has_arguments = false;
    const ClassDecl* owner = nullptr;
    std::string scope_class;         // "X" of "int X::count = 0;", a static member's definition
    const Function* constructor = nullptr;   // filled by the checker
    std::string encoded_name;                // a static member's C name
};

struct MemberInit {
    std::string name;
    Place place;
    std::vector<ExprPtr> arguments;
    const Function* constructor = nullptr;
};

struct Function {
    std::string name;          // an operator's symbol for an operator
    SpecialName special = SpecialName::None;
    Place place;
    BranchPathPtr branches;
    ClassDecl* owner = nullptr;
    TypePtr result;
    std::vector<std::unique_ptr<Variable>> params;
    bool varargs = false;
    bool is_const = false;
    bool is_static = false;
    bool c_linkage = false;
    std::vector<std::string> attributes;   // XA words after the declarator, copied
    std::vector<MemberInit> inits;
    StmtPtr body;
    std::string encoded_name;              // the C name; a C function's own name
    std::vector<TypePtr> param_types() const;
};

struct ClassDecl {
    std::string name;
    Place place;
    BranchPathPtr branches;
    bool is_union = false;
    bool complete = false;
    std::vector<std::unique_ptr<Variable>> fields;   // static members included
    std::vector<Function*> methods;
    bool has_constructor() const;
    bool has_destructor() const;
    bool needs_lifetime() const { return has_constructor() || has_destructor(); }
};

enum class StmtKind {
    Expr, Decl, Block, If, While, Do, For, Switch, Case, Default, Break, Continue, Return,
    Goto, Label, Empty, Directive, Asm,
};

struct Stmt {
    StmtKind kind = StmtKind::Empty;
    Place place;
    std::vector<ExprPtr> exprs;        // condition, value, For's init/test/step (some null)
    std::vector<StmtPtr> body;         // a block's statements; If: then, else; loop body
    std::vector<std::unique_ptr<Variable>> locals;   // Decl
    StmtPtr for_init;                  // For: a declaration or expression statement
    std::string text;                  // a label, a goto's target, a directive, asm text;
                                       // Decl: an enumeration it defines, as spelled
    // Filled by the checker: the class objects, in declaration order, that leaving this way
    // destroys (for a block: its own; for a jump: every one it leaves, innermost last).
    std::vector<const Variable*> objects;
};

enum class ItemKind { Directive, Class, Function, Variable, Typedef, Enum, Passed };

// A top-level piece of the unit, in source order.
struct Item {
    ItemKind kind;
    Place place;
    std::string text;             // Directive: the line; Typedef, Enum, Passed: the C text
    ClassDecl* class_decl = nullptr;
    Function* function = nullptr;
    Variable* variable = nullptr;
    bool defines = false;         // Class: this is where its body is written
};

struct Unit {
    std::vector<Item> items;
    std::vector<std::unique_ptr<ClassDecl>> classes;
    std::vector<std::unique_ptr<Function>> functions;
    std::vector<std::unique_ptr<Variable>> globals;
    std::map<std::string, ClassDecl*> class_names;
    std::map<std::string, TypePtr> typedefs;
    std::map<std::string, TypePtr> enum_constants;
    std::map<std::string, std::vector<Function*>> free_functions;
    std::map<std::string, Variable*> global_names;
};

}  // namespace ecpp
