// The steps of the C pipeline.
#include "c_pipeline.h"

#include "assembler_record.h"
#include "compiled_source_records.h"
#include "compiler_record.h"
#include "header_dependencies.h"
#include "include_list.h"
#include "made_files.h"
#include "project_paths.h"
#include "tool_step.h"

namespace {

constexpr uint32_t kGeneralRunPreprocessor = 1u << 3;
constexpr uint32_t kModelViaAssembler = 1u << 5;

// The include directories with the folder of `source` first. The translator writes its C file
// to the output folder, where `#include "name.h"` no longer finds a header beside the original
// source by the including file's own folder.
std::string include_path_with_folder_of(const std::string& source, const char* include_path)
{
    std::string folder = split_path(source).dir;
    if (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::string list = include_list_entry(folder);
    if (include_path && *include_path)
        append_include_entries(list, include_path);
    return list;
}

class CPipeline {
public:
    CPipeline(BuildContext& build, CFileInfo& file, bool translated)
        : Build(build),
          File(file),
          Settings(build.GetProject().Settings),
          Names(source_names(file, build.GetDirs())),
          Translated(translated),
          Headers(build.GetProject(), Names)
    {
    }

    int Run()
    {
        // The translator's C file is the build's own; a record that names no such file
        // compiles its source, which is never the pipeline's to remove.
        if (Translated && Names.c_source != Names.source)
            Made.Add(Names.c_source);
        CompileFileSetStruct compiler =
            fill_compiler_record(Settings, File.LocalSettings, kIdeCallbacks, Storage);
        Build.CompiledModels = ModelCodes{compiler.genCodeModel, compiler.genDataModel};
        compiler.spare43 = File.GetIsCppSource() ? 1 : 0;

        std::string compiler_source = Names.c_source;
        if (compiler.generalFlags & kGeneralRunPreprocessor) {
            const int result = Preprocess(compiler);
            if (is_failure(result))
                return Fail(result);
            compiler_source = Names.preprocessed;
        }
        int result = Compile(compiler, compiler_source);
        if (is_failure(result))
            return Fail(result);

        std::string assembly_source = Names.assembly;
        if (compiler.optimizeFlags & OPTIMIZE_BASIC) {
            result = Optimize(compiler);
            if (is_failure(result))
                return Fail(result);
            assembly_source = Names.optimized;
        }
        result = (compiler.modelFlags & kModelViaAssembler)
                     ? AssembleAsAssemblySource(assembly_source)
                     : Assemble(compiler, assembly_source);
        if (is_failure(result))
            return Fail(result);
        // Without the preprocessor the translator's C file is the one the compiler read.
        Made.Keep(Names.c_source);
        Made.RemoveAll();
        Headers.Write();
        return result;
    }

private:
    int Fail(int result)
    {
        Made.RemoveAll();
        remove_file(Names.object);
        Headers.Remove();
        return result;
    }

    int Preprocess(const CompileFileSetStruct& compiler)
    {
        CppFileSetStruct cpp =
            fill_c_preprocessor_record(compiler, Settings, File.LocalSettings, Storage);
        if (Translated && Names.c_source != Names.source)
            cpp.includePath =
                Storage.keep(include_path_with_folder_of(Names.source, cpp.includePath));
        cpp.sourceFile = Names.c_source.c_str();
        cpp.outputFile = Names.preprocessed.c_str();
        Made.Add(Names.preprocessed);
        Headers.Request(cpp, Made);
        const int result = call_counted_tool<PreprocessEntry>(Build, tool_bindings::kPreprocessor, cpp);
        if (is_failure(result))
            return result;
        Headers.Collect();
        if (Translated && Names.c_source != Names.source)
            Made.Remove(Names.c_source);
        return result;
    }

    int Compile(CompileFileSetStruct& compiler, const std::string& source)
    {
        // The macros and include directories were the preprocessor's; the compiler reads
        // neither.
        compiler.predefines = nullptr;
        compiler.includePath = nullptr;
        compiler.sourceFile = source.c_str();
        compiler.asmFile = Names.assembly.c_str();
        compiler.debugFile = Names.debug.c_str();
        Made.Add(Names.assembly);
        Made.Add(Names.debug);
        return call_counted_tool<CompileEntry>(Build, tool_bindings::kCompiler, compiler);
    }

    int Optimize(const CompileFileSetStruct& compiler)
    {
        OptFileSetStruct opt = fill_optimizer_record(compiler);
        opt.inputFile = Names.assembly.c_str();
        opt.outputFile = Names.optimized.c_str();
        Made.Add(Names.optimized);
        return call_counted_tool<OptimizeEntry>(Build, tool_bindings::kOptimizer, opt);
    }

    int Assemble(const CompileFileSetStruct& compiler, const std::string& source)
    {
        AsmFileSetStruct assembler = fill_compiled_assembler_record(compiler, Storage);
        assembler.sourceFile = source.c_str();
        assembler.objectFile = Names.object.c_str();
        assembler.listFile = Names.listing.c_str();
        assembler.debugFile = Names.debug.c_str();
        return call_counted_tool<AsmCompileEntry>(Build, tool_bindings::kAssembler, assembler);
    }

    // "Compile via assembler": the compiled text is assembled as an assembly source with the
    // file's assembler sets and no C debug file. It is compiler output, so it is not
    // preprocessed again.
    int AssembleAsAssemblySource(const std::string& source)
    {
        AsmFileSetStruct assembler =
            fill_assembler_record(Settings, File.LocalSettings, kIdeCallbacks, Storage);
        assembler.asmFlags &= ~ASM_RUN_PREPROCESSOR;
        assembler.sourceFile = source.c_str();
        assembler.objectFile = Names.object.c_str();
        assembler.listFile = Names.listing.c_str();
        return call_counted_tool<AsmCompileEntry>(Build, tool_bindings::kAssembler, assembler);
    }

    BuildContext& Build;
    CFileInfo& File;
    const CCommonPrjSettings& Settings;
    SourceNames Names;
    bool Translated;
    HeaderDependencies Headers;
    RecordStorage Storage;
    MadeFiles Made;
};

}  // namespace

int CompileCFile(BuildContext& build, CFileInfo& file)
{
    return CPipeline(build, file, false).Run();
}

int CompileTranslatedCFile(BuildContext& build, CFileInfo& file)
{
    return CPipeline(build, file, true).Run();
}
