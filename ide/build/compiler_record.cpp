// Filling the compiler's record from the option sets.
#include "compiler_record.h"

#include "flag_bits.h"
#include "option_codes.h"
#include "predefined_macros.h"
#include "segment_names.h"
#include "settings_choice.h"
#include "targets.h"

namespace {

using CompilerOptionSet = CCompilerSettings;

uint32_t general_flags(const CompilerOptionSet& general)
{
    return bit(general.GetStrictAnsi(), 0) | bit(general.GetGenerateAsmSource(), 1) |
           bit(general.GetIgnoreWarnings(), 2) | bit(general.GetMacroPreprocessor(), 3) |
           bit(general.GetSourceOptionsPriority(), 4);
}

// The bits as the compiler reads them, as the console C driver sets them: bit 1 places const
// objects in CODE ("Treat const as CODE"), bit 4 keeps constant numbers int ("Treat constant
// number as int"). Bit 0 ("char unsigned") is passed on although no tool reads it. "Treat SFR
// as static" is edited on the General page, so it follows that page's set.
uint32_t model_flags(const CompilerOptionSet& model, const CompilerOptionSet& general)
{
    return bit(model.GetCharUnsigned(), 0) | bit(model.GetConstInCode(), 1) |
           bit(model.GetEnumsInt(), 2) | bit(model.GetAnsiPromotion(), 3) |
           bit(model.GetConstNumberInt(), 4) | bit(model.GetViaAssembler(), 5) |
           bit(general.GetSfrStatic(), 6);
}

uint32_t code_gen_flags(const CompilerOptionSet& code_gen)
{
    constexpr uint32_t kAlwaysSet = 0x001 | 0xE00;   // bit 0 and bits 9 to 11
    return kAlwaysSet | bit(code_gen.GetUnderscores(), 1) |
           bit(code_gen.GetInterruptCode(), 2) | bit(code_gen.GetOverlapCodeData(), 3) |
           bit(code_gen.GetFuncTextSegs(), 4) | bit(code_gen.GetWordAccessSfr(), 5) |
           bit(code_gen.GetStartupCode(), 6) | bit(code_gen.GetStrPointersInCode(), 7) |
           bit(code_gen.GetStrArgsInCode(), 8) | bit(code_gen.GetModuleTextSegs(), 12);
}

// The bits as the tools read them: 1 instruction shortening, 2 dead code elimination (which no
// tool reads), 3 redundancy elimination (the compiler then writes BR jumps and leaves their
// range to the assembler's branch expansion), 4 nop elimination.
uint32_t optimize_flags(const CompilerOptionSet& optimization)
{
    return bit(optimization.GetBasicOpt(), 0) | bit(optimization.GetInstrShortening(), 1) |
           bit(optimization.GetDeadCodeElim(), 2) | bit(optimization.GetPeephole(), 3) |
           bit(optimization.GetNopElimination(), 4);
}

SegmentNames segment_names(const CompilerOptionSet& names)
{
    return {names.GetTextSeg(),  names.GetCodeSeg(),  names.GetDataSeg(),
            names.GetDDataSeg(), names.GetXDataSeg(), names.GetBDataSeg(),
            names.GetBitSeg(),   names.GetBssSeg()};
}

void fill_segment_names(CompileFileSetStruct& r, const CompilerOptionSet& names, RecordStorage& storage)
{
    SegmentNames segments = segment_names(names);
    add_huge_model_suffixes(segments, r.genCodeModel, r.genDataModel, names.GetModuleName());
    store_segment_names(r, segments, storage);
    r.farCodeSegName = storage.keep(names.GetFarCodeSeg());
    r.farDataSegName = storage.keep(names.GetFarDataSeg());
    r.initSegName = storage.keep(kSegInit);
    r.stackSegName = storage.keep(kSegStack);
    r.heapSegName = storage.keep(kSegHeap);
    r.farHeapSegName = storage.keep(kSegFarHeap);
}

}  // namespace

CompileFileSetStruct fill_compiler_record(const CCommonPrjSettings& project,
                                          const CLocFileSettings& file,
                                          const HostCallbacks& callbacks,
                                          RecordStorage& storage)
{
    const CompilerOptionSet& own = file.CompilerSettings;
    const CompilerOptionSet& common = project.CompilerSettings;
    const CompilerOptionSet& general = chosen_set(&CompilerOptionSet::GetGeneralOverride, own, common);
    const CompilerOptionSet& model = chosen_set(&CompilerOptionSet::GetModelOverride, own, common);
    const CompilerOptionSet& code_gen = chosen_set(&CompilerOptionSet::GetCodeGenOverride, own, common);
    const CompilerOptionSet& optimization = chosen_set(&CompilerOptionSet::GetOptOverride, own, common);
    const CompilerOptionSet& object = chosen_set(&CompilerOptionSet::GetObjectOverride, own, common);
    const CompilerOptionSet& names = chosen_set(&CompilerOptionSet::GetNamesOverride, own, common);

    CompileFileSetStruct r{};
    r.msgOut = callbacks.msgOut;
    r.update = callbacks.update;
    r.generalFlags = general_flags(general);
    // The chip macro is the project's, whichever set gives the chip word.
    r.predefines = storage.keep(tool_predefined_macros("__VELCOR__", chip_code(common.GetChip())));
    r.includePath = storage.keep(project.GetIncludePath());
    r.maxErrors = static_cast<int32_t>(general.GetMaxErrors());
    r.maxWarnings = static_cast<int32_t>(general.GetMaxWarnings());
    r.chip = chip_code(general.GetChip());
    r.modelFlags = model_flags(model, general);
    r.codeModel = code_model_code(model.GetCodeModel());
    r.dataModel = data_model_code(model.GetDataModel());
    r.genCodeModel = r.codeModel;
    r.genDataModel = r.dataModel;
    r.codeGenFlags = code_gen_flags(code_gen);
    r.heapLength = static_cast<int32_t>(code_gen.GetHeapLength());
    r.stackLength = static_cast<int32_t>(code_gen.GetStackLength());
    r.registerCount = register_count(code_gen.GetRegisters());
    r.optimizeFlags = optimize_flags(optimization);
    r.objectFlags = object_flags(object);
    r.moduleName = storage.keep(names.GetModuleName());
    fill_segment_names(r, names, storage);
    return r;
}
