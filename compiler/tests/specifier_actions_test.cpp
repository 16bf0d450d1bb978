// Declaration actions called as the grammar calls them, for the cases no source text can
// reach: specifier codes the grammar never passes, and declarators without a name.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/declaring.h"
#include "kernel/reporter.h"
#include "parse/grammar_actions.h"
#include "parse/parser.h"

namespace {

class SpecifierActions : public ::testing::Test {
protected:
    // Opens the source at the first call and returns the same run afterwards, so the actions of a
    // test build on each other's state. The file name is set by hand because these tests scan no
    // token.
    CompileRun& run()
    {
        if (!run_) {
            run_ = &f.open("#line 1 \"a.c\"\n");
            reset_parse_state(*run_);
            run_->current_file_name = "a.c";
        }
        return *run_;
    }

    CompileFixture f;
    CompileRun* run_ = nullptr;
};

// Code 11 is accepted as a basic type. The structure code after it gives 222, and the unknown code
// 5 gives 223.
TEST_F(SpecifierActions, ComplexCodeAfterABasicTypeAndUnknownCodes)
{
    decl_type_specifier(run(), 11);
    decl_type_specifier(run(), complex_code::kStruct);
    decl_type_specifier(run(), 5);
    EXPECT_EQ(f.host.numbers(), (std::vector<int>{222, 223}));
    EXPECT_EQ(f.host.messages[0].text, " more type specifiers after basic one");
    EXPECT_EQ(f.host.messages[1].text, " illegal type specifier");
}

// The second call of each pair is the one reported, and the memory space given first stays in
// force.
TEST_F(SpecifierActions, RepeatedQualifiersAndSpaces)
{
    decl_type_qualifier(run(), 1);
    decl_type_qualifier(run(), 1);
    decl_memory_space(run(), space::kXdata);
    decl_memory_space(run(), space::kCode);
    decl_function_model(run(), 1);
    decl_function_model(run(), 2);
    EXPECT_EQ(f.host.numbers(), (std::vector<int>{216, 218, 215}));
    EXPECT_EQ(current_specifiers(run()).memSpace, space::kXdata);
}

// Three calls leave two messages, so a zero dimension is not reported in both of its forms. The
// loop shows that the refused -1 is not kept in the list: the nodes there hold 0.
TEST_F(SpecifierActions, NegativeAndZeroDimensions)
{
    array_declarator(run(), -1, 1);
    array_declarator(run(), 0, 1);
    array_declarator(run(), 0, 0);
    EXPECT_EQ(f.host.numbers(), (std::vector<int>{280, 552}));
    EXPECT_EQ(f.host.messages[0].text, " negative array dimension");
    for (const DerivNode* n = current_context(run()).arrayFnHead; n; n = n->next)
        EXPECT_EQ(n->arg, 0);
}

// No fixture scan stands around this call, so the fatal stop arrives as an exception, after its
// message has been recorded.
TEST_F(SpecifierActions, DeclaratorWithoutNameStops)
{
    decl_type_specifier(run(), 11);
    EXPECT_THROW(declare_identifier(run(), false), kernel::FatalStop);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{247});
    EXPECT_EQ(f.host.messages[0].text, " identifier missing");
}

// No structure has been opened, so even a member with a type and a name is refused, with 272.
TEST_F(SpecifierActions, MemberOutsideAStructure)
{
    decl_type_specifier(run(), 11);
    decl_name(run(), "m", 1);
    declare_member(run(), false, 0);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{272});
}

TEST_F(SpecifierActions, UnnamedMemberThatIsNoBitField)
{
    // A structure must be open first, or the member would be refused with 272 before its missing
    // name is noticed. No decl_name call follows, which leaves the member unnamed.
    struct_keyword(run(), complex_code::kStruct);
    decl_struct_union(run(), complex_code::kStruct, "s", 1);
    decl_type_specifier(run(), 11);
    declare_member(run(), false, 0);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{274});
    EXPECT_EQ(f.host.messages[0].text, " struct/union member name missing");
}

}  // namespace
