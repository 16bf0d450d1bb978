// Functions on the declaration side: the parameter list of a function declarator, the XA
// function attributes, and the records of declared and defined functions with their
// redeclaration rules.
#pragma once

#include "model/records.h"

struct CompileRun;

namespace function_attr {
inline constexpr int kInterrupt = 0;
inline constexpr int kUsing = 1;
inline constexpr int kPriority = 2;
inline constexpr int kSaveRegs = 3;
inline constexpr int kSaveRegBank = 4;
inline constexpr int kSystem = 5;
inline constexpr int kUser = 6;
}  // namespace function_attr

namespace function_mode {
inline constexpr int kUnset = -1;
inline constexpr int kUser = 0;
inline constexpr int kSystem = 1;
}  // namespace function_mode

// The parameters collected in the current context as the list of a declarator of `form`
// (1 empty parentheses, 2 identifier list, 3 prototype, 4 prototype ending with "...");
// `prototype` tells 0 none, 1 "(void)", 2 a list.
ParamList* param_list_build(CompileRun& run, int form, int& prototype);
// Frame offsets of the parameters: the first lowest, at offset 0.
void param_offsets(CompileRun& run, FunctionRec& f);
// An interrupt function's unset register bank and priority take their defaults, with a
// warning each; "main" gets vector 0.
void interrupt_defaults(CompileRun& run, FunctionRec& f);
// Checks `f` against the other records of its name: 0 none, 1 some, 2 only a declaration
// without prototype. `f` and the records of its scope take the composite of their types. A
// definition is never freed.
int function_redeclared(CompileRun& run, FunctionRec& f);
// Whether two records of one function agree; each takes the attributes the other sets.
bool function_merge(CompileRun& run, FunctionRec& newer, FunctionRec& older);
// A call before any declaration of `f` declared it implicitly as extern int with no parameter
// list (`implicit`): `f` names the same function and must agree with that (246 if not).
void check_implicit_declaration(CompileRun& run, const FunctionRec& f, const FunctionRec& implicit);
bool is_main(const FunctionRec& f);
// The function being defined, or null outside a body.
FunctionRec* current_function_definition(CompileRun& run);
