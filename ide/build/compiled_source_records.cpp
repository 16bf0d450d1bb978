// The preprocessor, optimizer and assembler records of a C source: the shared records taken
// from the compiler record, with the IDE's macro list and its listing.
#include "compiled_source_records.h"

#include "define_string.h"
#include "option_codes.h"
#include "records_from_compiler.h"
#include "settings_choice.h"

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

    const char* defines = storage.keep(define_string(
        compiler.predefines ? compiler.predefines : "", code_model_code(model.GetCodeModel()),
        data_model_code(model.GetDataModel()), general.GetDefines()));
    return compiled_preprocessor_record(compiler, defines);
}

OptFileSetStruct fill_optimizer_record(const CompileFileSetStruct& compiler)
{
    return compiled_optimizer_record(compiler);
}

// The IDE always has the listing written, and hands the assembler the compiler's optimization
// word as well.
AsmFileSetStruct fill_compiled_assembler_record(const CompileFileSetStruct& compiler,
                                                RecordStorage& storage)
{
    AsmFileSetStruct a = compiled_assembler_record(compiler, storage);
    a.listingFlags |= kAsmListingWritten;
    a.optimizeFlags = compiler.optimizeFlags;
    return a;
}
