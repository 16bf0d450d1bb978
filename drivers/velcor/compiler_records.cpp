// Filling Velcor's records from its options.
#include "compiler_records.h"

#include "compiler_settings.h"
#include "driver_skeleton.h"
#include "files_read_list.h"
#include "module_name.h"
#include "predefined_macros.h"
#include "record_segments.h"
#include "records_from_compiler.h"
#include "targets.h"

namespace {

// Turns parsed options into the flag words, numbers and C string pointers that the compiler,
// preprocessor, optimizer and assembler records carry. The constructor fills the compiler record
// with what holds for the whole run, and set_source then repoints its file, module and segment
// names for one source. The other records are derived from that compiler record, so set_source has
// to come before assembler_record for the assembler to see the right module and segment names. The
// string pointers refer to storage_, module_segments_ or the caller's VelcorSourceFiles, which
// must outlive their use.
constexpr uint32_t kDefaultRadix = 10;

// generalFlags, besides strict ANSI and source priority
constexpr uint32_t kIgnoreWarnings = 1u << 2;
constexpr uint32_t kRunPreprocessor = 1u << 3;

// modelFlags: bit 7 is always set by the hosts.
constexpr uint32_t kAnsiPromotion = 1u << 3;
constexpr uint32_t kSfrStatic = 1u << 6;
constexpr uint32_t kModelBase = 1u << 7;

// codeGenFlags: bits 0, 1 (underscores), 2 (interrupt code), 6 (start-up call), 9, 10
// (functions default to their mode) and 11 are always set.
constexpr uint32_t kCodeGenBase = 0x0E47;

// optimizeFlags: basic optimization, dead code, shortening, nops, redundancy.
constexpr uint32_t kAllOptimizations = 0x1F;

// objectFlags: dependency records, debug information, line information, the object file.
constexpr uint32_t kObjectAll = 0x0F;
constexpr uint32_t kObjectWritten = 1u << 3;

// Yields the mask or zero, so that a flag word is one OR of independent terms and a switch that is
// off leaves the other bits alone.
uint32_t when(bool on, uint32_t bit)
{
    return on ? bit : 0u;
}

// The strict ANSI bit is the inverse of its option: it is set when extensions are off. With only
// extensions and preprocessing on the word is 0x08; turning extensions off makes it 0x09.
uint32_t general_flags(const VelcorOptions& o)
{
    return when(!o.extensions, GENERAL_STRICT_ANSI) | when(o.ignore_warnings, kIgnoreWarnings) |
           when(o.preprocess, kRunPreprocessor) | when(o.source_priority, GENERAL_SOURCE_PRIORITY);
}

uint32_t model_flags(const VelcorOptions& o)
{
    return kModelBase | when(o.ansi_promotion, kAnsiPromotion) | when(o.sfr_static, kSfrStatic);
}

// The base leaves bits 3 and 5 clear for the two switches: 0x0E47 becomes 0x0E4F with overlap and
// 0x0E67 with word SFRs.
uint32_t code_gen_flags(const VelcorOptions& o)
{
    return kCodeGenBase | when(o.overlap, CODEGEN_OVERLAP) | when(o.word_sfr, CODEGEN_WORD_SFR);
}

// Packs two values into one word: the register count in the low byte and the radix in the byte
// above. Sixteen registers give 16 + 10 * 256 = 2576, so a reader wanting the count must mask with
// 0xFF.
uint32_t register_count(const VelcorOptions& o)
{
    return (o.registers_16 ? 16u : 8u) | (kDefaultRadix << 8);
}

std::string predefines(const VelcorOptions& o)
{
    return with_definitions(velcor_predefined_macros(o.chip, o.code_model, o.data_model),
                            o.definitions);
}

// Cuts the last two characters unchecked, so the path must end in ".c" or ".C": "dir/prog.c"
// becomes "dir/prog". A path shorter than two characters would wrap the unsigned length.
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
    files.module = default_module_name(source);
    files.object = base + ".obj";
    files.listing = base + ".lst";
    files.assembly_shown = base + ".asm";
    files.optimized_shown = base + ".opt";
    // Intermediates take the module name rather than the source's path, which drops the source's
    // folder: "dir/prog.c" with work folder "/work" gives "/work/prog.i".
    std::string work_base = (work_dir / files.module).string();
    files.preprocessed = work_base + ".i";
    files.assembly = work_base + ".asm";
    files.debug = work_base + ".dbg";
    files.optimized = work_base + ".opt";
    // Derived from the preprocessed text's name, so it has to follow that assignment.
    files.included_list = files_read_list_name(files.preprocessed);
    return files;
}

