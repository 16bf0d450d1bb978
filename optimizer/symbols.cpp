// Pass 1 fills the table; pass 2 only reads it.
#include "symbols.h"

namespace optimizer {

// Counts how often each name is defined and keeps the value of its first equate, then answers
// whether a name may stand for a constant. The add calls fill a map and a list of equates in
// definition order; finish_definitions walks that list once and withdraws the values of equates
// built on unsteady names or registers. Constant lookups are reliable only after that step. Both
// containers are emptied together, since the walk looks up each listed name in the map.
void SymbolTable::clear()
{
    names_.clear();
    equate_order_.clear();
}

void SymbolTable::add_definition(const std::string& name, bool by_set)
{
    NameInfo& info = names_[name];
    ++info.definitions;
    info.defined_by_set |= by_set;
}

void SymbolTable::add_equate(const std::string& name, bool by_set, bool has_value, int32_t value,
                             bool register_alias, std::vector<std::string> depends_on)
{
    NameInfo& info = names_[name];
    // Must be read before the count goes up. With X defined as 5 and then as 7, the entry keeps 5,
    // the count becomes 2, and is_constant refuses X.
    bool first = info.definitions == 0;
    ++info.definitions;
    info.defined_by_set |= by_set;
    if (!first)
        return;
    info.is_equate = true;
    info.has_value = has_value && !register_alias;
    info.value = value;
    info.register_alias = register_alias;
    info.depends_on = std::move(depends_on);
    equate_order_.push_back(name);
}

bool SymbolTable::is_unsteady(const NameInfo& info) const
{
    return info.definitions > 1 || info.defined_by_set || info.tainted;
}

// Equates are visited in the order they were defined, so a taint reaches every equate built
// on a tainted one (an equate can only use names defined before it as constants).
void SymbolTable::finish_definitions()
{
    for (const std::string& name : equate_order_) {
        NameInfo& info = names_[name];
        for (const std::string& used : info.depends_on) {
            const NameInfo* dep = find(used);
            // A name without an entry passes on neither taint nor alias.
            if (!dep)
                continue;
            if (is_unsteady(*dep))
                info.tainted = true;
            if (dep->register_alias)
                info.register_alias = true;
        }
        if (info.tainted || info.register_alias)
            info.has_value = false;
    }
}

const NameInfo* SymbolTable::find(const std::string& name) const
{
    auto it = names_.find(name);
    return it == names_.end() ? nullptr : &it->second;
}

// `value` is written only on success; on false the caller's variable keeps what it held.
bool SymbolTable::is_constant(const std::string& name, int32_t& value) const
{
    const NameInfo* info = find(name);
    if (!info || !info->is_equate || !info->has_value || is_unsteady(*info))
        return false;
    value = info->value;
    return true;
}

bool SymbolTable::is_register_alias(const std::string& name) const
{
    const NameInfo* info = find(name);
    return info && info->register_alias;
}

bool SymbolTable::is_redefined(const std::string& name) const
{
    const NameInfo* info = find(name);
    return info && info->definitions > 1;
}

}  // namespace optimizer
