// The parser's state and its functions, shared by the three files that read declarations,
// statements and expressions. One Parser lives for one parse_unit call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "parser.h"

namespace ecpp {

// What the specifiers in front of declarators say.
struct DeclSpec {
    TypePtr type;
    bool is_static = false;
    bool is_extern = false;
    bool is_typedef = false;
    bool is_virtual = false;
    bool is_friend = false;
    bool seen_type = false;
    ClassDecl* defined_class = nullptr;   // a class named or defined in the specifiers
    bool class_body = false;              // defined there: its body was written
    std::string enum_text;                // an enumeration's definition, as spelled
    Place place;
};

// One declarator, with what it declares.
struct Declarator {
    std::string name;             // empty in an abstract declarator
    std::string class_name;       // "X" of "X::name"
    SpecialName special = SpecialName::None;
    TypePtr type;
    Place place;
    bool is_function = false;
    bool is_const_member = false;
    std::vector<std::unique_ptr<Variable>> params;   // of the outermost function suffix
    std::vector<std::string> attributes;   // XA words after a function's declarator
    bool has_arguments = false;   // "name(arguments)": an object built by a constructor
    std::vector<ExprPtr> arguments;
};

class Parser {
public:
    Parser(const std::vector<Token>& tokens, Unit& unit, MessageLog& log)
        : tokens_(tokens), unit_(unit), log_(log)
    {
    }
    void parse_all();

    // How deep constructs may nest: each level is a frame or more of the parser's recursion
    // and a level of the tree that the checker and the writer walk recursively in turn, so
    // deeper input would run them out of stack. A level of an expression (a parenthesis, a
    // unary operator, an operand of "?:" or of an assignment) takes a dozen frames of the
    // parser's recursion, and counts as several levels.
    static constexpr int kMaxNesting = 1024;
    static constexpr int kExpressionLevel = 4;

private:
    // The levels one parse function adds while it runs, given back when it returns. A level
    // past kMaxNesting reports the nesting once and stops the parse: from then on the cursor
    // stands at the end of the unit, so every function on the way back returns at once.
    class Nesting {
    public:
        explicit Nesting(Parser& parser) : parser_(parser) {}
        ~Nesting() { parser_.depth_ -= added_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        // `levels` more.
        void add(int levels = 1);

    private:
        Parser& parser_;
        int added_ = 0;
    };

    // Cursor.
    const Token& peek(std::size_t ahead = 0) const;
    const Token& next();
    bool accept(std::string_view spelling);
    bool expect(std::string_view spelling);
    bool at_end() const { return peek().kind == TokenKind::End; }
    void syntax_error();
    void refuse(Msg id, std::string_view name = {});
    void skip_to_statement_end();
    void skip_group();             // over one bracketed group, the opening bracket first
    std::string skip_balanced();   // the same, answering the tokens skipped, spelled
    std::string spell_tokens(std::size_t from, std::size_t to) const;

    // Declarations (parse_declarations.cpp).
    void parse_top_level();
    void parse_linkage_block();
    bool starts_type(std::size_t ahead = 0) const;
    bool is_type_name(const std::string& name) const;
    bool is_xa_word(const std::string& name) const;
    bool is_attribute_word(const std::string& name) const;
    DeclSpec parse_decl_specifiers(const ClassDecl* inside = nullptr);
    TypePtr parse_enum(std::string& spelled);
    ClassDecl* parse_class_specifier(bool& has_body);
    void parse_class_body(ClassDecl& decl);
    void parse_member(ClassDecl& decl);
    Declarator parse_declarator(TypePtr base, bool allow_arguments);
    void parse_declarator_name(Declarator& d);
    TypePtr parse_suffixes(TypePtr base, Declarator& d, bool allow_arguments, bool outermost);
    void parse_parameters(Declarator& d, std::vector<TypePtr>& types, bool& varargs,
                          bool outermost);
    void parse_function_tail(Function& function);
    void parse_member_inits(Function& function);
    std::unique_ptr<Function> make_function(const DeclSpec& spec, Declarator& d, ClassDecl* owner);
    std::unique_ptr<Variable> make_variable(const DeclSpec& spec, Declarator& d);
    void parse_declaration_rest(const DeclSpec& spec);
    void add_function(std::unique_ptr<Function> function);
    void add_typedef(const Declarator& d);

    // Statements (parse_statements.cpp).
    StmtPtr parse_statement();
    StmtPtr parse_block();
    StmtPtr parse_local_declaration();
    StmtPtr parse_asm();
    StmtPtr parse_jump(StmtKind kind);
    bool starts_local_declaration() const;

    // Expressions (parse_expressions.cpp).
    ExprPtr parse_expression();
    ExprPtr parse_assignment();
    ExprPtr parse_conditional();
    ExprPtr parse_binary(int level);
    ExprPtr parse_unary();
    ExprPtr parse_postfix(ExprPtr operand);
    ExprPtr parse_primary();
    std::vector<ExprPtr> parse_arguments();
    TypePtr parse_type_name();

    const std::vector<Token>& tokens_;
    Unit& unit_;
    MessageLog& log_;
    std::size_t pos_ = 0;
    int c_header_ = 0;          // depth of C-header markers around the cursor
    bool c_linkage_ = false;    // inside extern "C"
    int class_depth_ = 0;
    // For the index of each opening bracket, the index after the bracket that closes it (any
    // kind closes any, as the parser counts them), or the end token's; made on first use, so
    // that a group is skipped in one step however often it is.
    std::vector<std::size_t> group_ends_;
    int depth_ = 0;             // the levels of nesting open at the cursor
    bool too_deep_ = false;     // the nesting passed kMaxNesting: the parse has stopped
};

ExprPtr make_expr(ExprKind kind, const Token& at, std::string text = {});

}  // namespace ecpp
