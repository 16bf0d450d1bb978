// Function calls: the callee and its arguments checked against the prototype, each argument
// converted to its parameter's type and passed from the last to the first, the memory-space
// variant of the callee chosen from what the pointer arguments point to, and the call.
#pragma once

#include <functional>
#include <span>

#include "expr/expr_node.h"

struct CompileRun;
struct TreeNode;

// Evaluates one argument subtree as a loaded value; null when it yields none.
using CallArgumentEval = std::function<ExprNode*(TreeNode* argument)>;

// The call of `callee` (the callee subtree evaluated in address mode). `arguments` holds the
// argument subtrees from the last to the first; each is evaluated through `eval` and passed
// before the next is evaluated. Returns the call's value node, or null after a message; the
// callee node is taken over in either case, the argument subtrees stay with the caller.
ExprNode* expr_call(CompileRun& run, ExprNode* callee, std::span<TreeNode* const> arguments,
                    const CallArgumentEval& eval);

// Redirects a call of a memory-space variant's base name to the variant its pointer
// `arguments` (last first) ask for. 1 to go on, 0 to give up the call. When no variant fits
// and string constants are among the arguments, they are moved to the spaces their
// parameters point into and the variant is looked up again.
int call_select_space_variant(CompileRun& run, ExprNode* callee, std::span<ExprNode* const> arguments,
                              bool has_string_argument, OperandDesc& callee_operand);
// A string constant passed to a char pointer or array `parameter` (one derivation) is stored
// where string arguments go, and the parameter (a copy) points there; with `apply` (a space
// variant's parameter) any other pointer parameter points where the argument points.
void argument_string_space(CompileRun& run, TypeAttr& parameter, ExprNode& argument, bool apply);
// Whether `argument` may be passed to a parameter of type `parameter`.
int argument_compatible(CompileRun& run, const TypeAttr& parameter, ExprNode* argument);
// 1 when the two functions' parameter lists agree.
int param_lists_match(CompileRun& run, const FunctionRec& first, const FunctionRec& second);

// The letter of a memory space in a variant's name: "D", "X", "C", else a blank.
char space_letter(int mem_space);
// Near and far pointers with a space (codes 15, 16).
bool operand_is_pointer(const OperandDesc& d);
// Equal codes, or the signed and unsigned codes of one integer size.
bool operand_types_match(OperandType a, OperandType b);
