// The actions the C grammar calls, one per reduce action, that belong to the parser itself:
// the unit frame, syntax errors, closing braces, semicolons, blocks and statements, the
// expression trees built while an expression is read, and the entry points that keep the
// parse going around declarations (they track names and scopes enough for typedef names to be
// told from identifiers). The declaration and expression stages declare their own actions in
// declare/declaration_actions.h and expr/expression_actions.h.
#pragma once

struct AbsAddress;
struct CodeLabel;
struct CompileRun;
struct EnumConst;
struct ExprNode;
struct InitNode;
struct StringToken;
struct TreeNode;

// The value a grammar symbol passes up. Each symbol's rules fill the one member that names
// what the symbol stands for, and the actions take and give those types, not untyped records.
struct ParseValue {
    long code;                 // an operator's or a keyword's code, a flag, a saved count
    const char* text;          // a token's text
    TreeNode* tree;            // an expression's tree, before it is evaluated
    ExprNode* expr;            // an evaluated expression: a case value, a bit number
    AbsAddress* address;       // the place an AT declaration names
    EnumConst* enumerators;    // an enumeration's constants so far, in a list
    InitNode* initializer;     // an initializer, or the items of a braced list so far
    CodeLabel* label;          // the label past an else branch
    StringToken* string;       // adjacent string literals, joined
    long line;                 // a token's: the line it was read on
};

// Unit and external declarations.
void end_of_unit(CompileRun& run);
void first_line(CompileRun& run);
void external_declaration_done(CompileRun& run);
void external_declaration_error(CompileRun& run, int site);
// A file-level declarator without specifiers ("f();"), a function the dialect declares
// returning int, and an empty declaration (";"): C has neither, so each draws warning 102;
// under strict ANSI the declarator without specifiers is error 102, and the empty declaration
// stays a warning.
void declaration_without_specifiers(CompileRun& run);
void empty_external_declaration(CompileRun& run);
long function_head(CompileRun& run);
void parameters_end(CompileRun& run);
void function_definition_end(CompileRun& run, long saved_level, long frame_size);
void declaration_end(CompileRun& run);
// A declaration of specifiers alone ("struct s { int a; };") must declare a tag or the
// constants of an enumeration.
void declaration_without_declarators(CompileRun& run);
void absolute_declaration_end(CompileRun& run, AbsAddress* address);
void at_address_begin(CompileRun& run);
void typedef_begin(CompileRun& run);
// "typedef" after other specifiers ("int typedef T;").
void typedef_after_specifiers(CompileRun& run);
long local_declarations_error(CompileRun& run, int site);
// The address of an AT placement from its expression tree.
AbsAddress* address_from_expression(CompileRun& run, TreeNode* tree);

// Syntax errors and the parser's punctuation.
void report_syntax_error(CompileRun& run, int site);
void closing_brace(CompileRun& run);
void semicolon(CompileRun& run);

// Specifiers.
long type_specifier_seen(CompileRun& run, long code);
// A typedef name as a type specifier: its code once the declaration stage has taken it, else 0.
long typedef_name_specifier(CompileRun& run, const char* name);
long struct_keyword(CompileRun& run, long code);
void struct_body_open(CompileRun& run);
long enum_keyword(CompileRun& run);
void enum_body_open(CompileRun& run);
EnumConst* enumerator_error(CompileRun& run, int site, EnumConst* list, EnumConst* constant);

// Declarators.
void declarator_pointer_star(CompileRun& run);
void function_declarator(CompileRun& run, long form);
void function_parameters_close(CompileRun& run, long form);
void function_attributes_end(CompileRun& run);
void parameter_open_paren(CompileRun& run);
void parameter_comma(CompileRun& run);
long parameter_type_list_end(CompileRun& run, long form);
void parameter_list_error(CompileRun& run, int site);
void declarator_context_clear(CompileRun& run);
void identifier_list_error(CompileRun& run, int site, const char* name);

// Init declarators and initializers.
void declarator_error(CompileRun& run, int site);
InitNode* initializer_list_error(CompileRun& run, int site);

