// Filling Velcor's records from its options.
#include "compiler_records.h"

#include "driver_skeleton.h"
#include "predefined_macros.h"
#include "record_segments.h"
#include "targets.h"

namespace {

constexpr int32_t kMaxErrors = 25;
constexpr int32_t kMaxWarnings = 100;
constexpr int32_t kHeapLength = 0;
constexpr int32_t kStackLength = 256;
constexpr uint32_t kDefaultRadix = 10;

// generalFlags
constexpr uint32_t kStrictAnsi = 1u << 0;
constexpr uint32_t kIgnoreWarnings = 1u << 2;
constexpr uint32_t kRunPreprocessor = 1u << 3;
constexpr uint32_t kSourcePriority = 1u << 4;

// modelFlags: bit 7 is always set by the hosts.
constexpr uint32_t kAnsiPromotion = 1u << 3;
constexpr uint32_t kSfrStatic = 1u << 6;
constexpr uint32_t kModelBase = 1u << 7;

// codeGenFlags: bits 0, 1 (underscores), 2 (interrupt code), 6 (start-up call), 9, 10
// (functions default to their mode) and 11 are always set.
constexpr uint32_t kCodeGenBase = 0x0E47;
constexpr uint32_t kOverlapCodeData = 1u << 3;
constexpr uint32_t kWordSfr = 1u << 5;

// optimizeFlags: basic optimization, dead code, shortening, nops, redundancy.
constexpr uint32_t kAllOptimizations = 0x1F;
constexpr uint32_t kNopElimination = 1u << 3;
constexpr uint32_t kRedundancy = 1u << 4;

// objectFlags: dependency records, debug information, line information, the object file.
constexpr uint32_t kObjectAll = 0x0F;
constexpr uint32_t kObjectWritten = 1u << 3;

// The assembler's listing: date, paging, symbols and title; bit 2 writes it.
constexpr uint32_t kListingBase = 0x1B;
constexpr uint32_t kListingWritten = 1u << 2;
constexpr int32_t kPageWidth = 25;
constexpr int32_t kPageLength = 80;

uint32_t general_flags(const VelcorOptions& o)
{
    return (o.extensions ? 0 : kStrictAnsi) | (o.ignore_warnings ? kIgnoreWarnings : 0) |
           (o.preprocess ? kRunPreprocessor : 0) | (o.source_priority ? kSourcePriority : 0);
}

uint32_t model_flags(const VelcorOptions& o)
{
    return kModelBase | (o.ansi_promotion ? kAnsiPromotion : 0) | (o.sfr_static ? kSfrStatic : 0);
}

uint32_t code_gen_flags(const VelcorOptions& o)
{
    return kCodeGenBase | (o.overlap ? kOverlapCodeData : 0) | (o.word_sfr ? kWordSfr : 0);
}

uint32_t register_count(const VelcorOptions& o)
{
    return (o.registers_16 ? 16u : 8u) | (kDefaultRadix << 8);
}

// The optimizer's and the assembler's flags share the option bits: overlap, word SFRs and
// source priority.
uint32_t option_asm_flags(const VelcorOptions& o)
{
    uint32_t flags = ASM_CASE_SENSITIVE | ASM_COMPILED_INPUT;
    if (o.overlap)
        flags |= ASM_OVERLAP;
    if (o.word_sfr)
        flags |= ASM_WORD_SFR;
    if (o.source_priority)
        flags |= ASM_SOURCE_PRIORITY;
    return flags;
}

std::string predefines(const VelcorOptions& o)
{
    return with_definitions(velcor_predefined_macros(o.chip, o.code_model, o.data_model),
                            o.definitions);
}

std::string without_c(const std::string& path)
{
    return path.substr(0, path.size() - 2);
}

}  // namespace

std::string velcor_predefined_macros(int chip, int code_model, int data_model)
{
    return tool_predefined_macros("__VELCOR__", chip) + memory_model_macros(code_model, data_model);
}

VelcorSourceFiles velcor_source_files(const std::string& source,
                                      const std::filesystem::path& work_dir)
{
    VelcorSourceFiles files;
    files.source = source;
    std::string base = without_c(source);
    files.module = std::filesystem::path(base).filename().string();
    files.object = base + ".obj";
    files.listing = base + ".lst";
    std::string work_base = (work_dir / files.module).string();
    files.preprocessed = work_base + ".i";
    files.assembly = work_base + ".asm";
    files.debug = work_base + ".dbg";
    files.optimized = work_base + ".opt";
    return files;
}

VelcorRecords::VelcorRecords(const VelcorOptions& options, MsgOutCallback msg_out,
                             ProgressCallback update)
    : options_(options)
{
    CompileFileSetStruct& r = compile_;
    r.msgOut = msg_out;
    r.update = update;
    r.generalFlags = general_flags(options);
    r.predefines = storage_.keep(predefines(options));
    r.includePath = storage_.keep(options.include_path);
    r.maxErrors = kMaxErrors;
    r.maxWarnings = kMaxWarnings;
    r.chip = options.chip;
    r.modelFlags = model_flags(options);
    r.codeModel = r.genCodeModel = options.code_model;
    r.dataModel = r.genDataModel = options.data_model;
    r.codeGenFlags = code_gen_flags(options);
    r.heapLength = kHeapLength;
    r.stackLength = kStackLength;
    r.registerCount = static_cast<int32_t>(register_count(options));
    r.optimizeFlags = options.optimize ? kAllOptimizations : 0;
    r.objectFlags = options.object ? kObjectAll : kObjectAll & ~kObjectWritten;
    keep_default_segment_names(r, storage_);
}

