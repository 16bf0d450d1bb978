// The expression stage's grammar actions: primary expressions and string constants, constant
// values where a declaration needs a number, and the addresses of AT placements.
#pragma once

struct AbsAddress;
struct CompileRun;
struct ExprNode;
struct StringToken;

ExprNode* expr_primary(CompileRun& run, int kind, const char* text);
// A string constant from the token or the joined tokens of string_literals.
ExprNode* expr_string_primary(CompileRun& run, StringToken* token);
StringToken* string_literal_join(CompileRun& run, StringToken* first, StringToken* second);
// The value of an integer constant expression; `floating_operand` tells that its tree held a
// floating constant C takes in none (the value is an integer all the same, and is kept).
long constant_value(CompileRun& run, ExprNode* tree, bool floating_operand = false);

// The address of an AT placement: a bit address's text, an address constant's tree, a bit
// within an addressed byte.
AbsAddress* expr_bit_address_constant(CompileRun& run, const char* text);
AbsAddress* address_from_tree(CompileRun& run, ExprNode* tree);
AbsAddress* address_bit_from_tree(CompileRun& run, AbsAddress* address, ExprNode* bit);
