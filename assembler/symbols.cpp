// Symbol definition and lookup.
#include "symbols.h"

#include <algorithm>
#include <utility>

#include "messages.h"
#include "scan/name_hash.h"
#include "names.h"
#include "run.h"
#include "spaces.h"

namespace {

// Keeps symbols in a hash index with linear probing and applies definition requests to them.
// define_symbol first weighs a request against what the name already holds, then creates or reuses
// the symbol and lets define_by_request write the fields its kind needs. Lookups through
// find_symbol also mark the symbol as referenced, a flag some definitions then set themselves.
// Public names are collected on their own and later replayed as requests, which must follow the
// definitions they refer to.
constexpr std::size_t kFirstIndexSize = 256;

}  // namespace

void SymbolTable::reset(bool case_sensitive)
{
    case_sensitive_ = case_sensitive;
    symbols_.clear();
    // The slots point at the symbols just cleared, so they are emptied as well; symbol pointers
    // obtained before a reset must not be used afterwards.
    slots_.assign(kFirstIndexSize, Slot{});
    indexed_ = 0;
    public_names.clear();
    public_keys.clear();
}

std::string SymbolTable::key(std::string_view name) const
{
    // add_public_name finds repeats through this key, so they follow the same case rule as symbol
    // lookup.
    return case_sensitive_ ? std::string(name) : upper_ascii(name);
}

// Names are hashed upper-cased whether or not their case counts: names that differ only in
// case then share a hash and are told apart by has_key.
uint32_t SymbolTable::key_hash(std::string_view name) const
{
    return upper_name_hash(name);
}

// Inline in the lookups, which call it for every name they compare.
[[gnu::always_inline]] inline bool SymbolTable::has_key(const AsmSymbol& symbol, std::string_view name) const
{
    // Equal lengths are checked first because the loops below index both names by one counter.
    if (symbol.name.size() != name.size())
        return false;
    const char* stored = symbol.name.data();
    if (case_sensitive_) {
        for (std::size_t i = 0; i < name.size(); ++i)  // names are short: no call to memcmp
            if (stored[i] != name[i])
                return false;
        return true;
    }
    for (std::size_t i = 0; i < name.size(); ++i)
        if (upper_letter(stored[i]) != upper_letter(name[i]))
            return false;
    return true;
}

AsmSymbol* SymbolTable::lookup(std::string_view name) const
{
    return lookup_key(name, key_hash(name));
}

AsmSymbol* SymbolTable::lookup_key(std::string_view key, uint32_t hash) const
{
    // An empty name finds nothing. The size test covers a table with no slots yet, for which the
    // mask below would be meaningless.
    if (key.empty() || slots_.empty())
        return nullptr;
    // The mask works because slot counts are powers of two, from 256 up by doubling. With 256
    // slots, hash 0x1FF starts at slot 255 and the next probe wraps to 0. Probing stops at an
    // empty slot, which index guarantees by keeping at least half of them free.
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask; slots_[i].symbol; i = (i + 1) & mask) {
        if (slots_[i].hash == hash && has_key(*slots_[i].symbol, key))
            return slots_[i].symbol;
    }
    return nullptr;
}

void SymbolTable::index(AsmSymbol* symbol, uint32_t hash)
{
    // The table doubles before it would pass half full: the 129th name makes 258 > 256, so 512
    // slots are made. Stored hashes are reused, and indexed_ restarts at 0 because the recursive
    // calls count the entries again.
    if (2 * (indexed_ + 1) > slots_.size()) {
        std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(std::max(kFirstIndexSize, 2 * slots_.size())));
        indexed_ = 0;
        for (const Slot& slot : old)
            if (slot.symbol)
                index(slot.symbol, slot.hash);
    }
    std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].symbol)
        i = (i + 1) & mask;
    slots_[i] = {hash, symbol};
    ++indexed_;
}

AsmSymbol& SymbolTable::create(std::string_view name)
{
    // The index keeps this symbol's address, so symbols_ must not move its elements when it grows.
    AsmSymbol& symbol = symbols_.emplace_back();
    symbol.name = std::string(name);
    // A name that is there already keeps its first symbol in the index.
    uint32_t hash = key_hash(name);
    if (!lookup_key(name, hash))
        index(&symbol, hash);
    return symbol;
}

AsmSymbol* find_symbol(AsmRun& run, std::string_view name)
{
    AsmSymbol* symbol = run.symbols.lookup(name);
    // Finding a name here counts as a use; code that must not count as one calls lookup directly,
    // as mark_symbol_seen does.
    if (symbol)
        symbol->referenced = true;
    return symbol;
}

