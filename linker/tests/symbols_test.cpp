// Symbol matching: the case rule, first public wins, space mismatches, references, matching
// again after a module is added, duplicate publics and unresolved externals.
#include "resolve/symbols.h"

#include <gtest/gtest.h>

#include "link_fixture.h"
#include "run.h"
#include "test_modules.h"

namespace {

// Modules built in memory, as passes 0, 3 and 4 would leave them.
class Matching : public ::testing::Test {
protected:
    // Each module sits behind its own unique_ptr, so the reference handed back stays valid when
    // later calls make the vector grow. The tests rely on this, as they keep using earlier modules
    // and symbols after adding new ones.
    LinkModule& module(const std::string& name, bool assembly = true)
    {
        run.modules.push_back(std::make_unique<LinkModule>());
        run.modules.back()->name = name;
        run.modules.back()->is_assembly = assembly;
        return *run.modules.back();
    }
    LinkSymbol& public_symbol(LinkModule& m, const std::string& name, uint8_t space = 0)
    {
        LinkSymbol& s = m.publics.emplace_back();
        s.name = name;
        s.space = space;
        s.index = 1;
        return s;
    }
    // The value starts as kUnresolvedValue, just as read_symbol_record leaves an external, so a
    // test that later finds another value there knows that matching changed it.
    LinkSymbol& external(LinkModule& m, const std::string& name, uint8_t space = 0)
    {
        LinkSymbol& s = m.externals.emplace_back();
        s.name = name;
        s.space = space;
        s.value = kUnresolvedValue;
        return s;
    }

    // Must stand before `run`, which is built from it: members are initialized in the order of
    // their declaration.
    LinkFileSetStruct record{};
    LinkRun run{record};
};

// Case is ignored only when both modules are assembly, so "Foo" meets "FOO" in the first row
// alone. Equal spelling matches whatever the two modules are, as the last two rows show.
TEST_F(Matching, CaseRuleDependsOnBothModules)
{
    const struct {
        bool external_in_assembly;
        bool public_in_assembly;
        const char* external_name;
        const char* public_name;
        bool matched;
    } cases[] = {
        {true, true, "Foo", "FOO", true},
        {true, false, "Foo", "FOO", false},
        {false, true, "Foo", "FOO", false},
        {false, false, "Foo", "FOO", false},
        {false, false, "Foo", "Foo", true},
        {true, false, "Foo", "Foo", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.external_name) + "/" + c.public_name);
        // Each row destroys the modules of the row before. The matcher is therefore made anew
        // below as well, so that it can hold nothing that points at symbols already gone.
        run.modules.clear();
        auto& user = module("USER", c.external_in_assembly);
        auto& owner = module("OWNER", c.public_in_assembly);
        LinkSymbol& e = external(user, c.external_name);
        LinkSymbol& p = public_symbol(owner, c.public_name);
        SymbolMatcher matcher;
        matcher.resolve(run.modules);
        EXPECT_EQ(e.match, c.matched ? &p : nullptr);
        EXPECT_EQ(matcher.any_unresolved(), !c.matched);
    }
}

// Module order counts for more than exact spelling: "foo" takes FIRST's "FOO", reached through the
// case rule, although SECOND defines the very same spelling.
TEST_F(Matching, TheFirstPublicInModuleOrderWins)
{
    auto& user = module("USER");
    auto& first = module("FIRST", true);
    auto& second = module("SECOND", false);
    LinkSymbol& e = external(user, "foo");
    LinkSymbol& nocase = public_symbol(first, "FOO");  // an assembly public, met without case
    public_symbol(second, "foo");
    run.symbols.resolve(run.modules);
    EXPECT_EQ(e.match, &nocase);
}

// CODE comes before DATA, so the external meets the name in the wrong space first. That settles
// it: the fitting public in DATA is not taken, and the report gives the mismatch as the reason.
TEST_F(Matching, AnExternalThatMeetsItsNameInAnotherSpaceIsNeverMatched)
{
    auto& user = module("USER");
    auto& code = module("CODE");
    auto& data = module("DATA");
    LinkSymbol& e = external(user, "x", SYMSPACE_DATA);
    public_symbol(code, "x", SYMSPACE_CODE);
    public_symbol(data, "x", SYMSPACE_DATA);
    run.symbols.resolve(run.modules);
    EXPECT_EQ(e.match, nullptr);
    // Matching has replaced kUnresolvedValue with 0 here, although no public was found for the
    // external.
    EXPECT_EQ(e.value, 0u);
    report_unresolved_externals(run);
    EXPECT_EQ(run.report.kept_messages(),
              std::vector<std::string>{
                  "  ERROR 16: Unresolved external symbol 'x' in file 'USER': mismatch symbol space"});
}

