// Module headers, symbol records, and the matching of externals with publics.
#include "resolve/symbols.h"

#include <algorithm>
#include <iterator>

#include "object_format.h"
#include "object_format/module_records.h"
#include "object_format/symbol_records.h"
#include "read/record_view.h"
#include "run.h"
#include "write/text_format.h"

void read_module_header(LinkRun& run, LinkModule& module, const ObjectRecord& record)
{
    RecordView view(run.report, module, record);
    ByteCursor body = view.cursor();
    ModuleHeaderBody head = ModuleHeaderBody::decode(body);
    if (!view.inside(body))
        return;
    module.name = head.name;
    module.is_assembly = head.kind == MODULE_KIND_ASM;
}

namespace {

bool known_symbol_space(uint8_t space)
{
    return space < SYMSPACE_NONE || space == SYMSPACE_NUMBER;
}

void note_name_length(LinkRun& run, const std::string& name)
{
    if (name.size() > run.longest_name && name.size() <= kLongestNameLimit)
        run.longest_name = name.size();
}

}  // namespace

void read_symbol_record(LinkRun& run, LinkModule& module, const ObjectRecord& record,
                        SymbolKind kind)
{
    RecordView view(run.report, module, record);
    if (view.body().empty())
        return;  // not even a fixed part: a record without items
    std::size_t fixed = view.body()[0];
    view.for_each_item(kSymbolRecordFirstItem, [&](ByteCursor& c) {
        SymbolItem item = SymbolItem::decode(c, fixed);
        if (c.failed())
            return;
        uint8_t space = item.space;
        if (!known_symbol_space(space)) {
            run.report.error(ERR_OBJECT_FORMAT,
                             kind == SymbolKind::Public
                                 ? "Unknown symbol type in public description record"
                                 : "Unknown symbol type in external description record");
        }
        // Made in place in the module's list, which never moves what it holds.
        LinkSymbol& symbol = kind == SymbolKind::Public ? module.publics.emplace_back()
                                                        : module.externals.emplace_back();
        symbol.index = item.index;
        symbol.space = space;
        symbol.type_index = item.type_index;
        symbol.name = item.name;
        symbol.value = kind == SymbolKind::Public ? item.value : kUnresolvedValue;
        note_name_length(run, symbol.name);
        if (kind == SymbolKind::External)
            module.externals_by_index.try_emplace(item.index, &symbol);
    });
}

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
            NameNumbers name = numbers_of(*modules[m], symbol);
            offer_to_waiting(*modules[m], symbol, name);
            index_public(*modules[m], symbol, name);
        }
    }
    for (std::size_t m = first_new; m < modules.size(); ++m) {
        const LinkModule& module = *modules[m];
        uint32_t module_name = names_.intern(module.name);
        for (LinkSymbol& external : modules[m]->externals) {
            ++unmatched_;
            if (external.name.empty() || external.value != kUnresolvedValue)
                continue;
            NameNumbers name = numbers_of(module, external);
            if (const PublicEntry* found = first_public_for(module, name))
                decide(external, module, module_name, *found->symbol);
            else
                wait(module, module_name, external, name);
        }
    }
}

// The numbers of the symbol's name, with room made for them in the tables by name.
SymbolMatcher::NameNumbers SymbolMatcher::numbers_of(const LinkModule& module,
                                                     const LinkSymbol& symbol)
{
    NameNumbers name{names_.intern(symbol.name), kNone};
    if (module.is_assembly)
        name.upper = names_.upper(name.exact);
    if (names_.size() > first_public_.size()) {
        std::size_t size = std::max(names_.size(), 2 * first_public_.size());
        first_public_.resize(size);
        first_other_public_.resize(size);
        first_assembly_public_.resize(size);
        waiting_.resize(size, kNone);
        waiting_assembly_.resize(size, kNone);
    }
    return name;
}

void SymbolMatcher::index_public(const LinkModule& module, LinkSymbol& symbol, NameNumbers name)
{
    PublicEntry entry{&symbol, next_public_order_++};
    auto keep_first = [&entry](PublicEntry& slot) {
        if (!slot.symbol)
            slot = entry;
    };
    keep_first(first_public_[name.exact]);
    if (module.is_assembly)
        keep_first(first_assembly_public_[name.upper]);
    else
        keep_first(first_other_public_[name.exact]);
}

// Takes the chain of externals waiting under `name` out of `heads`, into `out` in the order
// they began to wait.
void SymbolMatcher::take_chain(std::vector<uint32_t>& heads, uint32_t name,
                               std::vector<WaitingExternal>& out)
{
    out.clear();
    for (uint32_t at = heads[name]; at != kNone; at = waiting_pool_[at].next)
        out.push_back(waiting_pool_[at]);
    heads[name] = kNone;
    std::reverse(out.begin(), out.end());
}

