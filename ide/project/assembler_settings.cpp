// The assembler set's field table: each field's default and its place in the project file.
#include "assembler_settings.h"

using A = CAssemblerSettings;

CAssemblerSettings::CAssemblerSettings()
{
    ApplyDefaults(*this, FieldsInFileOrder());
}

std::span<const OptionField<CAssemblerSettings>> CAssemblerSettings::FieldsInFileOrder()
{
    static const OptionField<A> kFields[] = {
        NumberField<A>("NopElimination", &A::NopElimination, 0),
        NumberField<A>("BranchExpand", &A::BranchExpand, 1),
        NumberField<A>("CaseSensitive", &A::CaseSensitive, 1),
        NumberField<A>("CodeModel", &A::CodeModel, 1),
        NumberField<A>("DataModel", &A::DataModel, 2),
        NumberField<A>("Chip", &A::Chip, 0),
        OverrideField<A>("GeneralOverride", &A::GeneralOverride),
        TextField<A>("Defines", &A::Defines, ""),
        NumberField<A>("MacroPreprocessor", &A::MacroPreprocessor, 1),
        NumberField<A>("OverlapCodeData", &A::OverlapCodeData, 0),
        NumberField<A>("Registers", &A::Registers, 0),
        NumberField<A>("WordAccessSfr", &A::WordAccessSfr, 0),
        NumberField<A>("SourceOptionsPriority", &A::SourceOptionsPriority, 0),
        OverrideField<A>("AdvancedOverride", &A::AdvancedOverride),
        NumberField<A>("AutoDependency", &A::AutoDependency, 1),
        NumberField<A>("DebugInfo", &A::DebugInfo, 1),
        NumberField<A>("GenerateObject", &A::GenerateObject, 1),
        NumberField<A>("LineDebugInfo", &A::LineDebugInfo, 1),
        TextField<A>("ObjectFile", &A::ObjectFile, ""),
        OverrideField<A>("ObjectOverride", &A::ObjectOverride),
        TextField<A>("CodeSeg", &A::CodeSeg, "?CODE"),
        TextField<A>("DataSeg", &A::DataSeg, "?DATA"),
        TextField<A>("BDataSeg", &A::BDataSeg, "?BDATA"),
        TextField<A>("DDataSeg", &A::DDataSeg, "?DDATA"),
        TextField<A>("XDataSeg", &A::XDataSeg, "?XDATA"),
        TextField<A>("BitSeg", &A::BitSeg, "?BIT"),
        TextField<A>("BssSeg", &A::BssSeg, "?BSS"),
        TextField<A>("FarCodeSeg", &A::FarCodeSeg, "?FARCODE"),
        TextField<A>("FarDataSeg", &A::FarDataSeg, "?FARDATA"),
        TextField<A>("TextSeg", &A::TextSeg, "?TEXT"),
        TextField<A>("ModuleName", &A::ModuleName, ""),
        OverrideField<A>("NamesOverride", &A::NamesOverride),
        NumberField<A>("ListXref", &A::ListXref, 0),
        NumberField<A>("ListDate", &A::ListDate, 1),
        NumberField<A>("GenerateListing", &A::GenerateListing, 0),
        NumberField<A>("PageBreak", &A::PageBreak, 1),
        NumberField<A>("PageLength", &A::PageLength, 60u),
        NumberField<A>("PageWidth", &A::PageWidth, 80u),
        NumberField<A>("ListSymbols", &A::ListSymbols, 1),
        TextField<A>("ListTitle", &A::ListTitle, ""),
        OverrideField<A>("ListingOverride", &A::ListingOverride),
    };
    return kFields;
}
