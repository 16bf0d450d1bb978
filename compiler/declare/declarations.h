// What one compile knows of its declarations: the symbol lists, the declaration context, the
// running offsets and the table of shared basic base types. Lives in the run object; reset
// when a unit starts and emptied by free_all_records.
#pragma once

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/block_names.h"
#include "model/name_index.h"
#include "model/records.h"

// One shared base type for each combination of qualifiers and basic type; records point here
// instead of owning a copy of a basic type.
class SharedBaseTypes {
public:
    SharedBaseTypes();
    SharedBaseTypes(const SharedBaseTypes&) = delete;
    SharedBaseTypes& operator=(const SharedBaseTypes&) = delete;

    static constexpr int kQualifierSets = 4;   // none, const, volatile, both

    // The record for base codes 1-6 with a modifier and sign in range, for a plain char (its
    // sign none), or for bit, BYTE and WORD (whose modifier and sign are ignored); null when a
    // code is out of range.
    BaseTypeRec* find(int qualifiers, int base, int modifier, int sign);
    BaseTypeRec* plain_int() { return find(0, base_code::kInt, size_modifier::kPlain, signedness::kSigned); }
    bool holds(const BaseTypeRec* record) const;

private:
    static constexpr int kSized = 6 * 3 * 2;     // base 1-6, modifier 1-3, sign 1-2
    static constexpr int kPlainChar = kSized + 3;        // after bit, BYTE, WORD
    static constexpr int kPerQualifiers = kPlainChar + 1;
    std::array<BaseTypeRec, kQualifierSets * kPerQualifiers> bases_{};
    std::array<BasicTypeRec, kQualifierSets * kPerQualifiers> details_{};
};

// The enumerations, structures and unions declared with a body in the parameter lists of the
// declarator being read. Their tags and constants have the scope of their list: they are seen
// to the list's end and, for the outermost list of a function definition, in the function's
// body, and nowhere else.
struct PrototypeScope {
    std::vector<std::size_t> open_lists;   // where each open list's tags begin
    std::vector<TypeNameEntry*> tags;      // those of the open lists and the last file-level one
    std::vector<TypeNameEntry*> body;      // those the function being defined sees
};

// The running offsets of the DDATA, DATA, XDATA and BDATA areas.
struct SpaceOffsets {
    long ddata = 0;
    long data = 0;
    long xdata = 0;
    long bdata = 0;
};

struct Declarations {
    DeclContext* decl_context = nullptr;
    int local_level = 0;
    FunctionRec* function_list = nullptr;   // the head is the function being declared
    SymbolRec* global_symbols = nullptr;
    SymbolRec* static_symbols = nullptr;
    TypeNameEntry* type_names = nullptr;
    FunctionRec* implicit_functions = nullptr;
    EnumConst* enum_list = nullptr;         // the enumeration list under construction
    // Its constants by name, the newest of each name.
    std::unordered_map<std::string, const EnumConst*, NameHash, std::equal_to<>> enum_list_names;
    PrototypeScope prototype;
    int type_id_counter = 0;
    long global_data_offset = 0;
    long frame_offset = 0;
    SpaceOffsets space_offsets;
    std::string last_declared_name;
    bool typedef_mode = false;
    int bit_position = 0;
    bool freeing = false;   // free_all_records is at work; its messages do not unwind
    SharedBaseTypes shared;
    NameIndexes names;   // the file-level lists above by name
    BlockScopes blocks;  // the names of the open blocks of the function being compiled
};