namespace {

bool is_set_kind(int32_t kind)
{
    return kind == SYM_SET_NUMBER || kind == SYM_SET_REGISTER;
}

bool is_address_kind(int32_t kind)
{
    // This relies on the address kinds being contiguous in the enum; a kind placed between them
    // would count as an address.
    return kind >= SYM_CODE_ADDRESS && kind <= SYM_XDATA_ADDRESS;
}

void define_address(AsmRun& run, AsmSymbol& s, const SymbolDefinition& def)
{
    s.kind = def.request;
    s.segment_id = def.segment_id;
    s.space = def.space;
    s.value = def.value;
    s.listed_value = def.number;
    s.scope = SCOPE_LOCAL;
    s.base_name = std::string(def.base_name);
    if (AsmSymbol* base = find_symbol(run, def.base_name)) {
        // A bit-scaled base counts in bits: base value 32 with def.value 3 gives 32 * 8 + 3 = 259.
        // Unsigned arithmetic makes overflow wrap. An unknown base adds nothing, and an external
        // one is reported but still added. listed_value keeps def.number, not the sum.
        uint32_t added = static_cast<uint32_t>(base->value) * (def.bit_scaled ? 8u : 1u);
        s.value = static_cast<int32_t>(static_cast<uint32_t>(s.value) + added);
        if (base->scope == SCOPE_EXTERNAL)
            report_asm_message(run, msg::kExternalNotAllowed, def.base_name);
    }
    s.def_line = def.line;
    s.referenced = true;
    s.bit_scaled = def.request == SYM_BIT_ADDRESS ? false : def.bit_scaled;
}

void define_by_request(AsmRun& run, AsmSymbol& s, const SymbolDefinition& def, bool is_new)
{
    switch (def.request) {
    // A placeholder leaves scope, space and line alone; define_symbol still treats the name as
    // undefined, so a later definition fills in the same symbol.
    case SYM_PLACEHOLDER:
        s.kind = SYM_PLACEHOLDER;
        s.value = def.value;
        s.segment_id = def.segment_id;
        s.bit_scaled = def.bit_scaled;
        s.referenced = true;
        break;
    case SYM_EQU_NUMBER:
    case SYM_SET_NUMBER:
        s.kind = def.request;
        s.value = s.listed_value = def.number;
        s.segment_id = def.segment_id;
        s.space = def.space;
        s.scope = SCOPE_LOCAL;
        s.base_name = std::string(def.base_name);
        s.def_line = def.line;
        s.bit_scaled = def.bit_scaled;
        s.referenced = true;
        break;
    case SYM_EQU_REGISTER:
    case SYM_SET_REGISTER:
        s.kind = def.request;
        s.segment_id = def.segment_id;
        // For a register alias, value only repeats the space code; the register number is in
        // listed_value, where find_register_symbol reads it.
        s.space = s.value = MEM_REGISTER;
        s.scope = SCOPE_LOCAL;
        s.listed_value = def.number;
        s.base_name = std::string(def.base_name);
        s.def_line = def.line;
        s.byte_register = def.byte_register;
        s.bit_scaled = def.bit_scaled;
        s.referenced = true;
        break;
    case SYM_SEGMENT:
        s.kind = SYM_SEGMENT;
        s.segment_id = def.segment_id;
        s.space = def.space;
        s.value = 0;
        s.scope = SCOPE_LOCAL;
        s.listed_value = -1;
        s.base_name = std::string(def.base_name);
        s.bit_scaled = def.bit_scaled;
        s.referenced = true;
        break;
    case SYM_EXTERNAL:
        s.kind = SYM_EXTERNAL;
        // A new external starts as unreferenced unless its name begins with '?': "foo" gives
        // false, "?foo" true. One that replaces a placeholder counts as referenced.
        s.referenced = !(is_new && !is_internal_name(def.name));
        s.segment_id = def.segment_id;
        s.space = def.space;
        s.value = 0;
        s.scope = SCOPE_EXTERNAL;
        s.listed_value = 0;
        s.base_name = std::string(def.base_name);
        s.def_line = def.line;
        s.bit_scaled = def.bit_scaled;
        break;
    case SYM_PUBLIC_REQUEST:
        // Externals and names already public stay as they are, without a message.
        if (s.scope == SCOPE_LOCAL)
            s.scope = SCOPE_PUBLIC;
        break;
    case SYM_SEGMENT_REF:
        if (s.kind != SYM_SEGMENT)
            report_asm_message(run, msg::kVariableNotPredefined, def.name);
        // The id is filled in only while it is still -1, so a later reference cannot replace one
        // already set.
        if (s.segment_id == -1)
            s.segment_id = def.segment_id;
        s.def_line = def.line;
        s.bit_scaled = def.bit_scaled;
        s.referenced = true;
        break;
    case SYM_CODE_LABEL:
    case SYM_DATA_LABEL:
        s.kind = def.request;
        s.segment_id = def.segment_id;
        s.space = def.space;
        s.value = s.listed_value = def.value;
        s.scope = SCOPE_LOCAL;
        s.base_name = std::string(def.base_name);
        s.def_line = def.line;
        s.bit_scaled = def.bit_scaled;
        s.referenced = true;
        if (def.request == SYM_DATA_LABEL)
            s.code_region = def.code_region;
        break;
    default:
        define_address(run, s, def);
        break;
    }
}

bool is_known_request(int32_t request)
{
    // A new request kind needs a case here and in define_by_request, whose default branch treats
    // what reaches it as an address.
    switch (request) {
    case SYM_PLACEHOLDER: case SYM_EQU_NUMBER: case SYM_EQU_REGISTER: case SYM_SET_NUMBER:
    case SYM_SET_REGISTER: case SYM_SEGMENT: case SYM_EXTERNAL: case SYM_PUBLIC_REQUEST:
    case SYM_SEGMENT_REF: case SYM_CODE_LABEL: case SYM_DATA_LABEL:
        return true;
    default:
        return is_address_kind(request);
    }
}

}  // namespace

