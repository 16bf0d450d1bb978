// Module headers, symbol records, and the matching of externals with publics.
#include "symbols.h"

#include <algorithm>

#include "object_format.h"
#include "record_view.h"
#include "run.h"
#include "text_format.h"

// Name and kind are set together, and only once the whole record has proved readable; a record cut
// short leaves the module as it was.
void read_module_header(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    RecordView view(run.report, module, record);
    ByteCursor c = view.cursor();
    uint8_t fixed = c.u8();
    uint8_t kind = c.u8();
    c.seek(std::size_t{fixed} + 1);
    std::string name = c.name();
    if (!view.inside(c))
        return;
    module.name = std::move(name);
    module.is_assembly = kind == MODULE_KIND_ASM;
}

namespace {

// Relies on the numbering of the spaces: those below SYMSPACE_NONE are known as a range, and
// SYMSPACE_NUMBER is let in by itself.
bool known_symbol_space(uint8_t space)
{
    return space < SYMSPACE_NONE || space == SYMSPACE_NUMBER;
}

// A name over the limit is passed over, not cut down to it: with the longest at 12, a name of 40
// characters leaves it at 12.
void note_name_length(LinkRun& run, const std::string& name)
{
    if (name.size() > run.longest_name && name.size() <= kLongestNameLimit)
        run.longest_name = name.size();
}

}  // namespace

// An item is a fixed part, whose length the first body byte gives, followed by a counted name.
// Publics and externals share this layout and differ only in the value they keep and the list they
// join.
void read_symbol_record(LinkRun& run, LinkModule& module, const ObjectRecord& record,
                        SymbolKind kind)
{
    RecordView view(run.report, module, record);
    if (view.body().empty())
        return;  // not even a fixed part: a record without items
    std::size_t fixed = view.body()[0];
    view.for_each_item(1, [&](ByteCursor& c) {
        std::size_t start = c.position();
        LinkSymbol symbol;
        symbol.index = c.u16();
        symbol.space = c.u8();
        uint32_t value = c.u32();
        symbol.type_index = c.u16();
        // The name is found from the start of the item, not from the last field read, so a fixed
        // part longer than these fields is stepped over.
        c.seek(start + fixed);
        symbol.name = c.name();
        // An item cut short is dropped here, before it can reach either list.
        if (c.failed())
            return;
        // The value read for an external is not used. kUnresolvedValue marks it as having met no
        // public of its name, and SymbolMatcher relies on that mark.
        symbol.value = kind == SymbolKind::Public ? value : kUnresolvedValue;
        if (!known_symbol_space(symbol.space)) {
            run.report.error(ERR_OBJECT_FORMAT,
                             kind == SymbolKind::Public
                                 ? "Unknown symbol type in public description record"
                                 : "Unknown symbol type in external description record");
        }
        note_name_length(run, symbol.name);
        if (kind == SymbolKind::Public) {
            module.publics.push_back(std::move(symbol));
        } else {
            module.externals.push_back(std::move(symbol));
            // The index holds the address of the stored external, as the matcher does later, so
            // the list must not move its elements as it grows. When an index is repeated, the
            // first external keeps it.
            module.externals_by_index.try_emplace(module.externals.back().index,
                                                  &module.externals.back());
        }
    });
}

// Handles only the modules past modules_seen_, so each call must pass the same list, grown at its
// end alone. The publics of all new modules are indexed before any new external is looked up; that
// lets an external meet a public of a later module in the same call.
void SymbolMatcher::resolve(const std::vector<std::unique_ptr<LinkModule>>& modules)
{
    std::size_t first_new = modules_seen_;
    modules_seen_ = modules.size();
    // The new publics come after every public seen so far, so an external that waits has
    // met none of its name yet and takes the first new one that matches it.
    for (std::size_t m = first_new; m < modules.size(); ++m) {
        for (LinkSymbol& symbol : modules[m]->publics) {
            if (symbol.name.empty())
                continue;
            offer_to_waiting(*modules[m], symbol);
            index_public(*modules[m], symbol);
        }
    }
    for (std::size_t m = first_new; m < modules.size(); ++m) {
        for (LinkSymbol& external : modules[m]->externals) {
            // Each external counts as unmatched until decide() matches it, so one without a name,
            // or one whose space disagrees, keeps any_unresolved() true.
            ++unmatched_;
            if (external.name.empty() || external.value != kUnresolvedValue)
                continue;
            if (const PublicEntry* found = first_public_for(*modules[m], external))
                decide(external, *modules[m], *found->symbol);
            else
                wait(*modules[m], external);
        }
    }
}

