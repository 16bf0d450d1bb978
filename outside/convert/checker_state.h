// The checker's state, shared by the file that checks declarations and the files that check
// statements and expressions. One Checker lives for one check_unit call.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "checker.h"
#include "overloads.h"

namespace ecpp {

// One open block of the function being checked.
struct BlockScope {
    Stmt* block = nullptr;
    std::map<std::string, const Variable*> names;
    std::vector<const Variable*> objects;   // class objects with a lifetime, in order
    bool loop = false;
    bool switch_block = false;
};

class Checker {
public:
    Checker(Unit& unit, MessageLog& log) : unit_(unit), log_(log) {}
    void check_all();

private:
    // Declarations (check_declarations.cpp).
    void encode_names();
    void pair_member_definitions();
    void check_redefinitions();
    void check_object_rules();
    void check_function_shape(const Function& function);
    bool needs_lifetime(const Type& type) const;
    const ClassDecl* class_of(const Type& type) const;
    void check_function_body(Function& function);

    // Statements (check_statements.cpp).
    void check_statement(Stmt& stmt);
    void check_body(Stmt& body);
    void check_declaration(Stmt& stmt);
    void check_local(Variable& variable);
    void check_jump(Stmt& stmt);
    void collect_labels(Stmt& stmt, std::vector<Stmt*>& blocks);
    std::vector<const Variable*> objects_left(std::size_t keep) const;

    // Expressions (check_expressions.cpp).
    void check_expr(Expr& expr);
    void check_name(Expr& expr);
    void check_call(Expr& expr);
    void check_member(Expr& expr);
    void check_binary(Expr& expr);
    void check_unary(Expr& expr);
    bool check_operator_call(Expr& expr);
    std::vector<ArgumentInfo> argument_infos(const std::vector<ExprPtr>& args, std::size_t from);
    const Function* choose(const std::vector<const Function*>& candidates,
                           const std::vector<ArgumentInfo>& arguments, const std::string& name,
                           Place place, bool object_const = false);
    std::vector<const Function*> methods_named(const ClassDecl& decl, const std::string& name,
                                               SpecialName special) const;
    const Variable* find_field(const ClassDecl& decl, const std::string& name) const;
    const Function* constructor_for(const ClassDecl& decl, std::vector<ExprPtr>& arguments,
                                    Place place);

    Unit& unit_;
    MessageLog& log_;
    Function* function_ = nullptr;          // the function whose body is being checked
    std::vector<BlockScope> scopes_;
    std::map<std::string, std::vector<Stmt*>> labels_;   // label: the blocks around it
};

}  // namespace ecpp
