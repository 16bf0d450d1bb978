// Symbol matching: each module's name and kind, its externals and its publics are read in
// passes 0, 3 and 4; after pass 4 every external is matched with the first public of its name
// in module-list order, under a case rule that depends on the two modules: names of two
// assembly modules meet without regard to letter case, every other pair byte for byte. An
// external that meets its name in another space is never matched again.
//
// Matching goes through tables indexed by the numbers of names (exact and upper-cased), of
// first publics and of waiting externals, so each symbol is looked at a constant number of
// times however often the library search adds a module and matching runs again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resolve/flat_map.h"
#include "read/modules.h"
#include "resolve/name_table.h"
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
    // Module names stay as they are while matching runs; scopes rename modules later.
    void resolve(const std::vector<std::unique_ptr<LinkModule>>& modules);

    // True while some external has no public matched to it.
    bool any_unresolved() const { return unmatched_ != 0; }

    // The names met so far, numbered; the check for duplicate publics numbers its names here.
    NameTable& names() { return names_; }

private:
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    struct PublicEntry {
        LinkSymbol* symbol = nullptr;  // none yet
        std::size_t order = 0;         // place in module-list order
    };
    // An external no public has met yet, in the chain of those that wait for one name (the
    // latest first).
    struct WaitingExternal {
        LinkSymbol* symbol;
        const LinkModule* module;
        uint32_t module_name;  // the number of the module's name
        std::size_t order;
        uint32_t next;  // the one that began to wait before it, or kNone
    };
    // The numbers of a symbol's name, exact and upper-cased (kNone where not needed).
    struct NameNumbers {
        uint32_t exact;
        uint32_t upper;
    };
    // A public and the name of a module it serves: each name is among the references once.
    struct Reference {
        const LinkSymbol* symbol;
        uint32_t module_name;
        bool operator==(const Reference&) const = default;
    };
    struct ReferenceHash {
        uint64_t operator()(const Reference& r) const
        {
            return mix_bits(reinterpret_cast<uintptr_t>(r.symbol) ^ uint64_t{r.module_name} << 48);
        }
    };

    NameNumbers numbers_of(const LinkModule& module, const LinkSymbol& symbol);
    void index_public(const LinkModule& module, LinkSymbol& symbol, NameNumbers name);
    void offer_to_waiting(const LinkModule& module, LinkSymbol& symbol, NameNumbers name);
    const PublicEntry* first_public_for(const LinkModule& module, NameNumbers name) const;
    void wait(const LinkModule& module, uint32_t module_name, LinkSymbol& external,
              NameNumbers name);
    void take_chain(std::vector<uint32_t>& heads, uint32_t name, std::vector<WaitingExternal>& out);
    void decide(LinkSymbol& external, const LinkModule& module, uint32_t module_name,
                LinkSymbol& symbol);

    NameTable names_;
    // By name number, the first public of each name: over all modules, over modules that are
    // not assembly modules, and, by upper-cased name, over assembly modules.
    std::vector<PublicEntry> first_public_;
    std::vector<PublicEntry> first_other_public_;
    std::vector<PublicEntry> first_assembly_public_;
    // By name number, the latest external waiting for that exact name, and, for externals of
    // assembly modules, for that upper-cased name; the chains run through `waiting_pool_`.
    std::vector<uint32_t> waiting_;
    std::vector<uint32_t> waiting_assembly_;
    std::vector<WaitingExternal> waiting_pool_;
    std::vector<WaitingExternal> exact_, nocase_, merged_;  // room for one offer
    FlatSet<Reference, ReferenceHash> references_;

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
