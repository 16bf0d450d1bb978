// The compiler set's field table: each field's default, its place in the project file and the
// control of the compiler page that shows it.
#include "compiler_settings.h"

#include "targets.h"

using C = CCompilerSettings;

// Defaults live in the field table alone, so a new set and the project file work from the same
// rows. A field added to the class needs a row there too, since without one this constructor gives
// it no value. The override flags have rows like the other fields and are covered by the same
// pass.
CCompilerSettings::CCompilerSettings()
{
    // Runs in the body, when the string members already exist and can be assigned through the
    // rows' member pointers. A fresh set then has, for example, CodeModel 1 (Large), DataModel 2
    // (Medium), Registers 0 (8 registers) and StackLength 256.
    apply_defaults(*this, FieldsInFileOrder());
}

// Builds the table on the first call and hands out the same rows afterwards. The rows hold
// pointers to members, not to an object, so one table serves the project's set and every file's
// set. Row order is the stored order: moving, inserting or removing a row shifts the values behind
// it and breaks the reading of projects already saved. It differs from the declaration order in
// the class, so new fields need their place chosen here.
std::span<const OptionField<CCompilerSettings>> CCompilerSettings::FieldsInFileOrder()
{
    using enum FieldControl;
    // A row pairs a field and its default with a page and control id. The last argument of a
    // radios row equals the number of choices: 3 code models, 5 data models, 2 register sets. Spin
    // and Length rows end in their limits, and a changed default must stay inside them, as 25 does
    // in 0 to 100 for MaxErrors. The segment rows carry distinct numbers 1 to 10 that don't follow
    // row order, so each number moves with its row. ModelOverride belongs to kCodeGenPage, while
    // CodeGenOverride belongs to kAdvCodeGenPage.
    static const OptionField<C> kFields[] = {
        number_field<C>("StrictAnsi", &C::StrictAnsi, 0).check(kGeneralPage, 2200),
        number_field<C>("Chip", &C::Chip, 0).shown(kGeneralPage, 2199, List),
        number_field<C>("MacroPreprocessor", &C::MacroPreprocessor, 1).check(kGeneralPage, 2204),
        number_field<C>("GenerateAsmSource", &C::GenerateAsmSource, 0).check(kGeneralPage, 2201),
        number_field<C>("IgnoreWarnings", &C::IgnoreWarnings, 0).check(kGeneralPage, 2202),
        number_field<C>("SfrStatic", &C::SfrStatic, 1).check(kGeneralPage, 2205),
        number_field<C>("SourceOptionsPriority", &C::SourceOptionsPriority, 0)
            .check(kGeneralPage, 2203),
        number_field<C>("MaxErrors", &C::MaxErrors, 25u).shown(kGeneralPage, 2335, Spin, 0, 100),
        number_field<C>("MaxWarnings", &C::MaxWarnings, 100u)
            .shown(kGeneralPage, 2333, Spin, 0, 250),
        override_field<C>("GeneralOverride", &C::GeneralOverride).check(kGeneralPage, 2355),
        text_field<C>("Defines", &C::Defines, "")
            .shown(kGeneralPage, 2177, Macros)
            .default_keeps(OnDefault::Typed),
        number_field<C>("AnsiPromotion", &C::AnsiPromotion, 1).check(kCodeGenPage, 2222),
        number_field<C>("CharUnsigned", &C::CharUnsigned, 0).check(kCodeGenPage, 2217),
        number_field<C>("CodeModel", &C::CodeModel, 1).radios(kCodeGenPage, 2209, 3),
        number_field<C>("ConstNumberInt", &C::ConstNumberInt, 0).check(kCodeGenPage, 2220),
        number_field<C>("DataModel", &C::DataModel, 2).radios(kCodeGenPage, 2212, 5),
        number_field<C>("EnumsInt", &C::EnumsInt, 0).check(kCodeGenPage, 2218),
        number_field<C>("ConstInCode", &C::ConstInCode, 0).check(kCodeGenPage, 2219),
        number_field<C>("ViaAssembler", &C::ViaAssembler, 0).check(kCodeGenPage, 2221),
        override_field<C>("ModelOverride", &C::ModelOverride).check(kCodeGenPage, 2353),
        number_field<C>("StrArgsInCode", &C::StrArgsInCode, 0).check(kAdvCodeGenPage, 2231),
        number_field<C>("HeapLength", &C::HeapLength, 0u)
            .shown(kAdvCodeGenPage, 2337, Length, 0, 0xFFFFFF),
        number_field<C>("InterruptCode", &C::InterruptCode, 1).check(kAdvCodeGenPage, 2225),
        number_field<C>("OverlapCodeData", &C::OverlapCodeData, 0).check(kAdvCodeGenPage, 2229),
        number_field<C>("Registers", &C::Registers, 0).radios(kAdvCodeGenPage, 2233, 2),
        number_field<C>("WordAccessSfr", &C::WordAccessSfr, 0).check(kAdvCodeGenPage, 2232),
        number_field<C>("StackLength", &C::StackLength, 256u)
            .shown(kAdvCodeGenPage, 2339, Length, 0, 65535),
        number_field<C>("StartupCode", &C::StartupCode, 1).check(kAdvCodeGenPage, 2226),
        number_field<C>("StrPointersInCode", &C::StrPointersInCode, 0)
            .check(kAdvCodeGenPage, 2230),
        number_field<C>("FuncTextSegs", &C::FuncTextSegs, 0).check(kAdvCodeGenPage, 2228),
        number_field<C>("ModuleTextSegs", &C::ModuleTextSegs, 0).check(kAdvCodeGenPage, 2227),
        number_field<C>("Underscores", &C::Underscores, 1).check(kAdvCodeGenPage, 2224),
        override_field<C>("CodeGenOverride", &C::CodeGenOverride).check(kAdvCodeGenPage, 2351),
        number_field<C>("BasicOpt", &C::BasicOpt, 1).check(kOptimizationPage, 2238),
        number_field<C>("DeadCodeElim", &C::DeadCodeElim, 0).check(kOptimizationPage, 2241),
        number_field<C>("InstrShortening", &C::InstrShortening, 0).check(kOptimizationPage, 2240),
        number_field<C>("NopElimination", &C::NopElimination, 0).check(kOptimizationPage, 2239),
        number_field<C>("Peephole", &C::Peephole, 0).check(kOptimizationPage, 2242),
        override_field<C>("OptOverride", &C::OptOverride).check(kOptimizationPage, 2360),
        number_field<C>("AutoDependency", &C::AutoDependency, 1).check(kObjectPage, 2196),
        number_field<C>("DebugInfo", &C::DebugInfo, 1).check(kObjectPage, 2194),
        text_field<C>("ObjectFile", &C::ObjectFile, "")
            .edit(kObjectPage, 2198)
            .default_keeps(OnDefault::Stored),
        number_field<C>("GenerateObject", &C::GenerateObject, 1).check(kObjectPage, 2193),
        number_field<C>("LineDebugInfo", &C::LineDebugInfo, 1).check(kObjectPage, 2195),
        override_field<C>("ObjectOverride", &C::ObjectOverride).check(kObjectPage, 2358),
        text_field<C>("BDataSeg", &C::BDataSeg, kSegBData)
            .checked(kNamesPage, 2188, SegmentName, 3),
        text_field<C>("BitSeg", &C::BitSeg, kSegBit).checked(kNamesPage, 2187, SegmentName, 6),
        text_field<C>("BssSeg", &C::BssSeg, kSegBss).checked(kNamesPage, 2185, SegmentName, 7),
        text_field<C>("CodeSeg", &C::CodeSeg, kSegCode).checked(kNamesPage, 2182, SegmentName, 1),
        text_field<C>("DataSeg", &C::DataSeg, kSegData).checked(kNamesPage, 2183, SegmentName, 2),
        text_field<C>("DDataSeg", &C::DDataSeg, kSegDData)
            .checked(kNamesPage, 2186, SegmentName, 4),
        text_field<C>("FarCodeSeg", &C::FarCodeSeg, kSegFarCode)
            .checked(kNamesPage, 2189, SegmentName, 8),
        text_field<C>("FarDataSeg", &C::FarDataSeg, kSegFarData)
            .checked(kNamesPage, 2190, SegmentName, 9),
        text_field<C>("ModuleName", &C::ModuleName, "")
            .edit(kNamesPage, 2192)
            .default_keeps(OnDefault::Stored),
        text_field<C>("TextSeg", &C::TextSeg, kSegText).checked(kNamesPage, 2191, SegmentName, 10),
        text_field<C>("XDataSeg", &C::XDataSeg, kSegXData)
            .checked(kNamesPage, 2184, SegmentName, 5),
        override_field<C>("NamesOverride", &C::NamesOverride).check(kNamesPage, 2357),
    };
    // The span takes its length from the array, so a new row needs no count updated, and it stays
    // valid after the return because the array is static.
    return kFields;
}
