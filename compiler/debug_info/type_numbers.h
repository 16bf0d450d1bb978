// Type numbers of the side file and the type records they need. Basic types have fixed
// numbers; a struct, union, enumeration or typedef name has the number its declaration got;
// every pointer, array, bit field and function type takes a new number from the unit's
// counter (so the numbers run downward below zero) and gets its record on the way. Memory
// spaces are given to the side file as symbol spaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "model/records.h"

struct CompileRun;

// Fixed numbers of basic types.
namespace debug_type {
inline constexpr int kSignedChar = 1;
inline constexpr int kUnsignedChar = 2;
inline constexpr int kInt = 3;
inline constexpr int kUnsignedInt = 4;
inline constexpr int kLong = 5;
inline constexpr int kUnsignedLong = 6;
inline constexpr int kFloat = 7;
inline constexpr int kVoid = 8;
inline constexpr int kBit = 10;
inline constexpr int kDouble = 11;
// What an aggregate whose record cannot be written is given instead of its number.
inline constexpr int kOverflowedAggregate = 2;
}  // namespace debug_type

// Symbol spaces of side-file items.
namespace debug_space {
inline constexpr uint8_t kCode = 0;
inline constexpr uint8_t kData = 1;
inline constexpr uint8_t kXdata = 2;
inline constexpr uint8_t kBit = 3;
inline constexpr uint8_t kSfr = 4;
inline constexpr uint8_t kFrame = 17;   // parameters and automatic locals
}  // namespace debug_space

// Kinds of type records.
namespace type_def_kind {
inline constexpr uint8_t kPointer = 1;
inline constexpr uint8_t kStruct = 2;
inline constexpr uint8_t kEnum = 3;
inline constexpr uint8_t kUnion = 4;
inline constexpr uint8_t kFunction = 5;
inline constexpr uint8_t kArray = 6;
inline constexpr uint8_t kTypedef = 7;
inline constexpr uint8_t kBitField = 8;
}  // namespace type_def_kind

// The fixed part of an entry that holds one type number: the number's two bytes.
inline constexpr uint8_t kIndexEntryFixed = 2;

int dbg_basic_type_index(const BasicTypeRec* basic);
// The number of a declared type, writing the pointer and array records its derivation needs.
int dbg_type_index(CompileRun& run, int distance, int mem_space, BaseTypeRec* base,
                   DerivNode* derivation, bool bit_field);
int dbg_symbol_type_index(CompileRun& run, const SymbolRec& sym);

// Where an object lives, as the side file sees it, and that space as a symbol space.
int dbg_object_space(CompileRun& run, const SymbolRec& sym);
uint8_t dbg_symbol_space(const CompileRun& run, int mem_space);
int dbg_block_segment_code(int mem_space, bool initialized);

// One type item: the fixed part, the name, and the entries as the kind lays them out.
struct TypeItemHead {
    int type_index = 0;
    unsigned size = 0;
    uint8_t kind = 0;
    unsigned member_count = 0;
    std::string_view name;
};
std::vector<uint8_t> encode_type_item(const TypeItemHead& head, std::span<const uint8_t> entries);
// The bytes of such an item with a name of `name_size` characters and `entries_size` bytes
// of entries.
std::size_t type_item_size(std::size_t name_size, std::size_t entries_size);