// Statements.
long block_begin(CompileRun& run);
void block_open(CompileRun& run, long has_declarations);
long block_end(CompileRun& run, long saved_offset, long has_declarations);
void label_define(CompileRun& run, const char* name);
// The case value is the evaluated constant's node.
void stmt_case(CompileRun& run, ExprNode* value);
void stmt_default(CompileRun& run);
void expression_statement(CompileRun& run, TreeNode* tree);
TreeNode* if_condition(CompileRun& run, TreeNode* tree);
void stmt_if_end(CompileRun& run, TreeNode* condition);
CodeLabel* stmt_else_start(CompileRun& run, TreeNode* condition);
void stmt_else_end(CompileRun& run, CodeLabel* label);
void switch_start(CompileRun& run);
// The controlling expression of a switch, kept until the statement ends; null after a message.
TreeNode* switch_expression(CompileRun& run, TreeNode* tree);
void switch_end(CompileRun& run, TreeNode* tree);
void stmt_switch_end(CompileRun& run, TreeNode* tree);
void stmt_loop_start(CompileRun& run, int token);
void loop_start(CompileRun& run, int kind);
void while_end(CompileRun& run, TreeNode* tree);
void do_end(CompileRun& run, TreeNode* tree);
void for_end(CompileRun& run, TreeNode* condition, TreeNode* step);
void return_statement(CompileRun& run, int has_value, TreeNode* tree);
// `value` is the return value's node when `has_value` is 1.
void stmt_return(CompileRun& run, int has_value, ExprNode* value);
void break_statement(CompileRun& run);
void continue_statement(CompileRun& run);
void goto_statement(CompileRun& run, const char* name);
// Reads the braced block of assembly lines that follows the asm keyword.
void inline_asm_block(CompileRun& run);

// Expressions.
TreeNode* tree_node(CompileRun& run, long code, TreeNode* left, TreeNode* right);
TreeNode* tree_conditional_node(CompileRun& run, TreeNode* condition, TreeNode* when_true, TreeNode* when_false);
TreeNode* tree_cast_node(CompileRun& run, TreeNode* operand);
TreeNode* tree_check_name(CompileRun& run, TreeNode* tree);
TreeNode* tree_member_node(CompileRun& run, long code, TreeNode* tree, const char* member);
TreeNode* tree_arg_list(CompileRun& run, TreeNode* list, TreeNode* argument);
// sizeof: its operand, which is not evaluated, begins after the keyword and ends with its
// type name or expression, or with a syntax error (site 67).
void sizeof_begin(CompileRun& run);
TreeNode* sizeof_type(CompileRun& run);
TreeNode* sizeof_expression_node(CompileRun& run, TreeNode* operand);
TreeNode* sizeof_error(CompileRun& run);
// A binary operator's node, which names the line of its operator.
TreeNode* tree_node_at(CompileRun& run, long code, TreeNode* left, TreeNode* right, long line);
// A primary expression's leaf, which names the line of its token; a name that declares
// nothing gives a name leaf.
TreeNode* tree_primary(CompileRun& run, int kind, const char* text, long line);
TreeNode* tree_string_primary(CompileRun& run, StringToken* token);
// The tree evaluated as a constant expression: its expression node.
ExprNode* constant_expression_value(CompileRun& run, TreeNode* tree);
// A case label's value, an integer constant expression: null after a message.
ExprNode* case_expression_value(CompileRun& run, TreeNode* tree);
// The tree's value where a declaration needs it: a constant, an attribute's number, an
// initializer item.
long constant_tree_value(CompileRun& run, TreeNode* tree);
long attribute_tree_value(CompileRun& run, TreeNode* tree);
InitNode* init_tree_item(CompileRun& run, TreeNode* tree);
StringToken* string_token_from_text(CompileRun& run, const char* text);
void parenthesised_begin(CompileRun& run);
TreeNode* parenthesised_end(CompileRun& run, TreeNode* tree);
TreeNode* expression_error_first(CompileRun& run, int site, TreeNode* tree);
TreeNode* expression_error(CompileRun& run, int site, TreeNode* tree);
TreeNode* operand_error(CompileRun& run, int site, long code, TreeNode* tree);
TreeNode* cast_error(CompileRun& run, int site);