// Decides every waiting external that `symbol` matches: those of its exact name, and, for a
// public of an assembly module, those of assembly modules whose name differs only in case.
// They are decided in module-list order, so the public's references keep that order.
void SymbolMatcher::offer_to_waiting(const LinkModule& module, LinkSymbol& symbol,
                                     NameNumbers name)
{
    take_chain(waiting_, name.exact, exact_);
    nocase_.clear();
    if (module.is_assembly)
        take_chain(waiting_assembly_, name.upper, nocase_);
    if (exact_.empty() && nocase_.empty())
        return;
    merged_.clear();
    std::merge(exact_.begin(), exact_.end(), nocase_.begin(), nocase_.end(),
               std::back_inserter(merged_),
               [](const WaitingExternal& a, const WaitingExternal& b) { return a.order < b.order; });
    for (const WaitingExternal& w : merged_) {
        if (w.symbol->value == kUnresolvedValue)  // one in both chains is decided once
            decide(*w.symbol, *w.module, w.module_name, symbol);
    }
}

// The first public in module-list order whose name the case rule lets an external of
// `module` meet.
const SymbolMatcher::PublicEntry* SymbolMatcher::first_public_for(const LinkModule& module,
                                                                  NameNumbers name) const
{
    auto found = [](const PublicEntry& entry) { return entry.symbol ? &entry : nullptr; };
    if (!module.is_assembly)
        return found(first_public_[name.exact]);
    const PublicEntry* exact = found(first_other_public_[name.exact]);
    const PublicEntry* nocase = found(first_assembly_public_[name.upper]);
    if (!exact || !nocase)
        return exact ? exact : nocase;
    return exact->order < nocase->order ? exact : nocase;
}

void SymbolMatcher::wait(const LinkModule& module, uint32_t module_name, LinkSymbol& external,
                         NameNumbers name)
{
    WaitingExternal w{&external, &module, module_name, next_external_order_++, kNone};
    auto push = [&](std::vector<uint32_t>& heads, uint32_t key) {
        w.next = heads[key];
        heads[key] = static_cast<uint32_t>(waiting_pool_.size());
        waiting_pool_.push_back(w);
    };
    push(waiting_, name.exact);
    if (module.is_assembly)
        push(waiting_assembly_, name.upper);
}

// The external has met a public of its name: matched when the spaces agree; either way it
// takes no other public from now on.
void SymbolMatcher::decide(LinkSymbol& external, const LinkModule& module, uint32_t module_name,
                           LinkSymbol& symbol)
{
    external.value = 0;
    if (external.space != symbol.space)
        return;
    external.match = &symbol;
    --unmatched_;
    if (references_.insert({&symbol, module_name})) {
        if (symbol.references.empty())
            symbol.references.reserve(4);  // most publics serve a few modules: no growing
        symbol.references.push_back(module.name);
    }
}

void report_duplicate_publics(LinkRun& run)
{
    // Walk the modules from the last one back, remembering what the later modules define, so
    // that each public learns whether a later module defines it again. A key is a name's
    // number and space, marked for the upper-cased names of assembly modules.
    NameTable& names = run.symbols.names();
    auto key = [](uint32_t name, bool upper, uint8_t space) {
        return uint64_t{name} << 9 | uint64_t{upper} << 8 | space;
    };
    FlatSet<uint64_t, IntegerHash> later;
    std::size_t total = 0;
    for (const auto& module : run.modules)
        total += module->publics.size();
    std::vector<bool> duplicated(total);
    std::vector<std::pair<uint32_t, uint32_t>> numbers;  // exact and upper, of one module
    std::size_t end = total;
    for (std::size_t m = run.modules.size(); m-- > 0;) {
        const LinkModule& module = *run.modules[m];
        std::size_t first = end - module.publics.size();
        numbers.clear();
        for (const LinkSymbol& p : module.publics) {
            if (p.name.empty()) {
                numbers.emplace_back(0, 0);
                continue;
            }
            uint32_t exact = names.intern(p.name);
            numbers.emplace_back(exact, module.is_assembly ? names.upper(exact) : 0);
        }
        std::size_t i = 0;
        for (const LinkSymbol& p : module.publics) {
            auto [exact, upper] = numbers[i];
            bool again = later.contains(key(exact, false, p.space)) ||
                         (module.is_assembly && later.contains(key(upper, true, p.space)));
            duplicated[first + i++] = !p.name.empty() && again;
        }
        i = 0;
        for (const LinkSymbol& p : module.publics) {
            auto [exact, upper] = numbers[i++];
            if (p.name.empty())
                continue;
            later.insert(key(exact, false, p.space));
            if (module.is_assembly)
                later.insert(key(upper, true, p.space));
        }
        end = first;
    }
    std::size_t i = 0;
    for (const auto& module : run.modules) {
        for (const LinkSymbol& p : module->publics) {
            if (duplicated[i++])
                run.report.error(ERR_MULTIPLE_PUBLIC, p.name, module_label(*module));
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

uint32_t external_by_index(LinkRun& run, const LinkModule& module, uint16_t index,
                           const LinkSymbol** external)
{
    LinkSymbol* const* found = module.externals_by_index.find(index);
    if (!found) {
        std::string label(module_label(module));
        run.report.error(ERR_EXTERNAL_NOT_FOUND,
                         format_text("(wrong index) in module '%s'", label.c_str()));
        return 0;
    }
    *external = *found;
    return (*found)->match ? (*found)->match->value : 0;
}