AsmSymbol* define_symbol(AsmRun& run, const SymbolDefinition& def)
{
    if (!is_known_request(def.request)) {
        report_asm_message(run, msg::kInternal, "");
        return nullptr;
    }
    AsmSymbol* found = find_symbol(run, def.name);
    // A placeholder counts as undefined here, so defining it is no duplicate.
    bool defined = found && found->kind != SYM_PLACEHOLDER;
    bool redefining_set = false;
    // Repeating an external with the same space is accepted, and the first declaration's fields
    // stay unchanged.
    if (defined && def.request == SYM_EXTERNAL) {
        if (found->kind != SYM_EXTERNAL || found->space != def.space)
            report_asm_message(run, msg::kDuplicateSymbol, def.name);
        return found;
    }
    if (defined && def.request != SYM_PUBLIC_REQUEST && def.request != SYM_SEGMENT_REF) {
        // SET symbols may be redefined, even from number to register; SET over an EQU symbol is
        // still a duplicate.
        redefining_set = is_set_kind(def.request) && is_set_kind(found->kind);
        if (!redefining_set) {
            report_asm_message(run, msg::kDuplicateSymbol, def.name);
            return found;
        }
    }
    // These two requests only alter an existing symbol, so a missing one is reported rather than
    // created.
    if (!defined && (def.request == SYM_PUBLIC_REQUEST || def.request == SYM_SEGMENT_REF)) {
        report_asm_message(run, msg::kVariableNotPredefined, def.name);
        return nullptr;
    }
    bool is_new = found == nullptr;
    AsmSymbol& symbol = is_new ? run.symbols.create(def.name) : *found;
    // These requests keep the block the symbol already has; a repeated SET stays in the block of
    // its first definition.
    bool keeps_block = def.request == SYM_PLACEHOLDER || def.request == SYM_PUBLIC_REQUEST ||
                       def.request == SYM_SEGMENT_REF || redefining_set;
    if (!keeps_block && !def.block_name.empty())
        symbol.block_name = std::string(def.block_name);
    // The flag is cleared only in the first pass, so a definition in the second cannot undo what
    // mark_symbol_seen recorded.
    if (run.first_pass)
        symbol.defined_in_pass2 = false;
    define_by_request(run, symbol, def, is_new);
    return &symbol;
}

// After either message the result is 0 and byte_register is left untouched, so the caller must
// give it a value beforehand.
int find_register_symbol(AsmRun& run, std::string_view name, bool& byte_register)
{
    AsmSymbol* symbol = find_symbol(run, name);
    if (!symbol) {
        report_asm_message(run, msg::kVariableNotPredefined, name);
        return 0;
    }
    if (symbol->kind != SYM_EQU_REGISTER && symbol->kind != SYM_SET_REGISTER) {
        report_asm_message(run, msg::kNotRegisterType, name);
        return 0;
    }
    byte_register = symbol->byte_register;
    return symbol->listed_value;
}

void mark_symbol_seen(AsmRun& run, std::string_view name)
{
    if (AsmSymbol* symbol = run.symbols.lookup(name))
        symbol->defined_in_pass2 = true;
}

int is_internal_name(std::string_view name)
{
    return !name.empty() && name.front() == '?' ? 1 : 0;
}

void add_public_name(AsmRun& run, std::string_view name, std::string_view block_name)
{
    // Only the first entry for a name is kept. Without case sensitivity, "Foo" and "FOO" clash.
    if (!run.symbols.public_keys.insert(run.symbols.key(name)).second) {
        report_asm_message(run, msg::kRedefinition, name);
        return;
    }
    run.symbols.public_names.push_back(
        PublicName{std::string(name), static_cast<int32_t>(run.line_number), std::string(block_name)});
}

void define_public_names(AsmRun& run)
{
    // Run this after the last definitions: a name not yet defined is reported, and a later SET
    // would make its symbol local again.
    for (const PublicName& pub : run.symbols.public_names) {
        SymbolDefinition def;
        def.request = SYM_PUBLIC_REQUEST;
        def.name = pub.name;
        def.line = pub.line;
        def.block_name = pub.block_name;
        define_symbol(run, def);
    }
}
