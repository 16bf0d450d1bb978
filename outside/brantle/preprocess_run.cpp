// The preprocessor's run: check the files, let mcpp do the work, rewrite its line markers,
// pass its diagnostics on and write the .i file.
#include "preprocess_run.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "diagnostics.h"
#include "line_rewriter.h"
#include "mcpp_arguments.h"
#include "mcpp_call.h"
#include "passed_directives.h"

namespace {

constexpr uint32_t kAssemblyTextFlag = 1u << 3;

std::string copy_of(const char* text)
{
    return text ? std::string(text) : std::string();
}

bool can_read(const std::string& path)
{
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return false;
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

bool write_file(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}

McppRequest make_request(PreprocessRun& run)
{
    DefinitionList definitions = split_definitions(run.defines);
    for (const std::string& entry : definitions.rejected)
        run.report.report(MSG_ERROR, run.source_file, 0,
                          "Illegal macro name in definition \"" + entry + "\"");
    McppRequest request;
    request.source_file = run.source_file;
    request.assembly = run.assembly;
    request.macros = std::move(definitions.macros);
    request.include_dirs = split_include_path(run.include_path);
    return request;
}

}  // namespace

PreprocessRun::PreprocessRun(const CppFileSetStruct& record)
    : source_file(copy_of(record.sourceFile)),
      output_file(copy_of(record.outputFile)),
      defines(copy_of(record.defines)),
      include_path(copy_of(record.includePath)),
      assembly(record.sourceKind == 1 || (record.cppFlags & kAssemblyTextFlag) != 0),
      report(record.msgOut)
{
}

void preprocess(PreprocessRun& run)
{
    if (run.source_file.empty() || !can_read(run.source_file)) {
        run.report.report(MSG_FATAL, run.source_file, 0, "Can't open source file");
        return;
    }
    if (run.output_file.empty()) {
        run.report.report(MSG_FATAL, run.source_file, 0, "No output file given");
        return;
    }

    McppOutput mcpp = run_mcpp(mcpp_arguments(make_request(run)));
    if (!mcpp.completed) {  // mcpp broke down on this input; there is no .i file to write
        run.report.internal_error();
        return;
    }
    std::vector<Diagnostic> diagnostics = parse_diagnostics(mcpp.diagnostics);
    // mcpp's warnings tell where the directive lines it passed through stand.
    RewrittenOutput output = rewrite_output(mcpp.text, run.source_file, run.assembly,
                                            passed_directives(diagnostics));

    DiagnosticContext context{run.assembly, output.mcpp_main_name, run.source_file};
    for (const Diagnostic& d : select_diagnostics(diagnostics, context))
        run.report.report(d.kind, d.file, d.line, d.text);

    if (!write_file(run.output_file, output.text))
        run.report.report(MSG_FATAL, run.output_file, 0, "Can't write output file");
}

int preprocess_record(const CppFileSetStruct& record, unsigned* errors, unsigned* warnings)
{
    // Copying the record can fail for want of memory too; nothing may escape to the host.
    try {
        PreprocessRun run(record);
        try {
            preprocess(run);
        } catch (...) {
            run.report.internal_error();
        }
        if (errors)
            *errors = run.report.errors();
        if (warnings)
            *warnings = run.report.warnings();
        return run.report.result();
    } catch (...) {
        return EXIT_FATAL;
    }
}
