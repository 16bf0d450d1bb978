// The declaration records' rules on hand-built records: sizes per data model, the size
// limit, distances, lookup order, type comparison, space compatibility and alignment.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "declare/unit_end.h"
#include "kernel/reporter.h"
#include "model/alignment.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_compare.h"
#include "model/type_size.h"
#include "parse/parser.h"

namespace {

// Fixture for rules that work on declaration records: the helpers build base types and derivation
// chains directly, with no source parsed, and hand them to the rule under test. Reported message
// numbers gather in f.host, so a test that compares the whole list also shows that its earlier
// calls reported nothing else.
class TypeRules : public ::testing::Test {
protected:
    // Opens the run on first use and returns the same one afterwards. A test can therefore change
    // run().params between two calls and the next rule sees the new value.
    CompileRun& run()
    {
        if (!run_) {
            // Both models are set on the record before open(), so the run starts with them.
            f.record().genCodeModel = 2;
            f.record().genDataModel = 3;
            run_ = &f.open("#line 1 \"a.c\"\n");
            reset_parse_state(*run_);
            run_->current_file_name = "a.c";
        }
        return *run_;
    }
    BaseTypeRec* basic(int code, int modifier = 0)
    {
        // detail and given end with this call, so slot may be returned only because copy_base_type
        // receives its address and can point it at a copy.
        BasicTypeRec detail{code, modifier, 0};
        BaseTypeRec given{0, 0, base_kind::kBasic, 0, &detail};
        BaseTypeRec* slot = &given;
        copy_base_type(run(), &slot, false);
        return slot;
    }
    // Chains read from the outside in: node(kArray, 3, node(kArray, 4)) is an array of three
    // arrays of four. Fields not set here are zero from tracked_calloc.
    DerivNode* node(int kind, long arg = 0, DerivNode* next = nullptr)
    {
        auto* n = static_cast<DerivNode*>(tracked_calloc(run(), 1, sizeof(DerivNode)));
        n->kind = kind;
        n->arg = arg;
        n->next = next;
        return n;
    }
    long size_of(BaseTypeRec* base, DerivNode* derivation = nullptr)
    {
        TypeAttr attr{0, 0, 0, 0, 0, base, derivation};
        return type_size(run(), attr);
    }

    CompileFixture f;
    CompileRun* run_ = nullptr;
};

TEST_F(TypeRules, BasicSizes)
{
    // A bit has no size in bytes and yields -1, the value the alignment test later passes in as
    // bit_size.
    const struct { int code, modifier; long size; } cases[] = {
        {base_code::kInt, size_modifier::kLong, 4}, {base_code::kInt, size_modifier::kShort, 2},
        {base_code::kInt, 0, 2},                     {base_code::kDouble, size_modifier::kLong, 8},
        {base_code::kByte, 0, 1},                    {base_code::kWord, 0, 2},
        {base_code::kBit, 0, -1},                    {base_code::kChar, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code * 10 + c.modifier);
        EXPECT_EQ(size_of(basic(c.code, c.modifier)), c.size);
    }
}

TEST_F(TypeRules, ArrayAndPointerSizesFollowTheDataModel)
{
    // 3 * 4 elements of 2 bytes make 24.
    EXPECT_EQ(size_of(basic(base_code::kInt), node(deriv_kind::kArray, 3, node(deriv_kind::kArray, 4))), 24);
    // Five pointers of 2 bytes make 10 in data model 3; in model 5 the same chain gives 5 * 4 =
    // 20.
    EXPECT_EQ(size_of(basic(base_code::kChar), node(deriv_kind::kArray, 5, node(deriv_kind::kPointer))), 10);
    run().params.genDataModel = 5;
    EXPECT_EQ(size_of(basic(base_code::kChar), node(deriv_kind::kArray, 5, node(deriv_kind::kPointer))), 20);
    // An array of functions reports 213 and returns 0 instead of stopping the run.
    EXPECT_EQ(size_of(basic(base_code::kInt), node(deriv_kind::kArray, 3, node(deriv_kind::kFunction))), 0);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{213});
}

