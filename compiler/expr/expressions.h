// The builders of primary expressions (names and constants), the resolution of a node's
// type, and the freeing of nodes and node lists.
#pragma once

#include <string_view>

#include "expr/expr_node.h"

struct CompileRun;

// The node of a constant token of kind 2 (decimal), 3 (octal), 4 (hexadecimal), 5
// (character) or 6 (floating); null after a message.
ExprNode* integer_constant(CompileRun& run, int kind, std::string_view text);
ExprNode* character_constant(CompileRun& run, std::string_view text);
ExprNode* floating_constant(CompileRun& run, std::string_view text);
// The node of a string constant; it takes over the token's fields.
ExprNode* string_constant(CompileRun& run, StringToken* token);
// The node a name stands for: an enumeration constant, a variable or a function; null for a
// name that is none of these.
ExprNode* identifier_node(CompileRun& run, std::string_view name);
// The node of the function `ref` designates; it takes over `ref`. Null (and nothing left) when
// the function has no operand.
ExprNode* function_ref_node(CompileRun& run, FuncRef* ref);
// The module refers to `function` (and declares it external when the unit does not define
// it), unless it is named in the operand of sizeof, which is not evaluated.
void note_function_reference(CompileRun& run, FunctionRec& function);
// Enters and leaves the operand of sizeof.
void unevaluated_begin(CompileRun& run);
void unevaluated_end(CompileRun& run);

// A constant node on a complete literal, with its operand; null (and nothing left) when the
// operand cannot hold the value.
ExprNode* finish_constant(CompileRun& run, LiteralValue* literal);
// The unit's string constants, oldest first, into run.initializers.strings, where the data
// areas and records of the module read them.
void collect_string_constants(CompileRun& run);
// A new string token holding `text` (quotes included) of `length` characters.
StringToken* string_token_new(CompileRun& run, const char* text, long length);
// The bytes of a string's object: its characters and its terminator.
long string_object_size(const StringToken& token);
// The type of a wide character constant and of a wide string's elements: wchar_t is int.
BaseTypeRec* wide_character_type(CompileRun& run);
// Frees a token and its text; null is allowed.
void string_token_free(CompileRun& run, StringToken*& token);

// The integer value of a constant expression; the node is freed.
long constant_int_value(CompileRun& run, ExprNode* node, bool floating_operand = false);

void expr_resolve_type(CompileRun& run, ExprNode* node, bool apply_space);
ExprNode* expr_to_value(CompileRun& run, ExprNode* node, const ExprNode* other);
ExprNode* expr_int_value(CompileRun& run);
void expr_promote_result(CompileRun& run, ExprNode* node);

// Frees a node; a string constant's literal stays with the unit's string list.
void expr_free(CompileRun& run, ExprNode*& node);
// Frees a node with everything it holds.
void expr_node_free(CompileRun& run, ExprNode*& node);
void expr_list_push(CompileRun& run, ExprList*& head, ExprNode* node);
void expr_list_free_all(CompileRun& run, ExprList*& head);

// The shared basic base type of `base` with `modifier` and `sign`.
BaseTypeRec* shared_basic_type(CompileRun& run, int base, int modifier, int sign);
