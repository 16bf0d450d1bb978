// The symbol table: definitions, redefinitions, externals, publics, placeholders and the case
// rule of names.
#include <gtest/gtest.h>

#include "asm_test_support.h"
#include "messages.h"
#include "run.h"
#include "symbols.h"

namespace {

// Runs definitions one after another against a single AsmRun, then checks the returned symbol, the
// table and the message numbers queued in the run. GoogleTest builds a new fixture for each test,
// so table, queue and line count start afresh. Tests mostly go through define, which moves to a
// new line first; those that call a function of the symbol table directly advance line_number
// themselves where two messages could otherwise share a line.
class Symbols : public ::testing::Test {
protected:
    Symbols() : run(AsmFileSetStruct{}) {}

    // Each definition on its own line, so that every message is kept.
    AsmSymbol* define(int32_t request, std::string_view name, int32_t number = 0, int32_t space = 0)
    {
        ++run.line_number;
        SymbolDefinition def;
        def.request = request;
        def.name = name;
        def.number = number;
        // Both fields get the same figure, so the helper serves a request whichever of the two it
        // reads.
        def.value = number;
        def.space = space;
        return define_symbol(run, def);
    }

    AsmRun run;
};

TEST_F(Symbols, SetRedefinesSetButNotEqu)
{
    define(SYM_SET_NUMBER, "N", 1);
    EXPECT_EQ(define(SYM_SET_NUMBER, "N", 2)->value, 2);
    EXPECT_TRUE(queued_message_numbers(run).empty());
    define(SYM_EQU_NUMBER, "E", 1);
    // A refused redefinition still returns the existing symbol, which lets the checks show that
    // the EQU value 1 survived the attempted 5.
    AsmSymbol* e = define(SYM_SET_NUMBER, "E", 5);
    EXPECT_EQ(e->kind, SYM_EQU_NUMBER);
    EXPECT_EQ(e->value, 1);
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{2}));
}

TEST_F(Symbols, RepeatedExternNeedsTheSameSpace)
{
    define(SYM_EXTERNAL, "X", 0, 0);
    define(SYM_EXTERNAL, "X", 0, 0);
    EXPECT_TRUE(queued_message_numbers(run).empty());
    define(SYM_EXTERNAL, "X", 0, 1);
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{2}));
}

TEST_F(Symbols, PublicMakesLocalsPublicAndLeavesExternals)
{
    define(SYM_EXTERNAL, "EXT", 0, 0);
    define(SYM_DATA_LABEL, "LAB", 4);
    define(SYM_PUBLIC_REQUEST, "EXT");
    define(SYM_PUBLIC_REQUEST, "LAB");
    EXPECT_EQ(run.symbols.lookup("EXT")->scope, SCOPE_EXTERNAL);
    EXPECT_EQ(run.symbols.lookup("LAB")->scope, SCOPE_PUBLIC);
    // EXT was passed over without a message, but a name that has no definition gives a null result
    // and message 1.
    EXPECT_EQ(define(SYM_PUBLIC_REQUEST, "NOWHERE"), nullptr);
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{1}));
}

TEST_F(Symbols, PlaceholderIsFilledByTheLaterDefinition)
{
    AsmSymbol* early = define(SYM_PLACEHOLDER, "FWD");
    AsmSymbol* label = define(SYM_CODE_LABEL, "FWD", 0x20);
    // The definition fills the same entry in place, so a pointer taken at the forward reference
    // stays good.
    EXPECT_EQ(early, label);
    EXPECT_EQ(label->kind, SYM_CODE_LABEL);
    EXPECT_EQ(label->value, 0x20);
    EXPECT_EQ(run.symbols.size(), 1u);
    EXPECT_TRUE(queued_message_numbers(run).empty());
}

TEST_F(Symbols, ExternalsAreReferencedOnlyWhenUsed)
{
    EXPECT_FALSE(define(SYM_EXTERNAL, "UNUSED")->referenced);
    EXPECT_TRUE(define(SYM_EXTERNAL, "?INTERNAL")->referenced);
    define(SYM_EXTERNAL, "USED");
    find_symbol(run, "USED");
    EXPECT_TRUE(run.symbols.lookup("USED")->referenced);
}

TEST_F(Symbols, NamesFollowTheCaseOption)
{
    define(SYM_DATA_LABEL, "Loop", 1);
    EXPECT_EQ(define(SYM_DATA_LABEL, "LOOP", 2)->value, 1);  // one symbol: a duplicate
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{2}));

    AsmFileSetStruct sensitive{};
    // Bit 1 keeps names apart by case. It is set before the run is built from the record; the
    // fixture's zeroed record leaves it clear, so there Loop and LOOP meet.
    sensitive.asmFlags = 1u << 1;
    AsmRun exact(sensitive);
    SymbolDefinition def;
    def.request = SYM_DATA_LABEL;
    def.name = "Loop";
    define_symbol(exact, def);
    def.name = "LOOP";
    define_symbol(exact, def);
    EXPECT_EQ(exact.symbols.size(), 2u);
}

TEST_F(Symbols, RegisterLookupsNeedARegisterAlias)
{
    define(SYM_EQU_REGISTER, "COUNT", 3)->byte_register = true;
    define(SYM_EQU_NUMBER, "TEN", 10);
    bool byte = false;
    EXPECT_EQ(find_register_symbol(run, "COUNT", byte), 3);
    EXPECT_TRUE(byte);
    // A failed lookup returns 0, so the messages tell the cases apart: 21 for a symbol that is no
    // register, 1 for an unknown name.
    ++run.line_number;
    EXPECT_EQ(find_register_symbol(run, "TEN", byte), 0);
    ++run.line_number;
    EXPECT_EQ(find_register_symbol(run, "NONE", byte), 0);
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{21, 1}));
}

TEST_F(Symbols, AddressEquateAddsItsBase)
{
    define(SYM_DATA_LABEL, "BUF", 0x10);
    define(SYM_EXTERNAL, "FAR");
    SymbolDefinition def;
    def.request = SYM_DATA_ADDRESS;
    def.name = "FIELD";
    def.value = 4;
    def.base_name = "BUF";
    // The offset 4 is added to BUF at 0x10, giving 0x14.
    EXPECT_EQ(define_symbol(run, def)->value, 0x14);
    ++run.line_number;
    def.name = "OTHER";
    def.base_name = "FAR";
    define_symbol(run, def);
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{115}));
}

TEST_F(Symbols, PublicNamesAreRecordedOnceAndAppliedAfterPassOne)
{
    add_public_name(run, "LAB", "");
    ++run.line_number;
    add_public_name(run, "lab", "");
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{4}));
    define(SYM_DATA_LABEL, "LAB", 2);
    // The name was recorded before LAB existed, so this call has to come after the definitions.
    define_public_names(run);
    EXPECT_EQ(run.symbols.lookup("LAB")->scope, SCOPE_PUBLIC);
}

TEST_F(Symbols, UnknownRequestChangesNothing)
{
    EXPECT_EQ(define(6, "ODD"), nullptr);
    EXPECT_EQ(run.symbols.size(), 0u);
    EXPECT_EQ(queued_message_numbers(run), (std::vector<int>{300}));
}

}  // namespace
