// The compiler set's field table: each field's default and its place in the project file.
#include "compiler_settings.h"

using C = CCompilerSettings;

CCompilerSettings::CCompilerSettings()
{
    ApplyDefaults(*this, FieldsInFileOrder());
}

std::span<const OptionField<CCompilerSettings>> CCompilerSettings::FieldsInFileOrder()
{
    static const OptionField<C> kFields[] = {
        NumberField<C>("StrictAnsi", &C::StrictAnsi, 0),
        NumberField<C>("Chip", &C::Chip, 0),
        NumberField<C>("MacroPreprocessor", &C::MacroPreprocessor, 1),
        NumberField<C>("GenerateAsmSource", &C::GenerateAsmSource, 0),
        NumberField<C>("IgnoreWarnings", &C::IgnoreWarnings, 0),
        NumberField<C>("SfrStatic", &C::SfrStatic, 1),
        NumberField<C>("SourceOptionsPriority", &C::SourceOptionsPriority, 0),
        NumberField<C>("MaxErrors", &C::MaxErrors, 25u),
        NumberField<C>("MaxWarnings", &C::MaxWarnings, 100u),
        OverrideField<C>("GeneralOverride", &C::GeneralOverride),
        TextField<C>("Defines", &C::Defines, ""),
        NumberField<C>("AnsiPromotion", &C::AnsiPromotion, 1),
        NumberField<C>("CharUnsigned", &C::CharUnsigned, 0),
        NumberField<C>("CodeModel", &C::CodeModel, 1),
        NumberField<C>("ConstNumberInt", &C::ConstNumberInt, 0),
        NumberField<C>("DataModel", &C::DataModel, 2),
        NumberField<C>("EnumsInt", &C::EnumsInt, 0),
        NumberField<C>("ConstInCode", &C::ConstInCode, 0),
        NumberField<C>("ViaAssembler", &C::ViaAssembler, 0),
        OverrideField<C>("ModelOverride", &C::ModelOverride),
        NumberField<C>("StrArgsInCode", &C::StrArgsInCode, 0),
        NumberField<C>("HeapLength", &C::HeapLength, 0u),
        NumberField<C>("InterruptCode", &C::InterruptCode, 1),
        NumberField<C>("OverlapCodeData", &C::OverlapCodeData, 0),
        NumberField<C>("Registers", &C::Registers, 0),
        NumberField<C>("WordAccessSfr", &C::WordAccessSfr, 0),
        NumberField<C>("StackLength", &C::StackLength, 256u),
        NumberField<C>("StartupCode", &C::StartupCode, 1),
        NumberField<C>("StrPointersInCode", &C::StrPointersInCode, 0),
        NumberField<C>("FuncTextSegs", &C::FuncTextSegs, 0),
        NumberField<C>("ModuleTextSegs", &C::ModuleTextSegs, 0),
        NumberField<C>("Underscores", &C::Underscores, 1),
        OverrideField<C>("CodeGenOverride", &C::CodeGenOverride),
        NumberField<C>("BasicOpt", &C::BasicOpt, 1),
        NumberField<C>("DeadCodeElim", &C::DeadCodeElim, 0),
        NumberField<C>("InstrShortening", &C::InstrShortening, 0),
        NumberField<C>("NopElimination", &C::NopElimination, 0),
        NumberField<C>("Peephole", &C::Peephole, 0),
        OverrideField<C>("OptOverride", &C::OptOverride),
        NumberField<C>("AutoDependency", &C::AutoDependency, 1),
        NumberField<C>("DebugInfo", &C::DebugInfo, 1),
        TextField<C>("ObjectFile", &C::ObjectFile, ""),
        NumberField<C>("GenerateObject", &C::GenerateObject, 1),
        NumberField<C>("LineDebugInfo", &C::LineDebugInfo, 1),
        OverrideField<C>("ObjectOverride", &C::ObjectOverride),
        TextField<C>("BDataSeg", &C::BDataSeg, "?BDATA"),
        TextField<C>("BitSeg", &C::BitSeg, "?BIT"),
        TextField<C>("BssSeg", &C::BssSeg, "?BSS"),
        TextField<C>("CodeSeg", &C::CodeSeg, "?CODE"),
        TextField<C>("DataSeg", &C::DataSeg, "?DATA"),
        TextField<C>("DDataSeg", &C::DDataSeg, "?DDATA"),
        TextField<C>("FarCodeSeg", &C::FarCodeSeg, "?FARCODE"),
        TextField<C>("FarDataSeg", &C::FarDataSeg, "?FARDATA"),
        TextField<C>("ModuleName", &C::ModuleName, ""),
        TextField<C>("TextSeg", &C::TextSeg, "?TEXT"),
        TextField<C>("XDataSeg", &C::XDataSeg, "?XDATA"),
        OverrideField<C>("NamesOverride", &C::NamesOverride),
    };
    return kFields;
}
