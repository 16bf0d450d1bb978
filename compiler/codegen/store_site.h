// What the parts of a store share: the source and destination with their texts, where the
// value really goes (through a pointer register the pointee's space, type and size), and the
// pointer register that reaches the destination.
#pragma once

#include <string>

#include "codegen/operand_desc.h"
#include "codegen/registers.h"

struct CompileRun;

struct StoreSite {
    OperandDesc& source;
    OperandDesc& dest;
    std::string source_text;
    std::string dest_text;
    bool through_pointer;       // the destination is a pointer held in a register
    AddrKind kind;              // the effective destination kind
    OperandType type;           // the effective destination type
    int32_t size;               // the effective destination size
    std::string pointer;        // the register that reaches the destination
    bool keep_pointer;          // `pointer` is the caller's pointer register: it must not move
    RegisterNames source_regs;  // the source register's word texts

    const char* src(int i) const { return source_regs[static_cast<std::size_t>(i)].c_str(); }
};

inline constexpr const char* kStoreEmitter = "gen_move_to_mem";

// "[r7]" for the stack top, "[r7+T]" for a frame place, each with a word offset when it is not 0.
std::string stack_slot(const std::string& text, int offset);

// A DATA destination reached through r6 or a far pointer register: ES and the select bit
// where the destination needs its segment, then r6 loaded with a named destination's offset.
// Returns the register whose select bit was set (0 for none) for close_es_bracket.
RegisterNumber open_es_bracket(CompileRun& run, const StoreSite& x);
void close_es_bracket(CompileRun& run, RegisterNumber selected);

// The value loaded into a new register of its width and stored from there.
void store_through_register(CompileRun& run, OperandDesc source, OperandDesc* destination);

// The four cases by the source's kind, and the structure copy.
void store_from_register(CompileRun& run, const StoreSite& x);
void store_address(CompileRun& run, const StoreSite& x);
void store_constant(CompileRun& run, const StoreSite& x);
void store_from_memory(CompileRun& run, const StoreSite& x);
void store_block(CompileRun& run, const StoreSite& x);
