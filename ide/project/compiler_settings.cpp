// The compiler set's field table: each field's default and its place in the project file.
#include "compiler_settings.h"

using C = CCompilerSettings;

CCompilerSettings::CCompilerSettings()
{
    apply_defaults(*this, FieldsInFileOrder());
}

std::span<const OptionField<CCompilerSettings>> CCompilerSettings::FieldsInFileOrder()
{
    static const OptionField<C> kFields[] = {
        number_field<C>("StrictAnsi", &C::StrictAnsi, 0),
        number_field<C>("Chip", &C::Chip, 0),
        number_field<C>("MacroPreprocessor", &C::MacroPreprocessor, 1),
        number_field<C>("GenerateAsmSource", &C::GenerateAsmSource, 0),
        number_field<C>("IgnoreWarnings", &C::IgnoreWarnings, 0),
        number_field<C>("SfrStatic", &C::SfrStatic, 1),
        number_field<C>("SourceOptionsPriority", &C::SourceOptionsPriority, 0),
        number_field<C>("MaxErrors", &C::MaxErrors, 25u),
        number_field<C>("MaxWarnings", &C::MaxWarnings, 100u),
        override_field<C>("GeneralOverride", &C::GeneralOverride),
        text_field<C>("Defines", &C::Defines, ""),
        number_field<C>("AnsiPromotion", &C::AnsiPromotion, 1),
        number_field<C>("CharUnsigned", &C::CharUnsigned, 0),
        number_field<C>("CodeModel", &C::CodeModel, 1),
        number_field<C>("ConstNumberInt", &C::ConstNumberInt, 0),
        number_field<C>("DataModel", &C::DataModel, 2),
        number_field<C>("EnumsInt", &C::EnumsInt, 0),
        number_field<C>("ConstInCode", &C::ConstInCode, 0),
        number_field<C>("ViaAssembler", &C::ViaAssembler, 0),
        override_field<C>("ModelOverride", &C::ModelOverride),
        number_field<C>("StrArgsInCode", &C::StrArgsInCode, 0),
        number_field<C>("HeapLength", &C::HeapLength, 0u),
        number_field<C>("InterruptCode", &C::InterruptCode, 1),
        number_field<C>("OverlapCodeData", &C::OverlapCodeData, 0),
        number_field<C>("Registers", &C::Registers, 0),
        number_field<C>("WordAccessSfr", &C::WordAccessSfr, 0),
        number_field<C>("StackLength", &C::StackLength, 256u),
        number_field<C>("StartupCode", &C::StartupCode, 1),
        number_field<C>("StrPointersInCode", &C::StrPointersInCode, 0),
        number_field<C>("FuncTextSegs", &C::FuncTextSegs, 0),
        number_field<C>("ModuleTextSegs", &C::ModuleTextSegs, 0),
        number_field<C>("Underscores", &C::Underscores, 1),
        override_field<C>("CodeGenOverride", &C::CodeGenOverride),
        number_field<C>("BasicOpt", &C::BasicOpt, 1),
        number_field<C>("DeadCodeElim", &C::DeadCodeElim, 0),
        number_field<C>("InstrShortening", &C::InstrShortening, 0),
        number_field<C>("NopElimination", &C::NopElimination, 0),
        number_field<C>("Peephole", &C::Peephole, 0),
        override_field<C>("OptOverride", &C::OptOverride),
        number_field<C>("AutoDependency", &C::AutoDependency, 1),
        number_field<C>("DebugInfo", &C::DebugInfo, 1),
        text_field<C>("ObjectFile", &C::ObjectFile, ""),
        number_field<C>("GenerateObject", &C::GenerateObject, 1),
        number_field<C>("LineDebugInfo", &C::LineDebugInfo, 1),
        override_field<C>("ObjectOverride", &C::ObjectOverride),
        text_field<C>("BDataSeg", &C::BDataSeg, "?BDATA"),
        text_field<C>("BitSeg", &C::BitSeg, "?BIT"),
        text_field<C>("BssSeg", &C::BssSeg, "?BSS"),
        text_field<C>("CodeSeg", &C::CodeSeg, "?CODE"),
        text_field<C>("DataSeg", &C::DataSeg, "?DATA"),
        text_field<C>("DDataSeg", &C::DDataSeg, "?DDATA"),
        text_field<C>("FarCodeSeg", &C::FarCodeSeg, "?FARCODE"),
        text_field<C>("FarDataSeg", &C::FarDataSeg, "?FARDATA"),
        text_field<C>("ModuleName", &C::ModuleName, ""),
        text_field<C>("TextSeg", &C::TextSeg, "?TEXT"),
        text_field<C>("XDataSeg", &C::XDataSeg, "?XDATA"),
        override_field<C>("NamesOverride", &C::NamesOverride),
    };
    return kFields;
}
