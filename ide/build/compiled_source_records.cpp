// The preprocessor, optimizer and assembler records of a C source.
#include "compiled_source_records.h"

#include "compiler_record.h"
#include "define_string.h"
#include "option_codes.h"
#include "settings_choice.h"
#include "targets.h"

namespace {

constexpr uint32_t kDefaultRadix = 10;
// Every listing part but the cross reference, with the date and title words unused.
constexpr uint32_t kCompiledListingFlags = 0x1F;
constexpr int32_t kCompiledPageWidth = 25;
constexpr int32_t kCompiledPageLength = 80;

uint32_t copied_bit(uint32_t from, uint32_t from_bit, uint32_t to_bit)
{
    return (from & from_bit) ? to_bit : 0u;
}

// The register count with the assembler's default radix in byte 1.
uint32_t registers_with_radix(int32_t register_count)
{
    return (static_cast<uint32_t>(register_count) & 0xFF) | (kDefaultRadix << 8);
}

// Compiled C is case-sensitive and marked as compiler output. Nop elimination and branch
// expansion follow the compiler's nop and redundancy elimination, and only under basic
// optimization, since only then has the compiler left the labels and BR jumps they act on.
uint32_t compiled_asm_flags(const CompileFileSetStruct& c)
{
    uint32_t flags = ASM_CASE_SENSITIVE | ASM_COMPILED_INPUT;
    flags |= copied_bit(c.codeGenFlags, CODEGEN_WORD_SFR, ASM_WORD_SFR);
    flags |= copied_bit(c.generalFlags, GENERAL_SOURCE_PRIORITY, ASM_SOURCE_PRIORITY);
    if (c.optimizeFlags & OPTIMIZE_BASIC) {
        flags |= copied_bit(c.optimizeFlags, OPTIMIZE_NOP, ASM_NOP_ELIMINATION);
        flags |= copied_bit(c.optimizeFlags, OPTIMIZE_REDUNDANCY, ASM_BRANCH_EXPANDING);
    }
    return flags;
}

}  // namespace

CppFileSetStruct fill_c_preprocessor_record(const CompileFileSetStruct& compiler,
                                            const CCommonPrjSettings& project,
                                            const CLocFileSettings& file,
                                            RecordStorage& storage)
{
    using Settings = CCompilerSettings;
    const Settings& own = file.CompilerSettings;
    const Settings& common = project.CompilerSettings;
    const Settings& general = chosen_set(&Settings::GetGeneralOverride, own, common);
    const Settings& model = chosen_set(&Settings::GetModelOverride, own, common);

    CppFileSetStruct cpp{};
    cpp.msgOut = compiler.msgOut;
    cpp.update = compiler.update;
    cpp.cppFlags = CPP_CASE_SENSITIVE |
                   copied_bit(compiler.generalFlags, GENERAL_STRICT_ANSI, CPP_STRICT_ANSI) |
                   copied_bit(compiler.generalFlags, GENERAL_SOURCE_PRIORITY, CPP_SOURCE_PRIORITY);
    cpp.defines = storage.keep(define_string(
        compiler.predefines ? compiler.predefines : "", code_model_code(model.GetCodeModel()),
        data_model_code(model.GetDataModel()), general.GetDefines()));
    cpp.includePath = compiler.includePath;
    cpp.sourceKind = 0;
    return cpp;
}

OptFileSetStruct fill_optimizer_record(const CompileFileSetStruct& compiler)
{
    constexpr uint32_t kOptimizerBits = 0x1F;
    OptFileSetStruct opt{};
    opt.msgOut = compiler.msgOut;
    opt.update = compiler.update;
    opt.asmFlags = ASM_CASE_SENSITIVE | ASM_COMPILED_INPUT |
                   copied_bit(compiler.codeGenFlags, CODEGEN_OVERLAP, ASM_OVERLAP) |
                   copied_bit(compiler.codeGenFlags, CODEGEN_WORD_SFR, ASM_WORD_SFR) |
                   copied_bit(compiler.generalFlags, GENERAL_SOURCE_PRIORITY, ASM_SOURCE_PRIORITY);
    opt.codeModel = compiler.genCodeModel;
    opt.dataModel = compiler.genDataModel;
    opt.registerCount = registers_with_radix(compiler.registerCount);
    opt.chip = compiler.chip;
    opt.optimizeFlags = compiler.optimizeFlags & kOptimizerBits;
    return opt;
}

AsmFileSetStruct fill_compiled_assembler_record(const CompileFileSetStruct& compiler,
                                                RecordStorage& storage)
{
    constexpr uint32_t kObjectBits = 0x0F;
    auto copy = [&storage](const char* text) { return text ? storage.keep(text) : nullptr; };

    AsmFileSetStruct a{};
    a.msgOut = compiler.msgOut;
    a.update = compiler.update;
    a.asmFlags = compiled_asm_flags(compiler);
    a.codeModel = compiler.genCodeModel;
    a.dataModel = compiler.genDataModel;
    a.registerCount = registers_with_radix(compiler.registerCount);
    a.chip = compiler.chip;
    a.objectFlags = compiler.objectFlags & kObjectBits;
    a.listingFlags = kCompiledListingFlags;
    a.pageWidth = kCompiledPageWidth;
    a.pageLength = kCompiledPageLength;
    a.moduleName = copy(compiler.moduleName);
    a.textSegName = copy(compiler.textSegName);
    a.codeSegName = copy(compiler.codeSegName);
    a.dataSegName = copy(compiler.dataSegName);
    a.ddataSegName = copy(compiler.ddataSegName);
    a.xdataSegName = copy(compiler.xdataSegName);
    a.bdataSegName = copy(compiler.bdataSegName);
    a.bitSegName = copy(compiler.bitSegName);
    a.bssSegName = copy(compiler.bssSegName);
    a.farCodeSegName = copy(compiler.farCodeSegName);
    a.farDataSegName = copy(compiler.farDataSegName);
    a.initSegName = storage.keep(kSegInit);
    a.stackSegName = storage.keep(kSegStack);
    a.heapSegName = storage.keep(kSegHeap);
    a.farHeapSegName = storage.keep(kSegFarHeap);
    a.optimizeFlags = compiler.optimizeFlags;
    return a;
}
