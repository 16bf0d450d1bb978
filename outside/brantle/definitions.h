// The macro definitions a host hands to the preprocessor, taken apart: "name=value;" entries
// (or one a line). The include directories are read as include_list.h says.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MacroDefinition {
    std::string name;   // the identifier, with its parameter list for a function-like macro
    std::string value;  // what follows "="; empty when there is none
    bool has_value = false;
};

struct DefinitionList {
    std::vector<MacroDefinition> macros;  // in the order given
    std::vector<std::string> rejected;    // entries whose name is not a macro name
};

// Splits "name=value;" entries. A line end separates entries as ";" does, so a list typed one
// definition a line needs no ";". Empty entries are skipped, blanks and tabs around an entry
// and around its name do not count. An entry without "=" defines its name.
DefinitionList split_definitions(std::string_view list);

// True for an identifier other than "defined", optionally followed directly by a parameter
// list of identifiers (the last may be "...").
bool is_macro_name(std::string_view name);
