// The declaration stage's grammar actions: specifiers, declarators, structures, enumerations,
// functions, parameters and initializers. The parser calls them as it reduces; each works
// on the current declaration context of the run.
#pragma once

struct CompileRun;
struct EnumConst;
struct ExprNode;
struct InitNode;

// A declaration without declarator: 561 unless it declares a tag or enumeration constants.
void decl_require_identifier(CompileRun& run);

// Specifiers.
void decl_storage_class(CompileRun& run, long code);
// "typedef" after other specifiers: true when the declaration now declares type names. It is
// a storage class and excludes any other; a parameter declaration has no room for it.
bool decl_typedef_after_specifiers(CompileRun& run);
void decl_type_qualifier(CompileRun& run, long code);
void decl_type_specifier(CompileRun& run, long code);
void decl_memory_space(CompileRun& run, long code);
void decl_function_model(CompileRun& run, long code);
void decl_nonvolatile(CompileRun& run, long code);
void decl_distance(CompileRun& run, long code);
long decl_typedef_name(CompileRun& run, const char* name);
long decl_struct_union(CompileRun& run, long code, const char* name, int has_body);
long struct_body_end(CompileRun& run, long type);
void member_declaration_end(CompileRun& run);
void declare_member(CompileRun& run, bool bit_field, long width);
void declare_unnamed_bit_field(CompileRun& run, long width);
void decl_set_name(CompileRun& run, const char* name);
long decl_enum(CompileRun& run, int has_body, EnumConst* constants);
EnumConst* enum_constant_new(CompileRun& run, const char* name, int has_value, long value);
EnumConst* enum_constant_append(CompileRun& run, EnumConst* list, EnumConst* constant);
// Keeps an enumeration constant's name while its value is read; the copy it returns lives
// until the next one.
const char* decl_second_name(CompileRun& run, const char* name);

// Declarators.
void decl_name(CompileRun& run, const char* name, long line);
void declarator_finish(CompileRun& run);
void pointer_star(CompileRun& run);
void pointer_apply_distance(CompileRun& run);
void pointer_distance(CompileRun& run, long code);
void pointer_memory_space(CompileRun& run, long code);
void pointer_qualifier(CompileRun& run, long code);
void array_declarator(CompileRun& run, long dimension, int given);
// Declares or defines the function of the current declarator (kind 1 or 2); 1 when declared.
int function_declaration(CompileRun& run, int kind);
void function_default_mode(CompileRun& run);
void function_attribute(CompileRun& run, long value, int which);
long attribute_value(CompileRun& run, ExprNode* tree);
void decl_context_push(CompileRun& run);
void declarator_close_paren(CompileRun& run);
void declare_list_parameter(CompileRun& run, bool named);
void identifier_list_name(CompileRun& run, const char* name);

// Init declarators and initializers.
void check_sfr_needs_address(CompileRun& run);
void declare_identifier_done(CompileRun& run);
void declare_with_initializer(CompileRun& run);
void initialized_declaration(CompileRun& run, InitNode* initializer);
// Whether the initializer being read is for an object of static storage, whose values are
// constant expressions.
bool initializing_static_object(const CompileRun& run);
InitNode* init_item(CompileRun& run, ExprNode* tree);
void init_list_new(CompileRun& run);
InitNode* init_list_prepend(CompileRun& run, InitNode* list, InitNode* item);
InitNode* init_list_close(CompileRun& run, InitNode* list);