// The externals are added to B first, yet the expected list follows the order of run.modules,
// where A stands before B. A's two externals give one entry, since the list holds module names and
// not single uses.
TEST_F(Matching, ReferencesNameEachModuleOnceInOrderOfFirstMatch)
{
    auto& owner = module("OWNER");
    auto& a = module("A");
    auto& b = module("B");
    LinkSymbol& p = public_symbol(owner, "f");
    external(b, "f");
    external(a, "f");
    external(a, "F");  // the same module again, through the case rule
    run.symbols.resolve(run.modules);
    EXPECT_EQ(p.references, (std::vector<std::string>{"A", "B"}));
}

// The second resolve has to work in both directions: the old external LATE finds the new module's
// public, and the new external EARLY finds a public that was there during the first pass.
TEST_F(Matching, AModuleAddedLaterMatchesBothWays)
{
    auto& user = module("USER");
    auto& owner = module("OWNER");
    LinkSymbol& waiting = external(user, "LATE");
    LinkSymbol& early = public_symbol(owner, "early");
    run.symbols.resolve(run.modules);
    EXPECT_TRUE(run.symbols.any_unresolved());

    auto& member = module("MEMBER");  // as the library search appends one
    LinkSymbol& late = public_symbol(member, "late");
    LinkSymbol& needs = external(member, "EARLY");
    run.symbols.resolve(run.modules);
    EXPECT_EQ(waiting.match, &late);  // both assembly modules: case does not matter
    EXPECT_EQ(needs.match, &early);
    EXPECT_EQ(late.references, std::vector<std::string>{"USER"});
    EXPECT_FALSE(run.symbols.any_unresolved());
}

// The public "x" fits A by its spelling and B only through the case rule. However the waiting
// externals are found, the reference list has to come out in module order.
TEST_F(Matching, ReferencesKeepModuleOrderWhenALaterPublicServesWaitingOnes)
{
    auto& a = module("A", true);
    auto& b = module("B", true);
    external(a, "x");  // waits by its exact name
    external(b, "X");  // waits by its exact name and without case
    run.symbols.resolve(run.modules);
    auto& member = module("MEMBER", true);
    LinkSymbol& p = public_symbol(member, "x");
    run.symbols.resolve(run.modules);
    EXPECT_EQ(p.references, (std::vector<std::string>{"A", "B"}));
}

// Both items share one module and one space, so the missing name alone keeps them apart. The
// external still counts as unresolved.
TEST_F(Matching, ItemsWithoutANameAreNeverMatched)
{
    auto& m = module("M");
    LinkSymbol& e = external(m, "");
    public_symbol(m, "");
    run.symbols.resolve(run.modules);
    EXPECT_EQ(e.match, nullptr);
    EXPECT_TRUE(run.symbols.any_unresolved());
}

