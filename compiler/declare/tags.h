// Structure, union and enumeration specifiers and the tags they declare.
#pragma once

struct CompileRun;

// Pops the specifier set of a structure body; the structure's own set becomes current.
void decl_struct_end(CompileRun& run);
// Forgets the enumeration list under construction: the enumeration it was attached to owns it.
void enum_list_clear(CompileRun& run);
// The level a tag declared now gets: a parameter list's tags belong to the body's scope.
int tag_level(const CompileRun& run);
