// The memory space of a string constant, in the expression that uses it and in the unit's
// list of strings, and the mark of a string copied in place.
#pragma once

struct CompileRun;
struct ExprNode;

// The string constant under the label `name`: its memory space, and its being copied in place.
void string_literal_space(CompileRun& run, const char* name, int memory_space);
void string_literal_used(CompileRun& run, const char* name);
// The listed node of the string constant named `name`; null when there is none.
ExprNode* listed_string(CompileRun& run, const char* name);
// The listed string constant of `string` (and the node itself) is stored in `memory_space`.
void string_constant_set_space(CompileRun& run, int memory_space, ExprNode& string);
