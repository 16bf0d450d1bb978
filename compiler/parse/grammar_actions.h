// The actions the C grammar calls, one per reduce action. The parser's own actions (unit
// frame, syntax errors, closing braces, semicolons, blocks, the scanner's context flags) do
// their work here; the actions that declare, check and translate belong to the declaration,
// expression and statement stages and stand here as entry points that keep the parse going:
// they track names and scopes enough for typedef names to be told from identifiers.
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
};

// Unit and external declarations.
void end_of_unit(CompileRun& run);
void first_line(CompileRun& run);
void external_declaration_done(CompileRun& run);
void external_declaration_error(CompileRun& run, int site);
void declaration_without_specifiers(CompileRun& run);
void typedef_declaration_end(CompileRun& run);
long function_head(CompileRun& run);
void parameters_end(CompileRun& run);
void function_definition_end(CompileRun& run, long saved_level, long frame_size);
void declaration_end(CompileRun& run);
void absolute_declaration_end(CompileRun& run, AbsAddress* address);
void at_address_begin(CompileRun& run);
void typedef_begin(CompileRun& run);
void decl_require_identifier(CompileRun& run);
long local_declarations_error(CompileRun& run, int site);
AbsAddress* expr_bit_address_constant(CompileRun& run, const char* text);
AbsAddress* address_from_tree(CompileRun& run, ExprNode* tree);
AbsAddress* address_bit_from_tree(CompileRun& run, AbsAddress* address, ExprNode* bit);
// The address of an AT placement from its expression tree.
AbsAddress* address_from_expression(CompileRun& run, TreeNode* tree);

// Syntax errors and the parser's punctuation.
void report_syntax_error(CompileRun& run, int site);
void closing_brace(CompileRun& run);
void semicolon(CompileRun& run);
void flush_deferred_increments(CompileRun& run);

// Specifiers.
void decl_storage_class(CompileRun& run, long code);
void decl_type_qualifier(CompileRun& run, long code);
void decl_type_specifier(CompileRun& run, long code);
void decl_memory_space(CompileRun& run, long code);
void decl_function_model(CompileRun& run, long code);
void decl_nonvolatile(CompileRun& run, long code);
void decl_distance(CompileRun& run, long code);
long decl_typedef_name(CompileRun& run, const char* name);
long type_specifier_seen(CompileRun& run, long code);
long struct_keyword(CompileRun& run, long code);
void struct_body_open(CompileRun& run);
long decl_struct_union(CompileRun& run, long code, const char* name, int has_body);
long struct_body_end(CompileRun& run, long type);
void member_declaration_end(CompileRun& run);
void declare_member(CompileRun& run, bool bit_field, long width);
void declare_unnamed_bit_field(CompileRun& run, long width);
long enum_keyword(CompileRun& run);
void enum_body_open(CompileRun& run);
void decl_set_name(CompileRun& run, const char* name);
long decl_enum(CompileRun& run, int has_body, EnumConst* constants);
EnumConst* enum_constant_new(CompileRun& run, const char* name, int has_value, long value);
EnumConst* enum_constant_append(CompileRun& run, EnumConst* list, EnumConst* constant);
EnumConst* enumerator_error(CompileRun& run, int site, EnumConst* list, EnumConst* constant);
// Keeps an enumeration constant's name while its value is read; the copy it returns lives
// until the next one.
const char* decl_second_name(CompileRun& run, const char* name);

// Declarators.
void decl_name(CompileRun& run, const char* name);
void declarator_finish(CompileRun& run);
void pointer_star(CompileRun& run);
void pointer_apply_distance(CompileRun& run);
void pointer_distance(CompileRun& run, long code);
void pointer_memory_space(CompileRun& run, long code);
void pointer_qualifier(CompileRun& run, long code);
void array_declarator(CompileRun& run, long dimension, int given);
void function_declarator(CompileRun& run, long form);
void function_parameters_close(CompileRun& run, long form);
void function_attributes_end(CompileRun& run);
// Declares or defines the function of the current declarator (kind 1 or 2); 1 when declared.
int function_declaration(CompileRun& run, int kind);
void function_default_mode(CompileRun& run);
void function_attribute(CompileRun& run, long value, int which);
long attribute_value(CompileRun& run, ExprNode* tree);
void decl_context_push(CompileRun& run);
void declarator_close_paren(CompileRun& run);
void parameter_open_paren(CompileRun& run);
void parameter_comma(CompileRun& run);
long parameter_type_list_end(CompileRun& run, long form);
void parameter_list_error(CompileRun& run, int site);
void declarator_context_clear(CompileRun& run);
void declare_list_parameter(CompileRun& run, bool named);
void identifier_list_name(CompileRun& run, const char* name);
void identifier_list_error(CompileRun& run, int site, const char* name);

// Init declarators and initializers.
void check_sfr_needs_address(CompileRun& run);
void declare_identifier_done(CompileRun& run);
void declare_with_initializer(CompileRun& run);
void initialized_declaration(CompileRun& run, InitNode* initializer);
void declarator_error(CompileRun& run, int site);
InitNode* init_item(CompileRun& run, ExprNode* tree);
void init_list_new(CompileRun& run);
InitNode* init_list_prepend(CompileRun& run, InitNode* list, InitNode* item);
InitNode* init_list_close(CompileRun& run, InitNode* list);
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
TreeNode* sizeof_type(CompileRun& run);
ExprNode* expr_primary(CompileRun& run, int kind, const char* text);
// A primary expression's leaf; a name that declares nothing gives a name leaf.
TreeNode* tree_primary(CompileRun& run, int kind, const char* text);
TreeNode* tree_string_primary(CompileRun& run, StringToken* token);
// The tree evaluated as a value: its expression node.
ExprNode* tree_value(CompileRun& run, TreeNode* tree);
// The tree's value where a declaration needs it: a constant, an attribute's number, an
// initializer item.
long constant_tree_value(CompileRun& run, TreeNode* tree);
long attribute_tree_value(CompileRun& run, TreeNode* tree);
InitNode* init_tree_item(CompileRun& run, TreeNode* tree);
// A string constant from the token or the joined tokens of string_literals.
ExprNode* expr_string_primary(CompileRun& run, StringToken* token);
StringToken* string_token_from_text(CompileRun& run, const char* text);
StringToken* string_literal_join(CompileRun& run, StringToken* first, StringToken* second);
long constant_value(CompileRun& run, ExprNode* tree);
void parenthesised_begin(CompileRun& run);
TreeNode* parenthesised_end(CompileRun& run, TreeNode* tree);
TreeNode* expression_error_first(CompileRun& run, int site, TreeNode* tree);
TreeNode* expression_error(CompileRun& run, int site, TreeNode* tree);
TreeNode* operand_error(CompileRun& run, int site, long code, TreeNode* tree);
TreeNode* cast_error(CompileRun& run, int site);