VelcorRecords::VelcorRecords(const VelcorOptions& options, MsgOutCallback msg_out,
                             ProgressCallback update)
    : options_(options)
{
    // The limits and lengths that no switch sets are those of a new project's options.
    const CCompilerSettings defaults;
    CompileFileSetStruct& r = compile_;
    r.msgOut = msg_out;
    r.update = update;
    r.generalFlags = general_flags(options);
    // The joined text is a temporary; the record holds a bare pointer, so the characters must be
    // kept in storage_.
    r.predefines = storage_.keep(predefines(options));
    r.includePath = storage_.keep(options.include_path);
    r.maxErrors = static_cast<int32_t>(defaults.GetMaxErrors());
    r.maxWarnings = static_cast<int32_t>(defaults.GetMaxWarnings());
    r.chip = options.chip;
    r.modelFlags = model_flags(options);
    r.codeModel = r.genCodeModel = options.code_model;
    r.dataModel = r.genDataModel = options.data_model;
    r.codeGenFlags = code_gen_flags(options);
    r.heapLength = static_cast<int32_t>(defaults.GetHeapLength());
    r.stackLength = static_cast<int32_t>(defaults.GetStackLength());
    r.registerCount = static_cast<int32_t>(register_count(options));
    r.optimizeFlags = options.optimize ? kAllOptimizations : 0;
    // Without an object file just bit 3 is dropped, 0x0F becoming 0x07; the other three kinds of
    // record stay requested.
    r.objectFlags = options.object ? kObjectAll : kObjectAll & ~kObjectWritten;
    keep_default_segment_names(r, storage_);
}

// Stores pointers into `files` without copying its strings, so `files` must stay alive and
// unchanged while the compiler record is in use.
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
    // The default name stays in place for the other code models. The string is assigned before its
    // pointer is taken, because assignment may move the characters.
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
    // Segments missing from this table, such as ?XDATA and ?TEXT, keep their shared default names
    // in the huge models.
    static constexpr Renamed kDataSegments[] = {
        {kSegData, &CompileFileSetStruct::dataSegName},
        {kSegDData, &CompileFileSetStruct::ddataSegName},
        {kSegBData, &CompileFileSetStruct::bdataSegName},
        {kSegBit, &CompileFileSetStruct::bitSegName},
        {kSegBss, &CompileFileSetStruct::bssSegName},
    };
    // Slot 0 belongs to the code segment. The five rows fill slots 1 to 5 of the six-element
    // array, so a new row needs a larger array.
    std::size_t slot = 1;
    for (const Renamed& segment : kDataSegments) {
        module_segments_[slot] = std::string(segment.name) + "_" + module;
        r.*segment.field = module_segments_[slot].c_str();
        ++slot;
    }
}

CppFileSetStruct VelcorRecords::preprocessor_record(const VelcorSourceFiles& files) const
{
    CppFileSetStruct cpp = compiled_preprocessor_record(compile_, compile_.predefines);
    cpp.sourceFile = files.source.c_str();
    cpp.outputFile = files.preprocessed.c_str();
    // Added with OR to keep the flags already derived from the compiler record.
    cpp.cppFlags |= CPP_LIST_FILES_READ;
    return cpp;
}

OptFileSetStruct VelcorRecords::optimizer_record(const VelcorSourceFiles& files) const
{
    OptFileSetStruct opt = compiled_optimizer_record(compile_);
    opt.inputFile = files.assembly.c_str();
    opt.outputFile = files.optimized.c_str();
    return opt;
}

AsmFileSetStruct VelcorRecords::assembler_record(const VelcorSourceFiles& files)
{
    // Dropping the previous source's copies keeps the storage from growing with each source, and
    // ends the life of the names in the record returned before.
    source_names_ = RecordStorage();
    AsmFileSetStruct a = compiled_assembler_record(compile_, source_names_);
    a.sourceFile = optimizes() ? files.optimized.c_str() : files.assembly.c_str();
    a.shownSourceFile =
        optimizes() ? files.optimized_shown.c_str() : files.assembly_shown.c_str();
    a.objectFile = files.object.c_str();
    a.listFile = options_.listing ? files.listing.c_str() : nullptr;
    a.debugFile = files.debug.c_str();
    if (options_.listing)
        a.listingFlags |= kAsmListingWritten;
    return a;
}
