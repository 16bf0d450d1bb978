// Symbol matching: each module's name and kind, its externals and its publics are read in
// passes 0, 3 and 4; after pass 4 every external is matched with the first public of its name
// in module-list order, under a case rule that depends on the two modules: names of two
// assembly modules meet without regard to letter case, every other pair byte for byte. An
// external that meets its name in another space is never matched again.
//
// Matching goes through hash indexes of first publics and of waiting externals, so each
// symbol is looked at a constant number of times however often the library search adds a
// module and matching runs again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "modules.h"
#include "object_record.h"

struct LinkRun;

// The widest symbol name the map's name columns allow for; longer names do not widen them.
constexpr std::size_t kLongestNameLimit = 32;
constexpr std::size_t kLongestNameAtStart = 10;

// Pass 0: the module header names the module and tells whether it was assembled from
// assembly source.
void read_module_header(LinkRun& run, LinkModule& module, const ObjectRecord& record);

enum class SymbolKind { External, Public };

// Passes 3 and 4: appends the items of an external or public definition record to the
// module. An item of an unknown space is error 5 and is kept.
void read_symbol_record(LinkRun& run, LinkModule& module, const ObjectRecord& record,
                        SymbolKind kind);

class SymbolMatcher {
public:
    // Matches the externals still without a public. Modules appended to `modules` since the
    // last call bring in their publics (which come after all earlier ones) and externals.
    void resolve(const std::vector<std::unique_ptr<LinkModule>>& modules);

    // True while some external has no public matched to it.
    bool any_unresolved() const { return unmatched_ != 0; }

private:
    struct PublicEntry {
        LinkSymbol* symbol;
        std::size_t order;  // place in module-list order
    };
    struct WaitingExternal {
        LinkSymbol* symbol;
        const LinkModule* module;
        std::size_t order;
    };

    void index_public(const LinkModule& module, LinkSymbol& symbol);
    void offer_to_waiting(const LinkModule& module, LinkSymbol& symbol);
    const PublicEntry* first_public_for(const LinkModule& module, const LinkSymbol& external);
    void wait(const LinkModule& module, LinkSymbol& external);
    void decide(LinkSymbol& external, const LinkModule& module, LinkSymbol& symbol);

    // The first public of each name: over all modules, over modules that are not assembly
    // modules, and, by upper-cased name, over assembly modules.
    std::unordered_map<std::string, PublicEntry> first_public_;
    std::unordered_map<std::string, PublicEntry> first_other_public_;
    std::unordered_map<std::string, PublicEntry> first_assembly_public_;
    // Externals that no public has met yet: by name, and by upper-cased name for those of
    // assembly modules.
    std::unordered_map<std::string, std::vector<WaitingExternal>> waiting_;
    std::unordered_map<std::string, std::vector<WaitingExternal>> waiting_assembly_;

    std::size_t modules_seen_ = 0;
    std::size_t next_public_order_ = 0;
    std::size_t next_external_order_ = 0;
    std::size_t unmatched_ = 0;
};

// Error 14 for each public that a later module defines again in the same space; publics of
// one module are not compared with each other.
void report_duplicate_publics(LinkRun& run);

// Error 16 for each external left without a public.
void report_unresolved_externals(LinkRun& run);

// The value of the public matched to the module's external of `index` (0 without a match),
// with the external stored in `external`. An index the module does not define is error 11.
uint32_t external_by_index(LinkRun& run, const LinkModule& module, uint16_t index,
                           const LinkSymbol** external);
