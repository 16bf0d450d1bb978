// The steps of the assembly pipeline.
#include "assembly_pipeline.h"

#include "assembler_record.h"
#include "header_dependencies.h"
#include "made_files.h"
#include "tool_step.h"

int AssembleFile(BuildContext& build, CFileInfo& file)
{
    const CCommonPrjSettings& settings = build.GetProject().Settings;
    const SourceNames names = source_names(file, build.GetDirs());
    // Owns the strings both records point to, so it has to live until the last tool returns.
    RecordStorage storage;
    MadeFiles made;
    HeaderDependencies headers(build.GetProject(), names);
    // A failing tool step ends here: the intermediates, the object and the header dependencies go,
    // and the tool's result passes through unchanged.
    auto fail = [&](int result) {
        made.RemoveAll();
        remove_file(names.object);
        headers.Remove();
        return result;
    };

    AsmFileSetStruct assembler =
        fill_assembler_record(settings, file.LocalSettings, kIdeCallbacks, storage);
    std::string source = names.source;
    if (assembler.asmFlags & ASM_RUN_PREPROCESSOR) {
        CppFileSetStruct cpp =
            fill_asm_preprocessor_record(assembler, settings, file.LocalSettings, storage);
        cpp.sourceFile = names.source.c_str();
        cpp.outputFile = names.preprocessed.c_str();
        made.Add(names.preprocessed);
        // The record has to carry the request before the tool sees it; Collect follows only after
        // the tool has succeeded.
        headers.Request(cpp, made);
        const int result =
            call_counted_tool<PreprocessEntry>(build, tool_bindings::kPreprocessor, cpp);
        if (is_failure(result))
            return fail(result);
        headers.Collect();
        // The macros went into the preprocessor's list; the assembler reads none.
        assembler.predefines = nullptr;
        source = names.preprocessed;
    }
    // Taken only now that source has its final value: assigning the .i name after c_str() could
    // leave the record with a stale pointer.
    assembler.sourceFile = source.c_str();
    assembler.objectFile = names.object.c_str();
    assembler.listFile = names.listing.c_str();
    const int result = call_counted_tool<AsmCompileEntry>(build, tool_bindings::kAssembler, assembler);
    if (is_failure(result))
        return fail(result);
    // The .i file is the assembler's input, so it can go only now.
    made.RemoveAll();
    headers.Write();
    return result;
}
