// Loading, storing and the defaults of the assembler page's own categories.
#include "assembler_values.h"

#include "defines_text.h"
#include "spin_position.h"

// The braces fill AsmGeneralValues by position, so the getters must follow the order of its
// members. Seven of them are plain ints, and two that were swapped would still compile.
AsmGeneralValues load_asm_general(const CAssemblerSettings& set)
{
    return {set.GetGeneralOverride(), set.GetCaseSensitive(), set.GetNopElimination(),
            set.GetBranchExpand(),    set.GetCodeModel(),     set.GetDataModel(),
            set.GetChip(),            defines_for_edit(set.GetDefines())};
}

// Writes every field back except a model or chip that is negative, which means that its group or
// list shows no choice. With code_model at -1 and chip at 0, the set keeps its code model while
// chip 0 is stored.
void store_asm_general(const AsmGeneralValues& values, CAssemblerSettings& set)
{
    set.SetBranchExpand(values.branch_expand);
    set.SetCaseSensitive(values.case_sensitive);
    set.SetNopElimination(values.nop_elimination);
    if (values.code_model >= 0)
        set.SetCodeModel(values.code_model);
    if (values.data_model >= 0)
        set.SetDataModel(values.data_model);
    if (values.chip >= 0)
        set.SetChip(values.chip);
    set.SetGeneralOverride(values.local_override);
    set.SetDefines(defines_for_set(values.defines));
}

// Changes the values in place and leaves `defines` alone, so the caller must fill them from the
// controls first or the typed definitions are lost.
void default_asm_general(AsmGeneralValues& values)
{
    values.chip = 0;
    values.branch_expand = 1;
    values.case_sensitive = 1;
    values.nop_elimination = 0;
    values.code_model = 1;
    values.data_model = 2;
    values.local_override = 0;
}

AsmAdvancedValues load_asm_advanced(const CAssemblerSettings& set)
{
    return {set.GetAdvancedOverride(),       set.GetWordAccessSfr(),
            set.GetOverlapCodeData(),        set.GetSourceOptionsPriority(),
            set.GetMacroPreprocessor(),      set.GetRegisters()};
}

void store_asm_advanced(const AsmAdvancedValues& values, CAssemblerSettings& set)
{
    set.SetMacroPreprocessor(values.macro_preprocessor);
    set.SetOverlapCodeData(values.overlap_code_data);
    set.SetSourceOptionsPriority(values.source_options_priority);
    set.SetWordAccessSfr(values.word_access_sfr);
    if (values.registers >= 0)
        set.SetRegisters(values.registers);
    set.SetAdvancedOverride(values.local_override);
}

void default_asm_advanced(AsmAdvancedValues& values)
{
    // By position, the 1 is macro_preprocessor and the last 0 is registers, the choice of 8
    // registers.
    values = {0, 0, 0, 0, 1, 0};
}

// Page length and width pass through spin_position, because the values hold what the spins show
// and not the set's raw numbers.
AsmListingValues load_asm_listing(const CAssemblerSettings& set)
{
    return {set.GetListingOverride(), set.GetGenerateListing(), set.GetListDate(),
            set.GetListSymbols(),     set.GetListXref(),        set.GetPageBreak(),
            set.GetListTitle(),       spin_position(set.GetPageLength()),
            spin_position(set.GetPageWidth())};
}

void store_asm_listing(const AsmListingValues& values, CAssemblerSettings& set)
{
    set.SetGenerateListing(values.generate_listing);
    set.SetListDate(values.list_date);
    set.SetListSymbols(values.list_symbols);
    set.SetListXref(values.list_xref);
    set.SetPageBreak(values.page_break);
    set.SetPageLength(std::uint32_t(values.page_length));
    set.SetPageWidth(std::uint32_t(values.page_width));
    set.SetListingOverride(values.local_override);
    set.SetListTitle(values.title);
}

void default_asm_listing(AsmListingValues& values, const CAssemblerSettings& set)
{
    // The whole struct is replaced, so the title has to be supplied again. It comes from the set,
    // which means that a title typed but not yet stored gives way to the stored one. The 0 among
    // the ones is list_xref, and 60 and 80 lie within the spin ranges of 10 to 100 and 60 to 100.
    values = {0, 1, 1, 1, 0, 1, set.GetListTitle(), 60, 80};
}
