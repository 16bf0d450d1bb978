// The assembler set's field table: each field's default and its place in the project file.
#include "assembler_settings.h"

using A = CAssemblerSettings;

CAssemblerSettings::CAssemblerSettings()
{
    apply_defaults(*this, FieldsInFileOrder());
}

std::span<const OptionField<CAssemblerSettings>> CAssemblerSettings::FieldsInFileOrder()
{
    static const OptionField<A> kFields[] = {
        number_field<A>("NopElimination", &A::NopElimination, 0),
        number_field<A>("BranchExpand", &A::BranchExpand, 1),
        number_field<A>("CaseSensitive", &A::CaseSensitive, 1),
        number_field<A>("CodeModel", &A::CodeModel, 1),
        number_field<A>("DataModel", &A::DataModel, 2),
        number_field<A>("Chip", &A::Chip, 0),
        override_field<A>("GeneralOverride", &A::GeneralOverride),
        text_field<A>("Defines", &A::Defines, ""),
        number_field<A>("MacroPreprocessor", &A::MacroPreprocessor, 1),
        number_field<A>("OverlapCodeData", &A::OverlapCodeData, 0),
        number_field<A>("Registers", &A::Registers, 0),
        number_field<A>("WordAccessSfr", &A::WordAccessSfr, 0),
        number_field<A>("SourceOptionsPriority", &A::SourceOptionsPriority, 0),
        override_field<A>("AdvancedOverride", &A::AdvancedOverride),
        number_field<A>("AutoDependency", &A::AutoDependency, 1),
        number_field<A>("DebugInfo", &A::DebugInfo, 1),
        number_field<A>("GenerateObject", &A::GenerateObject, 1),
        number_field<A>("LineDebugInfo", &A::LineDebugInfo, 1),
        text_field<A>("ObjectFile", &A::ObjectFile, ""),
        override_field<A>("ObjectOverride", &A::ObjectOverride),
        text_field<A>("CodeSeg", &A::CodeSeg, "?CODE"),
        text_field<A>("DataSeg", &A::DataSeg, "?DATA"),
        text_field<A>("BDataSeg", &A::BDataSeg, "?BDATA"),
        text_field<A>("DDataSeg", &A::DDataSeg, "?DDATA"),
        text_field<A>("XDataSeg", &A::XDataSeg, "?XDATA"),
        text_field<A>("BitSeg", &A::BitSeg, "?BIT"),
        text_field<A>("BssSeg", &A::BssSeg, "?BSS"),
        text_field<A>("FarCodeSeg", &A::FarCodeSeg, "?FARCODE"),
        text_field<A>("FarDataSeg", &A::FarDataSeg, "?FARDATA"),
        text_field<A>("TextSeg", &A::TextSeg, "?TEXT"),
        text_field<A>("ModuleName", &A::ModuleName, ""),
        override_field<A>("NamesOverride", &A::NamesOverride),
        number_field<A>("ListXref", &A::ListXref, 0),
        number_field<A>("ListDate", &A::ListDate, 1),
        number_field<A>("GenerateListing", &A::GenerateListing, 0),
        number_field<A>("PageBreak", &A::PageBreak, 1),
        number_field<A>("PageLength", &A::PageLength, 60u),
        number_field<A>("PageWidth", &A::PageWidth, 80u),
        number_field<A>("ListSymbols", &A::ListSymbols, 1),
        text_field<A>("ListTitle", &A::ListTitle, ""),
        override_field<A>("ListingOverride", &A::ListingOverride),
    };
    return kFields;
}
