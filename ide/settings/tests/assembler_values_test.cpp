/*
 * Checks the load, store and default functions of the assembler categories without a window. A
 * load function copies one category out of a CAssemblerSettings into a values struct, the test
 * edits the struct as the controls would, and the matching store function writes it into a set.
 * The default functions change the struct only, so their result reaches a set through a later
 * store. Stores are judged mostly with changed_fields, which compares whole sets, and refused
 * segment names arrive in a RecordingPrompt.
 */
#include "assembler_values.h"

#include <gtest/gtest.h>

#include "changed_fields.h"
#include "names_values.h"
#include "object_values.h"
#include "recording_prompt.h"

namespace {

// A set whose every field differs from its default, so a default or a stray store shows.
CAssemblerSettings unusual_set()
{
    CAssemblerSettings set;
    set.SetCaseSensitive(0);
    set.SetNopElimination(1);
    set.SetBranchExpand(0);
    set.SetCodeModel(2);
    set.SetDataModel(4);
    set.SetChip(2);
    set.SetGeneralOverride(1);
    // CR LF is the form the set keeps while the edit's text uses LF, so the round trip covers both
    // conversions.
    set.SetDefines("A=1\r\nB\r\n");
    set.SetMacroPreprocessor(0);
    set.SetWordAccessSfr(1);
    set.SetRegisters(1);
    set.SetAdvancedOverride(1);
    set.SetObjectFile("out");
    set.SetDebugInfo(0);
    set.SetObjectOverride(1);
    set.SetGenerateListing(1);
    set.SetListTitle("My title");
    set.SetPageLength(44);
    set.SetPageWidth(99);
    set.SetListXref(1);
    set.SetListingOverride(1);
    set.SetModuleName("MOD");
    set.SetBitSeg("?B2");
    set.SetNamesOverride(1);
    return set;
}

}  // namespace

TEST(AssemblerValues, LoadingAndStoringEveryCategoryChangesNothing)
{
    const CAssemblerSettings before = unusual_set();
    CAssemblerSettings set = before;
    RecordingPrompt prompt;
    store_asm_general(load_asm_general(set), set);
    store_asm_advanced(load_asm_advanced(set), set);
    store_object(load_object(set), set);
    store_asm_listing(load_asm_listing(set), set);
    store_names(load_names(set), set, prompt);
    EXPECT_EQ(changed_fields(before, set), Names{});
    EXPECT_TRUE(prompt.shown.empty());
}

TEST(AssemblerValues, EachCategoryStoresItsOwnFieldsOnly)
{
    const CAssemblerSettings before;
    const CAssemblerSettings changed = unusual_set();
    CAssemblerSettings set = before;
    store_asm_listing(load_asm_listing(changed), set);
    // The expected names follow the order of the set's field table, since changed_fields walks
    // that table and the vectors are compared in order.
    EXPECT_EQ(changed_fields(before, set),
              (Names{"ListXref", "GenerateListing", "PageLength", "PageWidth", "ListTitle",
                     "ListingOverride"}));

    set = before;
    store_asm_advanced(load_asm_advanced(changed), set);
    EXPECT_EQ(changed_fields(before, set),
              (Names{"MacroPreprocessor", "Registers", "WordAccessSfr", "AdvancedOverride"}));
}

TEST(AssemblerValues, DefaultsClearTheOverrideAndKeepOrReloadTheTexts)
{
    const CAssemblerSettings set = unusual_set();

    AsmGeneralValues general = load_asm_general(set);
    general.defines = "typed\n";
    default_asm_general(general);
    EXPECT_EQ(general.defines, "typed\n");   // the macro definitions stay as typed
    EXPECT_EQ(general.local_override, 0);
    EXPECT_EQ(general.code_model, 1);
    EXPECT_EQ(general.data_model, 2);
    EXPECT_EQ(general.case_sensitive, 1);
    EXPECT_EQ(general.branch_expand, 1);
    EXPECT_EQ(general.nop_elimination, 0);
    EXPECT_EQ(general.chip, 0);

    // The Advanced Default gives the set's own defaults.
    AsmAdvancedValues advanced = load_asm_advanced(set);
    default_asm_advanced(advanced);
    CAssemblerSettings stored = set;
    store_asm_advanced(advanced, stored);
    const CAssemblerSettings fresh;
    EXPECT_EQ(load_asm_advanced(stored).macro_preprocessor, fresh.GetMacroPreprocessor());
    EXPECT_EQ(stored.GetRegisters(), fresh.GetRegisters());
    EXPECT_EQ(stored.GetWordAccessSfr(), fresh.GetWordAccessSfr());
    EXPECT_EQ(stored.GetAdvancedOverride(), 0);

    // Filled in member order, so a change in the order of the struct's members changes what this
    // line sets.
    ObjectValues object{1, 0, 0, 0, 0, "typed over"};
    default_object(object, set);
    EXPECT_EQ(object.object_file, "out");   // the stored name, not an empty one
    EXPECT_EQ(object.local_override, 0);
    // Four switches of 0 or 1 add up to 4 only when each of them is on.
    EXPECT_EQ(object.generate_object + object.debug_info + object.line_debug_info +
                  object.auto_dependency, 4);

    AsmListingValues listing = load_asm_listing(set);
    listing.title = "typed over";
    default_asm_listing(listing, set);
    EXPECT_EQ(listing.title, "My title");
    EXPECT_EQ(listing.page_length, 60);
    EXPECT_EQ(listing.page_width, 80);
    // A new set has this field off, as the store test above shows, yet the Default leaves the
    // listing on here.
    EXPECT_EQ(listing.generate_listing, 1);
    EXPECT_EQ(listing.list_xref, 0);
    EXPECT_EQ(listing.local_override, 0);

    NamesValues names = load_names(set);
    names.module_name = "typed over";
    default_names(names, set);
    EXPECT_EQ(names.module_name, "MOD");
    // Only the module name comes back from the set; the segment names, ?B2 among them, give way to
    // the built-in ones.
    EXPECT_EQ(names.segments, default_segment_names());
    EXPECT_EQ(names.local_override, 0);
}

TEST(AssemblerValues, ARadioGroupOrListWithoutAChoiceLeavesItsField)
{
    CAssemblerSettings set = unusual_set();
    AsmGeneralValues general = load_asm_general(set);
    // -1 stands for no choice. Both fields hold 2 in the set while the Defaults are 1 and 0, so a
    // field left alone can be told from one reset.
    general.code_model = -1;
    general.chip = -1;
    store_asm_general(general, set);
    EXPECT_EQ(set.GetCodeModel(), 2);
    EXPECT_EQ(set.GetChip(), 2);
}

TEST(AssemblerValues, NamesStoreCheckedSegmentsThenTheModuleNameAsTyped)
{
    CAssemblerSettings set;
    NamesValues names = load_names(set);
    names.segments[kCodeSeg] = "1CODE";
    // An empty module name is accepted without a message, unlike an empty segment name, and it is
    // stored although the code segment was refused before it.
    names.module_name = "";
    names.local_override = 1;
    RecordingPrompt prompt;
    store_names(names, set, prompt);
    EXPECT_EQ(set.GetCodeSeg(), "?CODE");
    EXPECT_EQ(set.GetModuleName(), "");
    EXPECT_EQ(set.GetNamesOverride(), 1);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Invalid segment name: 1CODE");
}
