// Deep copies of the records of a type: a derivation chain with the function records of its
// function nodes, a function record with its parameter list and return type, and a parameter
// list with its parameters. A copy owns everything it holds; base types are copied as
// copy_base_type copies them (a basic one stays the shared record).
#pragma once

#include "model/records.h"

struct CompileRun;

DerivNode* chain_copy(CompileRun& run, const DerivNode* chain);
// The record's name, body scope and place in a list are not copied: the copy is a type.
FunctionRec* function_copy(CompileRun& run, const FunctionRec* function);
// The parameters' types and places; the copies have no address expressions.
ParamList* params_copy(CompileRun& run, const ParamList* params);
