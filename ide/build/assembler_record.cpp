// Filling the assembler's and its preprocessor's records for an assembly source.
#include "assembler_record.h"

#include "define_string.h"
#include "flag_bits.h"
#include "option_codes.h"
#include "predefined_macros.h"
#include "segment_names.h"
#include "settings_choice.h"

namespace {

using AsmOptionSet = CAssemblerSettings;

constexpr uint32_t kDefaultRadix = 10;

// Bit 7 (compiler output) stays clear: this is hand-written assembly.
uint32_t asm_flags(const AsmOptionSet& general, const AsmOptionSet& advanced)
{
    // Bits 1, 2 and 6 come from the General page and the rest from the Advanced page, so one word
    // may mix a file's own set with the project's. AssembleFile and fill_asm_preprocessor_record
    // test the finished word through the ASM_ masks, so a bit moved here must move there as well.
    return bit(advanced.GetMacroPreprocessor(), 0) | bit(general.GetCaseSensitive(), 1) |
           bit(general.GetNopElimination(), 2) | bit(advanced.GetOverlapCodeData(), 3) |
           bit(advanced.GetWordAccessSfr(), 4) | bit(advanced.GetSourceOptionsPriority(), 5) |
           bit(general.GetBranchExpand(), 6);
}

// Bits 0 and 4 (date and title) are always set; the date word stays null, so the assembler
// takes no date, and the title word carries the page's title.
uint32_t listing_flags(const AsmOptionSet& listing)
{
    // With every switch off the word is 1 + 16 = 17; Generate listing alone makes it 21.
    return 1u | bit(listing.GetPageBreak(), 1) | bit(listing.GetGenerateListing(), 2) |
           bit(listing.GetListSymbols(), 3) | 1u << 4 | bit(listing.GetListXref(), 5);
}

// Only a file's own Names page gives segment names; without it the fixed names hold, whatever
// the project's Names page says.
SegmentNames segment_names(const AsmOptionSet& own)
{
    if (!own.GetNamesOverride())
        return default_segment_names();
    return {own.GetTextSeg(),  own.GetCodeSeg(),  own.GetDataSeg(), own.GetDDataSeg(),
            own.GetXDataSeg(), own.GetBDataSeg(), own.GetBitSeg(),  own.GetBssSeg()};
}

// Reads the models out of the record, so codeModel and dataModel must be filled before the call.
void fill_segment_names(AsmFileSetStruct& r, const AsmOptionSet& own, std::string_view module,
                        RecordStorage& storage)
{
    SegmentNames segments = segment_names(own);
    add_huge_model_suffixes(segments, r.codeModel, r.dataModel, module);
    store_segment_names(r, segments, storage);
}

}  // namespace

// Each page is chosen on its own through its override flag, so a file can replace the listing
// settings and still follow the project for the rest. The record holds pointers into storage,
// which therefore has to outlive it.
AsmFileSetStruct fill_assembler_record(const CCommonPrjSettings& project,
                                       const CLocFileSettings& file,
                                       const HostCallbacks& callbacks, RecordStorage& storage)
{
    const AsmOptionSet& own = file.AsmSettings;
    const AsmOptionSet& common = project.AsmSettings;
    const AsmOptionSet& general = chosen_set(&AsmOptionSet::GetGeneralOverride, own, common);
    const AsmOptionSet& advanced = chosen_set(&AsmOptionSet::GetAdvancedOverride, own, common);
    const AsmOptionSet& listing = chosen_set(&AsmOptionSet::GetListingOverride, own, common);
    const AsmOptionSet& object = chosen_set(&AsmOptionSet::GetObjectOverride, own, common);
    const AsmOptionSet& names = chosen_set(&AsmOptionSet::GetNamesOverride, own, common);

    // Zeroed first, so the file-name words stay null until the pipeline sets them.
    AsmFileSetStruct r{};
    r.msgOut = callbacks.msgOut;
    r.update = callbacks.update;
    r.asmFlags = asm_flags(general, advanced);
    // The chip macro comes from the project's compiler set, as for a C source.
    r.predefines = storage.keep(tool_predefined_macros(
        "__GRENLOW__", chip_code(project.CompilerSettings.GetChip())));
    r.includePath = storage.keep(project.GetIncludePath());
    r.codeModel = code_model_code(general.GetCodeModel());
    r.dataModel = data_model_code(general.GetDataModel());
    // The low byte carries the count and the next one the radix: a count of 8 gives 8 + 2560 =
    // 0x0A08. A count above 255 would run into the radix.
    r.registerCount =
        static_cast<uint32_t>(register_count(advanced.GetRegisters())) | kDefaultRadix << 8;
    r.chip = chip_code(general.GetChip());
    r.objectFlags = object_flags(object);
    r.listingFlags = listing_flags(listing);
    r.listTitle = storage.keep(listing.GetListTitle());
    // Only the low byte of the width is passed on: 132 stays 132, 300 becomes 44. The length goes
    // through whole.
    r.pageWidth = static_cast<int32_t>(listing.GetPageWidth() & 0xFF);
    r.pageLength = static_cast<int32_t>(listing.GetPageLength());
    r.moduleName = storage.keep(names.GetModuleName());
    // The module name may come from the project's Names page, but the segment names look only at
    // the file's own set.
    fill_segment_names(r, own, names.GetModuleName(), storage);
    return r;
}

// Takes the callbacks, flags, macros and include path from the finished assembler record, so it
// has to run before the pipeline clears predefines there.
CppFileSetStruct fill_asm_preprocessor_record(const AsmFileSetStruct& assembler,
                                              const CCommonPrjSettings& project,
                                              const CLocFileSettings& file,
                                              RecordStorage& storage)
{
    const AsmOptionSet& general =
        chosen_set(&AsmOptionSet::GetGeneralOverride, file.AsmSettings, project.AsmSettings);

    CppFileSetStruct cpp{};
    cpp.msgOut = assembler.msgOut;
    cpp.update = assembler.update;
    cpp.cppFlags = CPP_ASSEMBLY_TEXT |
                   ((assembler.asmFlags & ASM_CASE_SENSITIVE) ? CPP_CASE_SENSITIVE : 0u) |
                   ((assembler.asmFlags & ASM_SOURCE_PRIORITY) ? CPP_SOURCE_PRIORITY : 0u);
    // A null macro list is replaced by an empty text, since a string can't be built from a null
    // pointer.
    cpp.defines = storage.keep(define_string(
        assembler.predefines ? assembler.predefines : "", code_model_code(general.GetCodeModel()),
        data_model_code(general.GetDataModel()), general.GetDefines()));
    cpp.includePath = assembler.includePath ? storage.keep(assembler.includePath) : nullptr;
    cpp.sourceKind = 1;
    return cpp;
}