TEST_F(TypeRules, SizeLimitIs65536)
{
    // The limit itself is still accepted, without any message.
    EXPECT_EQ(size_of(basic(base_code::kChar), node(deriv_kind::kArray, 65536)), 65536);
    EXPECT_TRUE(f.host.messages.empty());
    // 2^32 + 1 elements wrapped to 1 in 32 bits; the product is taken in 64 bits.
    EXPECT_THROW(size_of(basic(base_code::kChar),
                         node(deriv_kind::kArray, 65536, node(deriv_kind::kArray, 65537))),
                 kernel::FatalStop);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{509});
}

TEST_F(TypeRules, FarIsTruncatedInSmallDataModels)
{
    run().params.genDataModel = 2;
    // The distance asked for is replaced, not refused: the caller gets near back, together with
    // message 559.
    EXPECT_EQ(effective_distance(run(), distance::kFar, ObjectKind::kData), distance::kNear);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{559});
    run().params.genDataModel = 4;
    EXPECT_EQ(pointer_size(run(), distance::kFar), 4);
    EXPECT_EQ(effective_distance(run(), distance::kNone, ObjectKind::kFunction), distance::kNear);
}

// The record gets its own copy of the name and a size of 2, so it counts as complete. The base
// type stays null until a test sets it.
SymbolRec* symbol(CompileRun& run, const char* name, int storage_class)
{
    auto* s = static_cast<SymbolRec*>(tracked_calloc(run, 1, sizeof(SymbolRec)));
    s->name = tracked_strdup(run, name);
    s->storageClass = storage_class;
    s->size = 2;
    return s;
}

FunctionRec* function(CompileRun& run, const char* name, int kind)
{
    auto* fn = static_cast<FunctionRec*>(tracked_calloc(run, 1, sizeof(FunctionRec)));
    fn->name = tracked_strdup(run, name);
    fn->kind = kind;
    // Zeroed memory would leave 0 here, so -1 has to be stored explicitly.
    fn->interruptVector = -1;
    return fn;
}

TEST_F(TypeRules, LookupFindsStaticsBeforeGlobalsAndVariantsByPrefix)
{
    SymbolRec* global = symbol(run(), "v", storage::kNone);
    SymbolRec* file_static = symbol(run(), "v", storage::kStatic);
    EXPECT_TRUE(insert_symbol(run(), global, name_space::kVariable, 0));
    EXPECT_TRUE(insert_symbol(run(), file_static, name_space::kVariable, 0));
    EXPECT_EQ(lookup_symbol(run(), "v", name_space::kVariable, 0, 0), file_static);

    // With last argument 0, "put" also finds "put?x" and marks the result as a variant; with 1
    // only the exact name counts, so the same lookup gives null.
    EXPECT_TRUE(insert_symbol(run(), function(run(), "put?x", 1), name_space::kFunction, 0));
    FuncRef* ref = find_function(run(), "put", 0, 0);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->variant, 1);
    // The reference belongs to the caller and is freed here; the function record itself stays in
    // its list.
    free_func_ref(run(), ref);
    EXPECT_EQ(find_function(run(), "put", 0, 1), nullptr);
}

// A repeated definition is freed by insert_symbol; the caller learns so and drops it.
TEST_F(TypeRules, RepeatedDefinitionIsReportedAndNotKept)
{
    EXPECT_TRUE(insert_symbol(run(), function(run(), "main", 2), name_space::kFunction, 0));
    EXPECT_FALSE(insert_symbol(run(), function(run(), "main", 2), name_space::kFunction, 0));
    EXPECT_EQ(f.host.numbers(), std::vector<int>{245});
    // The first definition survives the rejected one.
    EXPECT_EQ(functions_named(run(), "main").size(), 1u);
}

TEST_F(TypeRules, NameSpace0Reports607BeforeStopping)
{
    // The message must be recorded before the exception leaves insert_symbol, or the list below
    // would be empty.
    EXPECT_THROW(insert_symbol(run(), symbol(run(), "x", 0), name_space::kNone, 0),
                 kernel::FatalStop);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{607});
}

TEST_F(TypeRules, PointerAndArrayDifferOnlyInRedeclarations)
{
    BaseTypeRec* c = basic(base_code::kChar);
    DerivNode* pointer = node(deriv_kind::kPointer);
    DerivNode* array = node(deriv_kind::kArray, 4);
    EXPECT_EQ(types_differ(run(), c, c, pointer, array, CompareMode::kExpression), 0);
    EXPECT_NE(types_differ(run(), c, c, pointer, array, CompareMode::kRedeclaration), 0);
    // The operands are swapped here, so the array comes first and the pointer second.
    EXPECT_EQ(types_differ(run(), c, c, array, pointer, CompareMode::kParameter), 0);
    // Null derivations compare the bare base types, and char against int differs even in the most
    // lenient use.
    EXPECT_NE(types_differ(run(), c, basic(base_code::kInt), nullptr, nullptr,
                           CompareMode::kExpression), 0);
}

