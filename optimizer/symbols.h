// The names that pass 1 learns and pass 2 decides with: the equates and their values, and
// how often each name is defined. A name is a constant only when it is an equate of a
// constant defined exactly once, not by SET and not from such a name: a name defined again
// keeps its first value here while the assembler uses the later one.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace optimizer {

struct NameInfo {
    int definitions = 0;          // labels and equates of every kind, inside regions too
    bool defined_by_set = false;
    bool is_equate = false;       // the first definition was an equate read outside a region
    bool has_value = false;       // that equate's expression was constant
    bool register_alias = false;  // EQU or SET of a register, or built from one
    bool tainted = false;         // its value came from a name that is not a constant
    int32_t value = 0;
    std::vector<std::string> depends_on;  // the names in the equate's expression
};

class SymbolTable {
public:
    void clear();

    // A label line, or a definition read inside a protected region.
    void add_definition(const std::string& name, bool by_set);
    // An equate line read by pass 1. The first definition of a name gives its entry.
    void add_equate(const std::string& name, bool by_set, bool has_value, int32_t value,
                    bool register_alias, std::vector<std::string> depends_on);
    // End of pass 1: equates built from names that are not constants lose their value.
    void finish_definitions();

    const NameInfo* find(const std::string& name) const;

    // The lookups the expression evaluator makes.
    bool is_constant(const std::string& name, int32_t& value) const;
    bool is_register_alias(const std::string& name) const;
    // A name defined more than once stands for no one value, so its text compares with nothing.
    bool is_redefined(const std::string& name) const;

private:
    bool is_unsteady(const NameInfo& info) const;

    std::unordered_map<std::string, NameInfo> names_;
    std::vector<std::string> equate_order_;
};

}  // namespace optimizer
