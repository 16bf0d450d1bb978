// The preprocessor's run: check the files, let mcpp do the work, rewrite its line markers,
// pass its diagnostics on and write the .i file.
#include "preprocess_run.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "diagnostics.h"
#include "kernel/tool_entry.h"
#include "line_rewriter.h"
#include "mcpp_arguments.h"
#include "mcpp_call.h"
#include "passed_directives.h"
#include "staged_output.h"

namespace {

constexpr uint32_t kAssemblyTextFlag = 1u << 3;

// mcpp does not number its diagnostics.
constexpr int kMessageNumber = 0;

// A message under the tag "P"; an empty file name reaches the host as null. A fatal or
// internal message counts as an error and makes the result 3.
void report(PreprocessRun& run, MsgType kind, const std::string& file, long line,
            std::string_view text)
{
    run.report.report({kind, kMessageNumber, file.empty() ? nullptr : &file, line, text});
}

// Something failed inside the preprocessor itself.
void report_internal_error(PreprocessRun& run)
{
    report(run, MSG_INTERNAL, "", 0, "Internal error in the preprocessor");
}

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

// The .i file takes its name only when it is whole; an interrupt leaves no part of it.
bool write_file(const std::string& path, const std::string& text)
{
    StagedOutput out(path);
    if (!out.open())
        return false;
    std::fwrite(text.data(), 1, text.size(), out.file());
    return out.commit() == StagedOutput::Commit::Done;
}

McppRequest make_request(PreprocessRun& run)
{
    DefinitionList definitions = split_definitions(run.defines);
    for (const std::string& entry : definitions.rejected)
        report(run, MSG_ERROR, run.source_file, 0,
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
      report({record.msgOut, nullptr}, "P")
{
}

void preprocess(PreprocessRun& run)
{
    if (run.source_file.empty() || !can_read(run.source_file)) {
        report(run, MSG_FATAL, run.source_file, 0, "Can't open source file");
        return;
    }
    if (run.output_file.empty()) {
        report(run, MSG_FATAL, run.source_file, 0, "No output file given");
        return;
    }

    McppOutput mcpp = run_mcpp(mcpp_arguments(make_request(run)));
    if (!mcpp.completed) {  // mcpp broke down on this input; there is no .i file to write
        report_internal_error(run);
        return;
    }
    std::vector<Diagnostic> diagnostics = parse_diagnostics(mcpp.diagnostics);
    // mcpp's warnings tell where the directive lines it passed through stand.
    RewrittenOutput output = rewrite_output(mcpp.text, run.source_file, run.assembly,
                                            passed_directives(diagnostics));

    DiagnosticContext context{run.assembly, output.mcpp_main_name, run.source_file};
    for (const Diagnostic& d : select_diagnostics(diagnostics, context))
        report(run, d.kind, d.file, d.line, d.text);

    if (!write_file(run.output_file, output.text))
        report(run, MSG_FATAL, run.output_file, 0, "Can't write output file");
}

int preprocess_record(const CppFileSetStruct& record, unsigned* errors, unsigned* warnings)
{
    return kernel::run_entry<PreprocessRun>(record, errors, warnings, preprocess);
}

kernel::EarlyEnd PreprocessRun::early_end()
{
    kernel::EarlyEnd end;
    end.internal_fault = [this] { report_internal_error(*this); };
    return end;
}