// try_emplace leaves an earlier entry in place, which is what makes each map hold the first public
// of a name. The order numbers run across all three maps, so entries from different maps can be
// compared.
void SymbolMatcher::index_public(const LinkModule& module, LinkSymbol& symbol)
{
    PublicEntry entry{&symbol, next_public_order_++};
    first_public_.try_emplace(symbol.name, entry);
    if (module.is_assembly)
        first_assembly_public_.try_emplace(upper_name(symbol.name), entry);
    else
        first_other_public_.try_emplace(symbol.name, entry);
}

// Decides every waiting external that `symbol` matches: those of its exact name, and, for a
// public of an assembly module, those of assembly modules whose name differs only in case.
// They are decided in module-list order, so the public's references keep that order.
void SymbolMatcher::offer_to_waiting(const LinkModule& module, LinkSymbol& symbol)
{
    std::vector<WaitingExternal> exact, nocase;
    // Extracting takes the whole waiting list out for good, since decide() settles each external
    // whether or not the spaces agree.
    if (auto node = waiting_.extract(symbol.name))
        exact = std::move(node.mapped());
    // An external decided through one map can remain in the other. Say an assembly external Foo
    // waits under both Foo and FOO: an assembly public foo takes it through FOO, and a later
    // public Foo still finds it under Foo, where the value check below passes it by.
    if (module.is_assembly) {
        if (auto node = waiting_assembly_.extract(upper_name(symbol.name)))
            nocase = std::move(node.mapped());
    }
    std::vector<WaitingExternal> merged;
    merged.reserve(exact.size() + nocase.size());
    // std::merge needs both lists sorted by order; they are, because wait() appends with a growing
    // number. Orders 1, 4 and 1, 3 merge to 1, 1, 3, 4.
    std::merge(exact.begin(), exact.end(), nocase.begin(), nocase.end(),
               std::back_inserter(merged),
               [](const WaitingExternal& a, const WaitingExternal& b) { return a.order < b.order; });
    for (const WaitingExternal& w : merged) {
        if (w.symbol->value == kUnresolvedValue)  // one in both lists is decided once
            decide(*w.symbol, *w.module, symbol);
    }
}

// The first public in module-list order whose name the case rule lets `external` meet.
const SymbolMatcher::PublicEntry* SymbolMatcher::first_public_for(const LinkModule& module,
                                                                  const LinkSymbol& external)
{
    auto find = [](auto& map, const std::string& key) -> const PublicEntry* {
        auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    };
    // An external of any other module needs the exact name, whatever the public's module, so the
    // map over all publics answers alone.
    if (!module.is_assembly)
        return find(first_public_, external.name);
    const PublicEntry* exact = find(first_other_public_, external.name);
    const PublicEntry* nocase = find(first_assembly_public_, upper_name(external.name));
    if (!exact || !nocase)
        return exact ? exact : nocase;
    // Both rules found a public, and the earlier one wins even if its case differs: for the
    // external Start, an assembly public START of order 2 beats a public Start of order 5 from
    // another kind of module.
    return exact->order < nocase->order ? exact : nocase;
}

// An external of an assembly module is filed under two keys, as it may meet an exact name from any
// module or a name differing in case from an assembly module. Both entries carry the same order
// number.
void SymbolMatcher::wait(const LinkModule& module, LinkSymbol& external)
{
    WaitingExternal w{&external, &module, next_external_order_++};
    waiting_[external.name].push_back(w);
    if (module.is_assembly)
        waiting_assembly_[upper_name(external.name)].push_back(w);
}