void VelcorRecords::set_source(const VelcorSourceFiles& files)
{
    CompileFileSetStruct& r = compile_;
    r.sourceFile = options_.preprocess ? files.preprocessed.c_str() : files.source.c_str();
    r.asmFile = files.assembly.c_str();
    r.preprocFile = files.preprocessed.c_str();
    r.objectFile = files.object.c_str();
    r.debugFile = files.debug.c_str();
    r.optFile = files.optimized.c_str();
    r.listFile = files.listing.c_str();
    r.moduleName = files.module.c_str();
    set_segment_names(files.module);
}

void VelcorRecords::set_segment_names(const std::string& module)
{
    CompileFileSetStruct& r = compile_;
    if (options_.code_model == CODE_HUGE) {
        module_segments_[0] = std::string(kSegCode) + "_" + module;
        r.codeSegName = module_segments_[0].c_str();
    }
    if (options_.data_model != DATA_HUGE)
        return;
    struct Renamed {
        std::string_view name;
        const char* CompileFileSetStruct::*field;
    };
    static constexpr Renamed kDataSegments[] = {
        {kSegData, &CompileFileSetStruct::dataSegName},
        {kSegDData, &CompileFileSetStruct::ddataSegName},
        {kSegBData, &CompileFileSetStruct::bdataSegName},
        {kSegBit, &CompileFileSetStruct::bitSegName},
        {kSegBss, &CompileFileSetStruct::bssSegName},
    };
    std::size_t slot = 1;
    for (const Renamed& segment : kDataSegments) {
        module_segments_[slot] = std::string(segment.name) + "_" + module;
        r.*segment.field = module_segments_[slot].c_str();
        ++slot;
    }
}

CppFileSetStruct VelcorRecords::preprocessor_record(const VelcorSourceFiles& files) const
{
    CppFileSetStruct cpp{};
    cpp.msgOut = compile_.msgOut;
    cpp.update = compile_.update;
    cpp.sourceFile = files.source.c_str();
    cpp.outputFile = files.preprocessed.c_str();
    cpp.cppFlags = CPP_CASE_SENSITIVE;
    if (compile_.generalFlags & kStrictAnsi)
        cpp.cppFlags |= CPP_STRICT_ANSI;
    if (compile_.generalFlags & kSourcePriority)
        cpp.cppFlags |= CPP_SOURCE_PRIORITY;
    cpp.defines = compile_.predefines;
    cpp.includePath = compile_.includePath;
    cpp.sourceKind = 0;
    return cpp;
}

OptFileSetStruct VelcorRecords::optimizer_record(const VelcorSourceFiles& files) const
{
    OptFileSetStruct opt{};
    opt.msgOut = compile_.msgOut;
    opt.update = compile_.update;
    opt.inputFile = files.assembly.c_str();
    opt.outputFile = files.optimized.c_str();
    opt.asmFlags = option_asm_flags(options_);
    opt.codeModel = compile_.codeModel;
    opt.dataModel = compile_.dataModel;
    opt.registerCount = register_count(options_);
    opt.chip = compile_.chip;
    opt.optimizeFlags = compile_.optimizeFlags & kAllOptimizations;
    return opt;
}

AsmFileSetStruct VelcorRecords::assembler_record(const VelcorSourceFiles& files) const
{
    const CompileFileSetStruct& c = compile_;
    AsmFileSetStruct a{};
    a.msgOut = c.msgOut;
    a.update = c.update;
    a.sourceFile = optimizes() ? files.optimized.c_str() : files.assembly.c_str();
    a.objectFile = files.object.c_str();
    a.listFile = options_.listing ? files.listing.c_str() : nullptr;
    a.debugFile = files.debug.c_str();
    a.asmFlags = option_asm_flags(options_);
    // The optimizer's nop and redundancy passes reach the assembler as the IDE passes them.
    if (optimizes()) {
        if (c.optimizeFlags & kRedundancy)
            a.asmFlags |= ASM_NOP_ELIMINATION;
        if (c.optimizeFlags & kNopElimination)
            a.asmFlags |= ASM_BRANCH_EXPANDING;
    }
    a.codeModel = c.codeModel;
    a.dataModel = c.dataModel;
    a.registerCount = register_count(options_);
    a.chip = c.chip;
    a.objectFlags = c.objectFlags & kObjectAll;
    a.listingFlags = kListingBase | (options_.listing ? kListingWritten : 0);
    a.pageWidth = kPageWidth;
    a.pageLength = kPageLength;
    a.moduleName = c.moduleName;
    copy_segment_names(c, a);
    return a;
}
