// The preprocessor, optimizer and assembler records of a C source.
#include "records_from_compiler.h"

#include "targets.h"

namespace {

constexpr uint32_t kDefaultRadix = 10;
// Bits 0 to 4 of the compiler's optimizeFlags go to the optimizer.
constexpr uint32_t kOptimizerBits = 0x1F;
// Bits 0 to 3 of the compiler's objectFlags go to the assembler.
constexpr uint32_t kObjectBits = 0x0F;
// Date, page breaks, symbol table and title; the cross reference stays off.
constexpr uint32_t kCompiledListingFlags = 0x1B;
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

// Compiled C is case-sensitive and marked as compiler output; word SFRs and source priority
// are the compiler's.
uint32_t compiled_input_flags(const CompileFileSetStruct& c)
{
    return ASM_CASE_SENSITIVE | ASM_COMPILED_INPUT |
           copied_bit(c.codeGenFlags, CODEGEN_WORD_SFR, ASM_WORD_SFR) |
           copied_bit(c.generalFlags, GENERAL_SOURCE_PRIORITY, ASM_SOURCE_PRIORITY);
}

// The assembler of compiled C never overlaps CODE and DATA; that is left to the optimizer's
// record. Nop elimination follows the compiler's redundancy elimination and branch expansion
// its nop elimination, both only under basic optimization, when the optimizer runs.
uint32_t compiled_assembler_flags(const CompileFileSetStruct& c)
{
    uint32_t flags = compiled_input_flags(c);
    if (c.optimizeFlags & OPTIMIZE_BASIC) {
        flags |= copied_bit(c.optimizeFlags, OPTIMIZE_REDUNDANCY, ASM_NOP_ELIMINATION);
        flags |= copied_bit(c.optimizeFlags, OPTIMIZE_NOP, ASM_BRANCH_EXPANDING);
    }
    return flags;
}

void copy_names(const CompileFileSetStruct& c, AsmFileSetStruct& a, RecordStorage& storage)
{
    auto copy = [&storage](const char* text) { return text ? storage.keep(text) : nullptr; };
    a.moduleName = copy(c.moduleName);
    a.textSegName = copy(c.textSegName);
    a.codeSegName = copy(c.codeSegName);
    a.dataSegName = copy(c.dataSegName);
    a.ddataSegName = copy(c.ddataSegName);
    a.xdataSegName = copy(c.xdataSegName);
    a.bdataSegName = copy(c.bdataSegName);
    a.bitSegName = copy(c.bitSegName);
    a.bssSegName = copy(c.bssSegName);
    a.farCodeSegName = copy(c.farCodeSegName);
    a.farDataSegName = copy(c.farDataSegName);
    a.initSegName = storage.keep(kSegInit);
    a.stackSegName = storage.keep(kSegStack);
    a.heapSegName = storage.keep(kSegHeap);
    a.farHeapSegName = storage.keep(kSegFarHeap);
}

}  // namespace

CppFileSetStruct compiled_preprocessor_record(const CompileFileSetStruct& compiler,
                                              const char* defines)
{
    CppFileSetStruct cpp{};
    cpp.msgOut = compiler.msgOut;
    cpp.update = compiler.update;
    cpp.cppFlags = CPP_CASE_SENSITIVE |
                   copied_bit(compiler.generalFlags, GENERAL_STRICT_ANSI, CPP_STRICT_ANSI) |
                   copied_bit(compiler.generalFlags, GENERAL_SOURCE_PRIORITY, CPP_SOURCE_PRIORITY);
    cpp.defines = defines;
    cpp.includePath = compiler.includePath;
    cpp.sourceKind = 0;
    return cpp;
}

OptFileSetStruct compiled_optimizer_record(const CompileFileSetStruct& compiler)
{
    OptFileSetStruct opt{};
    opt.msgOut = compiler.msgOut;
    opt.update = compiler.update;
    opt.asmFlags = compiled_input_flags(compiler) |
                   copied_bit(compiler.codeGenFlags, CODEGEN_OVERLAP, ASM_OVERLAP);
    opt.codeModel = compiler.genCodeModel;
    opt.dataModel = compiler.genDataModel;
    opt.registerCount = registers_with_radix(compiler.registerCount);
    opt.chip = compiler.chip;
    opt.optimizeFlags = compiler.optimizeFlags & kOptimizerBits;
    return opt;
}

AsmFileSetStruct compiled_assembler_record(const CompileFileSetStruct& compiler,
                                           RecordStorage& storage)
{
    AsmFileSetStruct a{};
    a.msgOut = compiler.msgOut;
    a.update = compiler.update;
    a.asmFlags = compiled_assembler_flags(compiler);
    a.codeModel = compiler.genCodeModel;
    a.dataModel = compiler.genDataModel;
    a.registerCount = registers_with_radix(compiler.registerCount);
    a.chip = compiler.chip;
    a.objectFlags = compiler.objectFlags & kObjectBits;
    a.listingFlags = kCompiledListingFlags;
    a.pageWidth = kCompiledPageWidth;
    a.pageLength = kCompiledPageLength;
    copy_names(compiler, a, storage);
    return a;
}
