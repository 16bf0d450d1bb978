// Writes a checked unit as C that the C compiler takes: a struct per class, member functions
// as C functions taking `this` first, every call by its encoded name, references as pointers,
// operators on objects as calls, and the constructor and destructor calls of each object's
// lifetime written out where they happen.
#pragma once

#include <set>
#include <string>

#include "c_text.h"
#include "tree.h"

namespace ecpp {

struct CWriterOptions {
    bool line_markers = false;   // "#line" lines naming the C++ source
    std::string first_name;      // the file the opening "#line 1" names
};

// The C text of `unit`; the unit must have been checked without errors.
std::string write_c_unit(const Unit& unit, const CWriterOptions& options);

class CWriter {
public:
    CWriter(const Unit& unit, const CWriterOptions& options)
        : unit_(unit), out_(options.line_markers, options.first_name)
    {
    }
    std::string write();

private:
    // Declarations (c_write_declarations.cpp).
    void write_item(const Item& item);
    void write_class(const ClassDecl& decl, bool defines);
    void write_class_members(const ClassDecl& decl);
    void write_global(const Variable& variable);
    // `in_class`: defined inside its class, so static in every unit that reads the class.
    void write_function(const Function& function, bool in_class);
    std::string function_head(const Function& function) const;

    // Statements (c_write_statements.cpp).
    void write_body(const Function& function);
    bool write_member_inits(const Function& function);
    void write_member_destructors(const Function& function);
    void write_block(const Stmt& block);
    void write_block_items(const std::vector<StmtPtr>& items, const std::vector<const Variable*>& objects);
    int write_locals(const Stmt& stmt, bool& after_statement);
    void write_statement(const Stmt& stmt);
    void write_nested(const Stmt& stmt);
    void write_for(const Stmt& stmt);
    void write_jump(const Stmt& stmt);
    void write_jump_inside(const Stmt& stmt);
    void write_return(const Stmt& stmt);
    void write_return_inside(const Stmt& stmt);
    std::vector<const Variable*> destroyed(const std::vector<const Variable*>& objects);
    static std::vector<const Variable*> declared_objects(const Stmt& decl);
    void write_destructors(const std::vector<const Variable*>& objects, Place place);
    void open_brace(Place place);
    void close_brace();

    // Expressions (c_write_expressions.cpp).
    std::string expr(const Expr& e, int outer = 0);
    std::string value(const Expr& e, int outer = 0);
    std::string address_of(const Expr& e);
    std::string argument_for(const Type& param, const Expr& argument);
    std::string call_text(const Function& function, const std::string& self,
                          const std::vector<const Expr*>& arguments);
    std::string name_expr(const Expr& e);
    std::string call_expr(const Expr& e);
    std::string member_expr(const Expr& e);
    std::string binary_expr(const Expr& e, int outer);
    std::string unary_expr(const Expr& e, int outer);
    std::string object_of_call(const Expr& callee);
    std::string constructor_call(const Function& constructor, const std::string& object,
                                 const std::vector<ExprPtr>& arguments);
    std::string destructor_call(const Variable& object);

    const Unit& unit_;
    CText out_;
    std::set<const ClassDecl*> declared_classes_;   // tags the C text has declared
    const Function* function_ = nullptr;   // the function being written
    int indent_ = 0;
    int temporaries_ = 0;                  // temporaries named so far in this function
    std::size_t temporaries_at_ = 0;       // where the function's "{" line ends
    std::string pending_temporaries_;      // their declarations, put on that line
};

}  // namespace ecpp