// "char v[4];" then "extern char *v;": the check reports 253 with the name, after the
// chains' own warning 8; the same type again, or a different space, is judged as well.
TEST_F(TypeRules, RedeclarationCheckReports253)
{
    BaseTypeRec* c = basic(base_code::kChar);
    SymbolRec* earlier = symbol(run(), "v", storage::kNone);
    earlier->baseType = c;
    earlier->derivation = node(deriv_kind::kArray, 4);

    // The matching redeclaration runs first and must stay silent, so that the list 8, 253 below
    // comes from the pointer alone.
    EXPECT_TRUE(redeclaration_agrees(run(), *earlier, c, node(deriv_kind::kArray, 4), 0));
    EXPECT_TRUE(f.host.messages.empty());

    EXPECT_FALSE(redeclaration_agrees(run(), *earlier, c, node(deriv_kind::kPointer), 0));
    ASSERT_EQ(f.host.numbers(), (std::vector<int>{8, 253}));
    EXPECT_EQ(f.host.messages.back().text, "Type mismatch in redeclaration of v ");
    EXPECT_EQ(f.host.messages.back().kind, MSG_ERROR);

    // Type and derivation match again; only the space differs, and that is enough for 253.
    EXPECT_FALSE(redeclaration_agrees(run(), *earlier, c, node(deriv_kind::kArray, 4),
                                      space::kCode));
    EXPECT_EQ(f.host.numbers().back(), 253);
}

TEST_F(TypeRules, SpaceCompatibility)
{
    EXPECT_EQ(spaces_compatible(run(), space::kData, space::kDataDirect, false), 1);
    EXPECT_EQ(spaces_compatible(run(), space::kNone, space::kData, true), 1);
    // The strict last argument separates kData from kDataDirect, which the first call accepted,
    // while kNone still goes with kData.
    EXPECT_EQ(spaces_compatible(run(), space::kData, space::kDataDirect, true), 0);
    EXPECT_EQ(spaces_compatible(run(), space::kCode, space::kData, false), 0);
    // With bit 3 of codeGenFlags set, the CODE and DATA pair refused just above is accepted.
    run().params.codeGenFlags = 1u << 3;
    EXPECT_EQ(spaces_compatible(run(), space::kCode, space::kData, false), 1);
    EXPECT_EQ(f.host.numbers(), (std::vector<int>{16, 16}));
}

TEST_F(TypeRules, AlignmentOfParametersAndGlobals)
{
    long offset = 3, size = 1;
    // Offset and size are passed by reference and updated in place. With fourth argument 0 the odd
    // offset 3 stays; with 1 it moves up to 4 and the single char is widened to 2 bytes.
    align_storage_offset(run(), offset, size, 0, basic(base_code::kChar), nullptr);
    EXPECT_EQ(offset, 3);
    align_storage_offset(run(), offset, size, 1, basic(base_code::kChar), nullptr);
    EXPECT_EQ(offset, 4);
    EXPECT_EQ(size, 2);
    long bit_offset = 1, bit_size = -1;
    align_storage_offset(run(), bit_offset, bit_size, 1, basic(base_code::kBit), nullptr);
    // The -1 of a bit must not reach the offset arithmetic as a size; it becomes 2.
    EXPECT_EQ(bit_size, 2);
}

// The end of the unit reports a global still without a size; freeing then empties the lists.
TEST_F(TypeRules, FreeingAllRecordsEmptiesEveryList)
{
    SymbolRec* empty = symbol(run(), "nothing", storage::kNone);
    // Overrides the helper's size of 2, since only an object without a size brings message 244.
    empty->size = 0;
    empty->baseType = basic(base_code::kVoid);
    insert_symbol(run(), empty, name_space::kVariable, 0);
    // Has to run before the records are freed, because it examines the globals still in the list.
    settle_file_objects(run());
    free_all_records(run());
    EXPECT_EQ(run().declare.global_symbols, nullptr);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{244});
}

}  // namespace
