// The names declared in the open blocks of the function being compiled, and its parameters,
// by name: one table for the ordinary identifiers (objects, functions, typedef names and
// enumeration constants, all in one name space) and one for the tags. Every declaration a
// block makes adds an entry with its block's level, whatever its kind; the entries of a block
// leave when the block ends. The entries of a name are kept in the order they were made, so
// the newest is the innermost declaration of the name: a block opened after an entry was made
// and still open lies inside that entry's block.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/name_index.h"
#include "model/records.h"

// What an ordinary identifier is declared as.
namespace ordinary_kind {
inline constexpr int kNone = 0;
inline constexpr int kObject = 1;          // a variable or a parameter
inline constexpr int kFunction = 2;
inline constexpr int kTypedefName = 3;
inline constexpr int kEnumConstant = 4;
}  // namespace ordinary_kind

// One declaration of a block. A function's entry holds no record: the function list decides
// which record stands for the function (model/symbol_table.h).
struct BlockName {
    int level = 0;
    int kind = ordinary_kind::kNone;          // none for a tag
    SymbolRec* object = nullptr;              // the declaration's own record
    TypeNameEntry* type_name = nullptr;       // a typedef name or a tag; a constant's enumeration
    const EnumConst* constant = nullptr;
};

class BlockNames {
public:
    void add(std::string_view name, const BlockName& entry);
    // The declarations of `name` in the open blocks, the innermost last; null when none.
    const std::vector<BlockName>* named(std::string_view name) const;
    // Takes out the entries of blocks of `level` and deeper, newest first, each shown to
    // `leave` with its name before it goes.
    void close(int level, const std::function<void(std::string_view, const BlockName&)>& leave);
    void clear();

private:
    std::vector<std::string> order_;   // the name of each entry, oldest first
    std::unordered_map<std::string, std::vector<BlockName>, NameHash, std::equal_to<>> by_name_;
};

// The two tables of the function being compiled.
struct BlockScopes {
    BlockNames ordinary;
    BlockNames tags;

    void clear()
    {
        ordinary.clear();
        tags.clear();
    }
};
