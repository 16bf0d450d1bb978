// The scope of a parameter list: an enumeration declared in it (`int f(enum { A, B } e);`),
// or a structure or union declared there with its body, is seen to the end of the list, and
// in the body when the declarator defines the function; after that its tag and constants are
// out of scope, so they neither clash with nor hide the names around the declaration.
#pragma once

#include <string_view>

struct CompileRun;
struct TypeNameEntry;

// A parameter list opens at its '(' and closes at its ')'.
void parameter_list_open(CompileRun& run);
void parameter_list_close(CompileRun& run);
bool in_parameter_list(const CompileRun& run);

// A tag declared with a body inside the open parameter lists.
void prototype_tag_declared(CompileRun& run, TypeNameEntry* tag);
bool is_prototype_tag(const CompileRun& run, const TypeNameEntry* tag);
// Whether an enumeration of the open lists has a constant of the name.
bool prototype_constant_named(const CompileRun& run, std::string_view name);

// A function definition's body sees the tags of its parameter list.
void parameter_tags_enter_body(CompileRun& run);
// The end of an external declaration: every tag of its parameter lists is out of scope, and
// the lists are forgotten.
void prototype_scope_end(CompileRun& run);
