// The memory space of a string constant. A string's node in an expression and the unit's
// listed node under its label "?CS_n" each carry the space; the listed one decides where
// the string's object is written, and whether it is written at all.
#include "expr/string_spaces.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "codegen/operand_desc.h"
#include "expr/expressions.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr std::size_t kLabelPrefixLength = 4;   // "?CS_"

// The list numbers its strings 1, 2, ... from the oldest and is kept newest first; the index
// takes the entries added since it was last asked, so that every entry is visited once.
ExprList* listed_entry(CompileRun& run, const char* name)
{
    if (!name || std::strncmp(name, "?CS_", kLabelPrefixLength) != 0)
        return nullptr;
    long number = std::strtol(name + kLabelPrefixLength, nullptr, 10);
    std::vector<ExprList*>& index = run.initializers.string_index;
    std::vector<ExprList*> newer;
    for (ExprList* e = run.parse.expressions.string_constants;
         e && std::labs(e->count) > static_cast<long>(index.size()); e = e->next)
        newer.push_back(e);
    index.insert(index.end(), newer.rbegin(), newer.rend());
    if (number < 1 || number > static_cast<long>(index.size()))
        return nullptr;
    ExprList* entry = index[static_cast<std::size_t>(number - 1)];
    return entry && std::labs(entry->count) == number ? entry : nullptr;
}

}  // namespace

ExprNode* listed_string(CompileRun& run, const char* name)
{
    ExprList* entry = listed_entry(run, name);
    return entry ? entry->node : nullptr;
}

void string_literal_space(CompileRun& run, const char* name, int memory_space)
{
    ExprNode* node = listed_string(run, name);
    if (!node)
        return;
    int space = memory_space == space::kNone ? default_data_space(run) : memory_space;
    node->operand->space = space_to_operand_space(run, space);
}

void string_literal_used(CompileRun& run, const char* name)
{
    ExprList* entry = listed_entry(run, name);
    if (entry && entry->count > 0)
        entry->count = -entry->count;
}

void string_constant_set_space(CompileRun& run, int memory_space, ExprNode& string)
{
    if (!string.operand)
        return;
    int space = memory_space == space::kNone ? default_data_space(run) : memory_space;
    string.operand->space = space_to_operand_space(run, space);
    string_literal_space(run, string.operand->name, space);
}
