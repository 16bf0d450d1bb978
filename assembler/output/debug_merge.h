// The C compiler's debug side file, merged into the object module in C mode. The compiler
// wrote the C module's externals, publics, types and debug symbols as finished records, each
// behind a tag; the merge copies the records of one tag at a time to where they belong in the
// module, after filling in what only the assembler knows: the external index of each
// external, the segment and value of each public and module-level debug symbol.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

struct AsmRun;

// What the merge remembers across its operations within one run.
struct DebugMerge {
    // A cut or damaged side file is reported once, however many operations meet the damage.
    bool damage_reported = false;
    // Block entries come in rising block order, so the merge of a block goes on from where
    // the previous block's merge stopped instead of reading the file from its start again.
    long block_resume = 0;
    uint32_t last_block = 0;  // 0 before the first block merge
    // The names the side file's publics carry, as the symbol table compares them.
    std::unordered_set<std::string> public_keys;
};

// The externals after the assembler's own, with their external indexes filled in.
void merge_dbg_externals(AsmRun& run);
// The publics after the assembler's own, with their segments and values filled in.
void merge_dbg_publics(AsmRun& run);
// With debug information: every type record, after the module-begin scope.
void merge_dbg_types(AsmRun& run);
// With debug information: the module-level debug items, right after the types, with their
// segments and values filled in.
void merge_dbg_module_items(AsmRun& run);
// With debug information, in pass 2: the records of block `number`, copied unchanged.
void merge_dbg_block(AsmRun& run, uint32_t number);

// Notes which names the side file's publics carry, before the assembler writes its own; the
// names the side file does not carry (the compiler's "?" names, the stack and heap lengths
// that the unit with main defines) stay the assembler's to write.
void note_side_file_publics(AsmRun& run);
bool side_file_names_public(const AsmRun& run, std::string_view name);
