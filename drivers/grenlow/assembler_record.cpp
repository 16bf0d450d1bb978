// Filling Grenlow's records from its options.
#include "assembler_record.h"

#include "driver_skeleton.h"
#include "predefined_macros.h"
#include "record_segments.h"
#include "targets.h"

namespace {

// Turns parsed options into the record the assembler reads, then derives a preprocessor record
// from that one for each source. The constructor gathers the switches into flag words and keeps
// the strings it builds in its own storage, because the record holds only pointers. The
// preprocessor record shares those pointers, so the filler must outlive both records.
constexpr uint32_t kObjectWritten = 0x0E;  // write it (bit 3) with debug and line information
// Paging (bit 1), symbol table (bit 3) and line numbers (bit 5); bit 2 asks for the listing.
constexpr uint32_t kListingBase = 0x2A;
constexpr uint32_t kListingWritten = 1u << 2;
constexpr uint32_t kDefaultRadix = 10;

// Starts from zero and adds one bit for each option that is on, so an option left off needs no
// clearing.
uint32_t asm_flags(const GrenlowOptions& options)
{
    uint32_t flags = 0;
    if (options.preprocess)
        flags |= ASM_RUN_PREPROCESSOR;
    if (options.case_sensitive)
        flags |= ASM_CASE_SENSITIVE;
    if (options.nop_elimination)
        flags |= ASM_NOP_ELIMINATION;
    if (options.overlap)
        flags |= ASM_OVERLAP;
    if (options.word_sfr)
        flags |= ASM_WORD_SFR;
    if (options.source_priority)
        flags |= ASM_SOURCE_PRIORITY;
    if (options.branch_expanding)
        flags |= ASM_BRANCH_EXPANDING;
    return flags;
}

std::string predefines(const GrenlowOptions& options)
{
    return with_definitions(
        grenlow_predefined_macros(options.chip, options.code_model, options.data_model),
        options.definitions);
}

}  // namespace

std::string grenlow_predefined_macros(int chip, int code_model, int data_model)
{
    return tool_predefined_macros("__GRENLOW__", chip) + memory_model_macros(code_model, data_model);
}

// The per-source file names stay zeroed here, as the pipeline sets them later.
GrenlowAssemblerRecord::GrenlowAssemblerRecord(const GrenlowOptions& options,
                                               MsgOutCallback msg_out, ProgressCallback update)
{
    AsmFileSetStruct& r = record_;
    r.msgOut = msg_out;
    r.update = update;
    r.asmFlags = asm_flags(options);
    // The macro string is a temporary, so it must be kept in storage or the pointer would dangle
    // after this statement.
    r.predefines = storage_.keep(predefines(options));
    r.includePath = storage_.keep(options.include_path);
    r.codeModel = options.code_model;
    r.dataModel = options.data_model;
    // Two values share this word: the register count in the low byte and the radix above it. With
    // 16 registers it is 16 | (10 << 8) = 0x0A10, with 8 it is 0x0A08.
    r.registerCount = (options.registers_16 ? 16u : 8u) | (kDefaultRadix << 8);
    r.chip = options.chip;
    r.objectFlags = options.object ? kObjectWritten : 0;
    // Gives 0x2A without a listing and 0x2A | 0x04 = 0x2E with one.
    r.listingFlags = kListingBase | (options.listing ? kListingWritten : 0);
    r.pageWidth = 80;
    r.pageLength = 60;
    keep_default_segment_names(r, storage_);
}

// The source and output names are stored as passed, so the caller keeps them alive while the
// record is in use.
CppFileSetStruct make_preprocessor_record(const AsmFileSetStruct& assembler, const char* source,
                                          const char* output)
{
    CppFileSetStruct cpp{};
    cpp.msgOut = assembler.msgOut;
    cpp.update = assembler.update;
    cpp.sourceFile = source;
    cpp.outputFile = output;
    cpp.cppFlags = CPP_ASSEMBLY_TEXT;
    // Only case sensitivity and source priority carry over from the assembler flags, each
    // translated to the preprocessor's own bit.
    if (assembler.asmFlags & ASM_CASE_SENSITIVE)
        cpp.cppFlags |= CPP_CASE_SENSITIVE;
    if (assembler.asmFlags & ASM_SOURCE_PRIORITY)
        cpp.cppFlags |= CPP_SOURCE_PRIORITY;
    cpp.defines = assembler.predefines;
    cpp.includePath = assembler.includePath;
    cpp.sourceKind = 1;
    return cpp;
}
