// Choosing a source's pipeline.
#include "compile_dispatch.h"

#include <filesystem>
#include <system_error>

#include "assembly_pipeline.h"
#include "c_pipeline.h"
#include "ecpp_pipeline.h"
#include "output_line.h"
#include "project_facts.h"
#include "tool_step.h"

namespace {

// "<source>...": a plain line, so the path is shown relative to the project directory.
void announce_source(BuildContext& build, const CFileInfo& file)
{
    build.GetOutput().AddLine(format_output_line(MSG_PLAIN, "...", 0,
                                                 file.GetSourceFile().c_str(), 0, "...",
                                                 build.GetOperation().GetProjectDir()));
}

}  // namespace

void CreateOutputDir(const BuildContext& build)
{
    std::error_code ignored;
    // Missing parent directories are made as well, and a directory that already exists is no
    // error.
    std::filesystem::create_directories(full_output_dir(build.GetProject()), ignored);
}

bool FileExists(const std::string& path)
{
    // The error_code overload reports a failure instead of throwing, and a path whose status
    // cannot be read answers false.
    std::error_code error;
    return std::filesystem::exists(path, error) && !error;
}

int CompileOneFile(BuildContext& build, CFileInfo& file)
{
    // Tested before the directory is made and the source announced, so a source skipped by a stop
    // leaves no line in the output.
    if (build.IsCancelRequested())
        return 1;
    CreateOutputDir(build);
    announce_source(build, file);
    const std::string& source = file.GetSourceFile();
    // CompileEcppFile already answers 0 or 1; the other two pipelines hand back a tool's result,
    // which is_failure reduces to that.
    if (has_extension(source, ".cpp"))
        return CompileEcppFile(build, file);
    if (has_extension(source, ".asm"))
        return is_failure(AssembleFile(build, file)) ? 1 : 0;
    return is_failure(CompileCFile(build, file)) ? 1 : 0;
}