// The external has met a public of its name: matched when the spaces agree; either way it
// takes no other public from now on.
void SymbolMatcher::decide(LinkSymbol& external, const LinkModule& module, LinkSymbol& symbol)
{
    // Set before the spaces are compared: leaving kUnresolvedValue is what marks the external as
    // decided, and report_unresolved_externals() tells a space mismatch from a missing name by it.
    external.value = 0;
    if (external.space != symbol.space)
        return;
    external.match = &symbol;
    --unmatched_;
    // The set only detects repeats, while the list keeps the order. A module with two externals
    // for one public is listed once.
    if (symbol.referenced_by.insert(module.name).second)
        symbol.references.push_back(module.name);
}

namespace {

// Name and space form the key together, so one name in two spaces is no duplicate.
struct SpacedName {
    std::string name;
    uint8_t space;
    bool operator==(const SpacedName&) const = default;
};

struct SpacedNameHash {
    std::size_t operator()(const SpacedName& n) const
    {
        return std::hash<std::string>()(n.name) * 31 + n.space;
    }
};

}  // namespace

void report_duplicate_publics(LinkRun& run)
{
    // Walk the modules from the last one back, remembering what the later modules define, so
    // that each public learns whether a later module defines it again.
    std::unordered_set<SpacedName, SpacedNameHash> later, later_assembly;
    // One flag for each public, nameless ones included, so that the flags line up with the publics
    // in the second walk.
    std::vector<std::vector<bool>> duplicated(run.modules.size());
    for (std::size_t m = run.modules.size(); m-- > 0;) {
        const LinkModule& module = *run.modules[m];
        for (const LinkSymbol& p : module.publics) {
            bool again = !p.name.empty() &&
                         (later.contains({p.name, p.space}) ||
                          (module.is_assembly &&
                           later_assembly.contains({upper_name(p.name), p.space})));
            duplicated[m].push_back(again);
        }
        // A separate loop, because inserting while testing would make a name that occurs twice in
        // one module count as its own duplicate.
        for (const LinkSymbol& p : module.publics) {
            if (p.name.empty())
                continue;
            later.insert({p.name, p.space});
            if (module.is_assembly)
                later_assembly.insert({upper_name(p.name), p.space});
        }
    }
    // The errors are sent in a forward walk to come in module-list order. With init defined in
    // modules 0, 1 and 2, modules 0 and 1 are reported and module 2 is not.
    for (std::size_t m = 0; m < run.modules.size(); ++m) {
        const LinkModule& module = *run.modules[m];
        std::size_t i = 0;
        for (const LinkSymbol& p : module.publics) {
            if (duplicated[m][i++])
                run.report.error(ERR_MULTIPLE_PUBLIC, p.name, module_label(module));
        }
    }
}

void report_unresolved_externals(LinkRun& run)
{
    for (const auto& module : run.modules) {
        std::string label(module_label(*module));
        for (const LinkSymbol& e : module->externals) {
            if (e.match)
                continue;
            const char* format = e.value == kUnresolvedValue
                                     ? "'%s' in file '%s'"
                                     : "'%s' in file '%s': mismatch symbol space";
            run.report.error(ERR_UNRESOLVED_EXTERNAL,
                             format_text(format, e.name.c_str(), label.c_str()));
        }
    }
}

// Returns 0 both for an unknown index and for an external without a match. Only the second sets
// `external`; after an unknown index the caller's pointer is unchanged, so it needs a starting
// value.
uint32_t external_by_index(LinkRun& run, const LinkModule& module, uint16_t index,
                           const LinkSymbol** external)
{
    auto it = module.externals_by_index.find(index);
    if (it == module.externals_by_index.end()) {
        std::string label(module_label(module));
        run.report.error(ERR_EXTERNAL_NOT_FOUND,
                         format_text("(wrong index) in module '%s'", label.c_str()));
        return 0;
    }
    *external = it->second;
    return it->second->match ? it->second->match->value : 0;
}