// The message names the module of the earlier definition, and a public gets one message however
// many later modules repeat it. With f in A, B and C, A and B are each reported once and C, which
// has no later module, not at all. The same space and the same case rule as for externals apply,
// and a repeat within one module is not reported.
TEST_F(Matching, DuplicatePublicsOfLaterModulesInTheSameSpace)
{
    const struct {
        const char* what;
        std::vector<std::tuple<const char*, bool, const char*, uint8_t>> publics;  // module
        std::vector<std::string> kept;
    } cases[] = {
        {"two modules", {{"A", true, "f", 0}, {"B", true, "f", 0}},
         {"  ERROR 14: Multiple public definition of 'f' in file 'A'"}},
        {"other spaces", {{"A", true, "f", 0}, {"B", true, "f", 1}}, {}},
        {"case in assembly modules", {{"A", true, "f", 0}, {"B", true, "F", 0}},
         {"  ERROR 14: Multiple public definition of 'f' in file 'A'"}},
        {"case with a C module", {{"A", true, "f", 0}, {"B", false, "F", 0}}, {}},
        {"one module twice", {{"A", true, "f", 0}, {"A", true, "f", 0}}, {}},
        {"three modules",
         {{"A", true, "f", 0}, {"B", true, "f", 0}, {"C", true, "f", 0}},
         {"  ERROR 14: Multiple public definition of 'f' in file 'A'",
          "  ERROR 14: Multiple public definition of 'f' in file 'B'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The kept messages pile up within a run, so each row gets its own. `r` is declared first
        // because `fresh` is built from it.
        LinkFileSetStruct r{};
        LinkRun fresh(r);
        for (const auto& [name, assembly, symbol, space] : c.publics) {
            // Neighbouring entries with the same module name go into one module, which is how the
            // "one module twice" row gets a single module with two publics.
            if (fresh.modules.empty() || fresh.modules.back()->name != name) {
                fresh.modules.push_back(std::make_unique<LinkModule>());
                fresh.modules.back()->name = name;
                fresh.modules.back()->is_assembly = assembly;
            }
            LinkSymbol& s = fresh.modules.back()->publics.emplace_back();
            s.name = symbol;
            s.space = space;
        }
        report_duplicate_publics(fresh);
        EXPECT_EQ(fresh.report.kept_messages(), c.kept);
    }
}

// Index 3 is known but its external has no match, which gives 0 and no message. Index 4 is
// unknown, which gives 0 as well but adds error 11. The message shows 'M.obj', the module's name
// without its folder.
TEST_F(Matching, AnUnknownIndexIsErrorEleven)
{
    auto& m = module("dir/M.obj");
    LinkSymbol& e = external(m, "f");
    e.index = 3;
    m.externals_by_index[3] = &e;
    const LinkSymbol* found = nullptr;
    EXPECT_EQ(external_by_index(run, m, 3, &found), 0u);  // no match: 0
    // The external is handed back through `found` even without a match, so a caller can tell this
    // case from a wrong index.
    EXPECT_EQ(found, &e);
    EXPECT_EQ(external_by_index(run, m, 4, &found), 0u);
    EXPECT_EQ(run.report.kept_messages(),
              std::vector<std::string>{
                  "  ERROR 11: Cannot find external variable (wrong index) in module 'M.obj'"});
}

// Every item carries the value 0x10. A public keeps it, while an external must end up with
// kUnresolvedValue instead, so the value shows which way a record was read.
ObjectRecord symbol_record(uint8_t type, const std::vector<std::pair<std::string, uint8_t>>& items)
{
    RecordBuilder rec(type);
    rec.u8(9);
    for (const auto& [name, space] : items)
        rec.u16(1).u8(space).u32(0x10).u16(0).name(name);
    ObjectRecord record;
    record.raw = rec.finish();
    record.type = type;
    return record;
}

// Spaces 7 and 5 are the unknown ones here; 0 and 32 pass without a message. The odd item is
// stored with its space and value unchanged, and the item after it is still read.
TEST_F(Matching, SymbolRecordsKeepItemsOfUnknownSpacesAfterErrorFive)
{
    auto& m = module("M");
    read_symbol_record(run, m, symbol_record(REC_PUBLIC_DEF, {{"a", 0}, {"b", 7}, {"c", 32}}),
                       SymbolKind::Public);
    read_symbol_record(run, m, symbol_record(REC_EXTERNAL_DEF, {{"d", 5}}), SymbolKind::External);
    // ASSERT stops the test here if items were dropped, before publics[1] is indexed.
    ASSERT_EQ(m.publics.size(), 3u);
    EXPECT_EQ(m.publics[1].space, 7);
    EXPECT_EQ(m.publics[1].value, 0x10u);
    EXPECT_EQ(m.externals[0].value, kUnresolvedValue);
    EXPECT_EQ(run.report.kept_messages(),
              (std::vector<std::string>{
                  "  ERROR 5: Wrong object file format. Unknown symbol type in public description record",
                  "  ERROR 5: Wrong object file format. Unknown symbol type in external description record"}));
}

// A name of 40 characters leaves the width at 10, while one of 20 raises it. The cross reference
// takes its name column from this width, so it cuts the long name.
TEST_F(Matching, LongNamesDoNotWidenTheMapColumns)
{
    auto& m = module("M");
    read_symbol_record(run, m, symbol_record(REC_PUBLIC_DEF, {{std::string(40, 'l'), 0}}),
                       SymbolKind::Public);
    EXPECT_EQ(run.longest_name, 10u);
    read_symbol_record(run, m, symbol_record(REC_PUBLIC_DEF, {{std::string(20, 'm'), 0}}),
                       SymbolKind::Public);
    EXPECT_EQ(run.longest_name, 20u);
}

TEST(SymbolLink, UnknownSpacesGoOnWithResultTwo)
{
    // Error 5 reaches the host as fatal, yet the link goes on to its end.
    TestLink link;
    // Both modules use space 9, one for a public and one for an external, so error 5 comes once
    // for each of them.
    ModuleBuilder odd("ODD");
    odd.segment({.id = 1, .name = "?CODE", .size = 2}).public_symbol(1, 9, 0, "f");
    ModuleBuilder user("USER");
    user.segment({.id = 1, .name = "?CODE", .size = 2}).external(1, 9, "f");
    link.add_object("odd.obj", odd);
    link.add_object("user.obj", user);
    EXPECT_EQ(link.run_reading_image(), EXIT_ERRORS);
    EXPECT_EQ(link.numbers(), (std::vector<int>{5, 5}));
    EXPECT_EQ(link.host.messages[0].kind, MSG_FATAL);
    // The image was written to its end before the errors withdrew it.
    std::vector<uint8_t> types = record_types_of(link.image);
    // back() on an empty vector is undefined, so the test has to stop here if no record was read.
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.back(), REC_MODULE_END);
    EXPECT_FALSE(std::filesystem::exists(link.output_path()));
}

}  // namespace
