// The symbol table: every name of the module (labels, equates, SET names, register aliases,
// address equates, segment names, externals, and placeholders for names used before their
// definition). Pass 1 defines the names, pass 2 looks them up. Lookups go through a hash index
// of the names as compared (upper-cased unless names are case-sensitive), which needs no copy
// of the name; iteration runs newest first, the order in which the table is searched and
// listed. The deferred PUBLIC names live here too.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

struct AsmRun;

enum AsmSymbolKind : int32_t {
    SYM_PLACEHOLDER = 0,
    SYM_EQU_NUMBER = 1,
    SYM_EQU_REGISTER = 2,
    SYM_SET_NUMBER = 3,
    SYM_SET_REGISTER = 4,
    SYM_SEGMENT = 5,
    SYM_CODE_ADDRESS = 7,
    SYM_BIT_ADDRESS = 8,
    SYM_DATA_ADDRESS = 9,
    SYM_XDATA_ADDRESS = 10,
    SYM_EXTERNAL = 12,
    SYM_PUBLIC_REQUEST = 13,   // request only: PUBLIC makes a local symbol public
    SYM_SEGMENT_REF = 14,      // request only: a use of a segment's name
    SYM_CODE_LABEL = 16,
    SYM_DATA_LABEL = 17,
};

enum SymbolScope : int32_t { SCOPE_LOCAL = 0, SCOPE_PUBLIC = 1, SCOPE_EXTERNAL = 4 };

struct AsmSymbol {
    int32_t kind = SYM_PLACEHOLDER;
    std::string name;
    int32_t segment_id = 0;      // the defining segment; the external index of an external
    int32_t space = 0;           // memory space of the value; -1 for register aliases
    int32_t value = 0;
    int32_t scope = SCOPE_LOCAL;
    int32_t listed_value = 0;    // what the listing shows
    std::string base_name;       // the base of an address equate or label
    int32_t def_line = 0;
    std::string block_name;      // the C block current at the definition
    bool byte_register = false;
    bool referenced = false;     // externals without it are not written
    bool defined_in_pass2 = false;
    bool bit_scaled = false;     // a byte address of a bit-unit location
    int32_t code_region = 0;
};

// The arguments of one definition request.
struct SymbolDefinition {
    int32_t request = SYM_PLACEHOLDER;
    std::string_view name;
    int32_t segment_id = 0;
    int32_t space = 0;
    int32_t value = 0;
    int32_t number = 0;
    std::string_view base_name;
    int32_t line = 0;
    std::string_view block_name;
    bool byte_register = false;
    bool bit_scaled = false;
    int32_t code_region = 0;
};

struct PublicName {
    std::string name;
    int32_t line = 0;
    std::string block_name;
};

class SymbolTable {
public:
    void reset(bool case_sensitive);

    // The symbol of that name, or null. Does not mark it referenced.
    AsmSymbol* lookup(std::string_view name) const;
    // The same for a name already in the form lookups compare (see key), with its
    // upper_name_hash.
    AsmSymbol* lookup_key(std::string_view key, uint32_t hash) const;
    // A new symbol at the front of the table.
    AsmSymbol& create(std::string_view name);

    // Every symbol, newest first.
    template <typename Visit>
    void for_each_newest_first(Visit visit) const
    {
        for (auto it = symbols_.rbegin(); it != symbols_.rend(); ++it)
            visit(const_cast<AsmSymbol&>(*it));
    }
    std::size_t size() const { return symbols_.size(); }

    std::vector<PublicName> public_names;  // in the order of the directives
    std::unordered_set<std::string> public_keys;

    // The name as lookups compare it.
    std::string key(std::string_view name) const;

private:
    // A slot of the index: a symbol and the hash of its key; an empty slot has no symbol.
    struct Slot {
        uint32_t hash = 0;
        AsmSymbol* symbol = nullptr;
    };
    uint32_t key_hash(std::string_view name) const;
    bool has_key(const AsmSymbol& symbol, std::string_view name) const;
    void index(AsmSymbol* symbol, uint32_t hash);

    bool case_sensitive_ = false;
    std::deque<AsmSymbol> symbols_;  // oldest first; references stay valid as it grows
    std::vector<Slot> slots_;        // open addressing, a power of two, at most half used
    std::size_t indexed_ = 0;
};

AsmSymbol* define_symbol(AsmRun& run, const SymbolDefinition& def);
// The symbol with the name, marked referenced; null for an empty name or an unknown one.
AsmSymbol* find_symbol(AsmRun& run, std::string_view name);
// The register number of a register alias, with its byte-register flag.
int find_register_symbol(AsmRun& run, std::string_view name, bool& byte_register);
void mark_symbol_seen(AsmRun& run, std::string_view name);
int is_internal_name(std::string_view name);
void add_public_name(AsmRun& run, std::string_view name, std::string_view block_name);
// After pass 1: makes every name of a PUBLIC directive public.
void define_public_names(AsmRun& run);
