// The assembler set's field table: each field's default, its place in the project file and
// the control of the assembler page that shows it.
#include "assembler_settings.h"

#include "targets.h"

using A = CAssemblerSettings;

// Takes the starting values from the field table and lists none itself, so a default is changed in
// its row alone: PageLength starts at 60 because its row says so. A member without a row gets no
// value from here.
CAssemblerSettings::CAssemblerSettings()
{
    apply_defaults(*this, FieldsInFileOrder());
}

// The order of the rows is the order of the fields in the project file, and it does not follow the
// pages' control numbers: BDataSeg with control 2178 stands before DDataSeg with 2176. Do not sort
// or regroup the rows, and keep each name tied to its own member. The span points into a static
// table, so callers may hold it for as long as the program runs.
std::span<const OptionField<CAssemblerSettings>> CAssemblerSettings::FieldsInFileOrder()
{
    using enum FieldControl;
    // Built once, on the first call. Each row names the field, its member and, except for the
    // override rows, its default; the chained call then ties it to a page and a control. A radio
    // row gives the first button and the number of buttons: CodeModel takes 2136 to 2138,
    // DataModel 2139 to 2143, and 2144 is free for NopElimination. Control numbers are unique only
    // within a page, since 2104 is AdvancedOverride on one and ListingOverride on another, so a
    // search needs both page and number.
    static const OptionField<A> kFields[] = {
        number_field<A>("NopElimination", &A::NopElimination, 0).check(kGeneralPage, 2144),
        number_field<A>("BranchExpand", &A::BranchExpand, 1).check(kGeneralPage, 2154),
        number_field<A>("CaseSensitive", &A::CaseSensitive, 1).check(kGeneralPage, 2155),
        number_field<A>("CodeModel", &A::CodeModel, 1).radios(kGeneralPage, 2136, 3),
        number_field<A>("DataModel", &A::DataModel, 2).radios(kGeneralPage, 2139, 5),
        number_field<A>("Chip", &A::Chip, 0).shown(kGeneralPage, 2145, List),
        override_field<A>("GeneralOverride", &A::GeneralOverride).check(kGeneralPage, 2346),
        text_field<A>("Defines", &A::Defines, "")
            .shown(kGeneralPage, 2120, Macros)
            .default_keeps(OnDefault::Typed),
        number_field<A>("MacroPreprocessor", &A::MacroPreprocessor, 1).check(kAdvancedPage, 2149),
        number_field<A>("OverlapCodeData", &A::OverlapCodeData, 0).check(kAdvancedPage, 2146),
        number_field<A>("Registers", &A::Registers, 0).radios(kAdvancedPage, 2150, 2),
        number_field<A>("WordAccessSfr", &A::WordAccessSfr, 0).check(kAdvancedPage, 2147),
        number_field<A>("SourceOptionsPriority", &A::SourceOptionsPriority, 0)
            .check(kAdvancedPage, 2148),
        override_field<A>("AdvancedOverride", &A::AdvancedOverride).check(kAdvancedPage, 2104),
        number_field<A>("AutoDependency", &A::AutoDependency, 1).check(kObjectPage, 2159),
        number_field<A>("DebugInfo", &A::DebugInfo, 1).check(kObjectPage, 2157),
        number_field<A>("GenerateObject", &A::GenerateObject, 1).check(kObjectPage, 2156),
        number_field<A>("LineDebugInfo", &A::LineDebugInfo, 1).check(kObjectPage, 2158),
        text_field<A>("ObjectFile", &A::ObjectFile, "")
            .edit(kObjectPage, 2161)
            .default_keeps(OnDefault::Stored),
        override_field<A>("ObjectOverride", &A::ObjectOverride).check(kObjectPage, 2349),
        text_field<A>("CodeSeg", &A::CodeSeg, kSegCode).checked(kNamesPage, 2172, SegmentName, 1),
        text_field<A>("DataSeg", &A::DataSeg, kSegData).checked(kNamesPage, 2173, SegmentName, 2),
        text_field<A>("BDataSeg", &A::BDataSeg, kSegBData)
            .checked(kNamesPage, 2178, SegmentName, 3),
        text_field<A>("DDataSeg", &A::DDataSeg, kSegDData)
            .checked(kNamesPage, 2176, SegmentName, 4),
        text_field<A>("XDataSeg", &A::XDataSeg, kSegXData)
            .checked(kNamesPage, 2174, SegmentName, 5),
        text_field<A>("BitSeg", &A::BitSeg, kSegBit).checked(kNamesPage, 2177, SegmentName, 6),
        text_field<A>("BssSeg", &A::BssSeg, kSegBss).checked(kNamesPage, 2175, SegmentName, 7),
        text_field<A>("FarCodeSeg", &A::FarCodeSeg, kSegFarCode)
            .checked(kNamesPage, 2179, SegmentName, 8),
        text_field<A>("FarDataSeg", &A::FarDataSeg, kSegFarData)
            .checked(kNamesPage, 2180, SegmentName, 9),
        text_field<A>("TextSeg", &A::TextSeg, kSegText).checked(kNamesPage, 2181, SegmentName, 10),
        text_field<A>("ModuleName", &A::ModuleName, "")
            .edit(kNamesPage, 2171)
            .default_keeps(OnDefault::Stored),
        override_field<A>("NamesOverride", &A::NamesOverride).check(kNamesPage, 2348),
        number_field<A>("ListXref", &A::ListXref, 0).check(kListingPage, 2165),
        number_field<A>("ListDate", &A::ListDate, 1).check(kListingPage, 2163),
        number_field<A>("GenerateListing", &A::GenerateListing, 0).check(kListingPage, 2162),
        number_field<A>("PageBreak", &A::PageBreak, 1).check(kListingPage, 2170),
        number_field<A>("PageLength", &A::PageLength, 60u).shown(kListingPage, 2325, Spin, 10, 100),
        number_field<A>("PageWidth", &A::PageWidth, 80u).shown(kListingPage, 2327, Spin, 60, 100),
        number_field<A>("ListSymbols", &A::ListSymbols, 1).check(kListingPage, 2164),
        text_field<A>("ListTitle", &A::ListTitle, "")
            .edit(kListingPage, 2166)
            .default_keeps(OnDefault::Stored),
        override_field<A>("ListingOverride", &A::ListingOverride).check(kListingPage, 2104),
    };
    // The span takes its length from the array, so an added row is counted without a change
    // elsewhere.
    return kFields;
}
