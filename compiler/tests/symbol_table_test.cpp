// The file-level lists and their lookups: the newest record of a name first, a variant of a
// function name found where it stands nearer the head than the name itself, the lookup from
// inside a body stopping at the first file-level record, and records taken out of the middle
// of a list. The lists are checked link by link, since the output walks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_fixture.h"
#include "memory/tracked_heap.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"

namespace {

class SymbolTable : public ::testing::Test {
protected:
    SymbolTable() : run(f.open("")) {}

    FunctionRec* function(const std::string& name, int level, int kind = function_kind::kDeclaration)
    {
        auto* record = static_cast<FunctionRec*>(tracked_calloc(run, 1, sizeof(FunctionRec)));
        record->name = tracked_strdup(run, name);
        record->level = level;
        record->kind = kind;
        EXPECT_TRUE(insert_symbol(run, record, name_space::kFunction, level)) << name;
        return record;
    }
    SymbolRec* variable(const char* name, int storage_class = storage::kNone)
    {
        auto* record = static_cast<SymbolRec*>(tracked_calloc(run, 1, sizeof(SymbolRec)));
        record->name = tracked_strdup(run, name);
        record->storageClass = storage_class;
        EXPECT_TRUE(insert_symbol(run, record, name_space::kVariable, 0)) << name;
        return record;
    }
    // The function found and whether it was found as a variant; the reference is freed.
    std::pair<FunctionRec*, bool> find(const std::string& name, int level, int mode)
    {
        FuncRef* ref = find_function(run, name, level, mode);
        std::pair<FunctionRec*, bool> found{ref ? ref->function : nullptr, ref && ref->variant};
        free_func_ref(run, ref);
        return found;
    }
    template <typename Record>
    static std::vector<Record*> linked(Record* head)
    {
        std::vector<Record*> records;
        for (; head && records.size() < 100; head = head->next)
            records.push_back(head);
        return records;
    }

    CompileFixture f;
    CompileRun& run;
};

TEST_F(SymbolTable, FileLevelFunctionsResolveNewestFirstAndThroughVariants)
{
    FunctionRec* declared = function("f", 0);
    FunctionRec* variant = function("f??x", 0);
    std::string long_name(260, 'n');
    FunctionRec* long_named = function(long_name, 0);
    EXPECT_EQ(find("f", 0, 1), std::make_pair(declared, false));
    EXPECT_EQ(find("f", 0, 0), std::make_pair(variant, true));
    EXPECT_EQ(find("f??x", 0, 1), std::make_pair(variant, false));
    // Names are told apart by their first 254 characters.
    EXPECT_EQ(find(std::string(300, 'n'), 0, 1).first, long_named);
    EXPECT_EQ(find(std::string(253, 'n'), 0, 1).first, nullptr);

    FunctionRec* defined = function("f", 0, function_kind::kDefinition);
    EXPECT_EQ(find("f", 0, 0), std::make_pair(defined, false));
    EXPECT_EQ(functions_named(run, "f"), (std::vector<FunctionRec*>{defined, declared}));
}

TEST_F(SymbolTable, LookupInsideABodyStopsAtTheFirstFileLevelFunction)
{
    FunctionRec* older = function("e", 0);
    FunctionRec* file_level = function("f", 0);
    FunctionRec* defining = function("g", 0, function_kind::kDefinition);
    FunctionRec* block_level = function("h", 2);
    FunctionRec* newer_block_level = function("i", 2);
    EXPECT_EQ(linked(run.declare.function_list),
              (std::vector<FunctionRec*>{defining, newer_block_level, block_level, file_level, older}));

    EXPECT_EQ(find("h", 2, 0).first, block_level);
    EXPECT_EQ(find("f", 2, 0).first, file_level);
    EXPECT_EQ(find("e", 2, 0).first, nullptr);
    EXPECT_EQ(find("e", 2, 1).first, older);
    // The function being defined is not found from inside its own body.
    EXPECT_EQ(find("g", 2, 1).first, nullptr);
    EXPECT_EQ(find("g", 0, 1).first, defining);

    // Taking out the first file-level record moves the stop to the next one.
    EXPECT_TRUE(unlink_function(run, file_level));
    EXPECT_FALSE(unlink_function(run, file_level));
    EXPECT_EQ(linked(run.declare.function_list),
              (std::vector<FunctionRec*>{defining, newer_block_level, block_level, older}));
    EXPECT_EQ(find("f", 2, 1).first, nullptr);
    EXPECT_EQ(find("e", 2, 0).first, older);
    free_function(run, file_level);
}

TEST_F(SymbolTable, ListChangedOutsideTheTableIsStillSearchedInItsOrder)
{
    FunctionRec* first = function("f", 0);
    FunctionRec* second = function("f", 0, function_kind::kDefinition);
    function("g", 0);
    EXPECT_EQ(find("f", 0, 1).first, second);
    // The output reverses the list before it writes it.
    FunctionRec* reversed = nullptr;
    for (FunctionRec* r = run.declare.function_list; r;) {
        FunctionRec* next = r->next;
        r->next = reversed;
        reversed = r;
        r = next;
    }
    run.declare.function_list = reversed;
    EXPECT_EQ(find("f", 0, 1).first, first);
    EXPECT_EQ(functions_named(run, "f"), (std::vector<FunctionRec*>{first, second}));
}

TEST_F(SymbolTable, GlobalTakenOutOfTheMiddleKeepsTheListLinked)
{
    SymbolRec* older = variable("x");
    SymbolRec* middle = variable("x");
    SymbolRec* newest = variable("y");
    SymbolRec* file_static = variable("y", storage::kStatic);
    auto global = [&](const char* name) {
        return static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kVariable, 0, 0));
    };
    EXPECT_EQ(global("x"), middle);
    EXPECT_EQ(global("y"), file_static);

    EXPECT_TRUE(unlink_global_symbol(run, middle));
    EXPECT_FALSE(unlink_global_symbol(run, file_static));
    EXPECT_EQ(linked(run.declare.global_symbols), (std::vector<SymbolRec*>{newest, older}));
    EXPECT_EQ(global("x"), older);

    // Moved to the head, as a redeclaration does.
    EXPECT_TRUE(unlink_global_symbol(run, older));
    insert_symbol(run, older, name_space::kVariable, 0);
    EXPECT_EQ(linked(run.declare.global_symbols), (std::vector<SymbolRec*>{older, newest}));
    EXPECT_EQ(global("x"), older);
    free_symbol(run, middle);
}

}  // namespace
