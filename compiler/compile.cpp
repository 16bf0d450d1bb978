// The compile run's steps, in order.
#include "compile.h"

#include "declare/unit_end.h"
#include "module_name.h"
#include "parse/parser.h"
#include "run.h"
#include "scan/scanner.h"

namespace {

bool required_files_named(const CompileRun& run)
{
    return run.params.sourceFile && run.params.asmFile && run.params.debugFile;
}

bool report_cannot_open(CompileRun& run, std::string_view name)
{
    report_diagnostic(run, msg::kCannotOpen, DiagnosticKind::kSyntaxError, MessageArgs(name));
    return false;
}

// The source, the assembly output, the temporary code file and the debug side file, in
// this order; the first that cannot be opened is reported.
bool open_files(CompileRun& run)
{
    CompileFiles& f = run.files;
    if (!open_source(run, run.source_name))
        return report_cannot_open(run, run.source_name);
    if (!CompileFiles::open_output(f.assembly, run.params.asmFile))
        return report_cannot_open(run, run.params.asmFile);
    if (!f.open_temp(run.params.asmFile))
        return report_cannot_open(run, "temporary");
    if (!CompileFiles::open_output(f.debug_side, run.params.debugFile))
        return report_cannot_open(run, run.params.debugFile);
    return true;
}

void close_files(CompileRun& run)
{
    run.files.close();
    run.source.text.close();
}

// The outputs take their names only whole. One that could not be written (a full disk) is the
// run's fatal error, naming the file and the system's reason: the steps after the compiler
// must not read a cut file.
void put_outputs_in_place(CompileRun& run)
{
    std::optional<WriteFailure> failure = run.files.put_outputs_in_place();
    if (!failure)
        return;
    std::string text = "cannot write " + failure->file + ": " + failure->reason;
    report_diagnostic(run, msg::kFatalText, DiagnosticKind::kFatal, MessageArgs(text));
}

// The module name goes into the assembly text after NAME: one the host gives must be a name
// the assembler reads as one word, and the source's own name is made one.
void choose_module_name(CompileRun& run)
{
    const char* given = run.params.moduleName;
    if (!given || !*given) {
        run.module_name = default_module_name(run.source_name);
        return;
    }
    run.module_name = std::string(given).substr(0, kMaxModuleNameLength);
    if (!is_valid_module_name(run.module_name)) {
        std::string text = "invalid module name \"" + run.module_name + "\"";
        report_diagnostic(run, msg::kFatalText, DiagnosticKind::kFatal, MessageArgs(text));
    }
}

// The source's name goes into the assembly text on lines of their own ("@FILE_START"): a name
// that holds a line end would cut such a line in two.
void check_source_name(CompileRun& run)
{
    if (run.source_name.find_first_of("\r\n") == std::string::npos)
        return;
    run.current_file_name = run.source_name;
    report_diagnostic(run, msg::kFatalText, DiagnosticKind::kFatal,
                      MessageArgs("the name of the source holds a line end, which the assembly "
                                  "text cannot carry"));
}

}  // namespace

void compile(CompileRun& run)
{
    if (!required_files_named(run)) {
        run.report.mark_fatal();
        return;
    }
    run.source_name = run.params.sourceFile;
    if (!open_files(run)) {
        close_files(run);
        run.report.mark_fatal();
        return;
    }
    check_source_name(run);
    choose_module_name(run);
    run.name_prefix = run.params.codeGenFlags & codegen_flags::kUnderscores ? "_" : "";
    lex_reset(run);
    run.diagnostics.scanning = true;
    // A parser that gave up never reached the end of the unit, whose rule checks the limits.
    if (parse_unit(run) != 0)
        check_limits(run);
    run.diagnostics.scanning = false;
    put_outputs_in_place(run);
    free_all_records(run);
    run.heap.free_all();
    close_files(run);
    // The last call has nothing after it that could stop the run, so its answer gives 4.
    report_progress(run, -1);
    if (run.break_requested)
        run.report.set_stopped();
}
