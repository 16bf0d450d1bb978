// The run object and the last steps of its fatal path.
#include "run.h"

#include "declare/unit_end.h"
#include "model/record_freeing.h"
#include "source/source_reader.h"

namespace {

// A fatal stop or a stop request unwound to the entry: free the records, report a pending
// stop request, make the last progress call and close the files.
void finish_fatal_path(CompileRun& run)
{
    run.diagnostics.scanning = false;   // nothing said now may end the run a second time
    free_all_records(run);
    run.heap.free_all();
    if (run.break_requested) {
        report_diagnostic(run, msg::kUserBreak, DiagnosticKind::kSyntaxError);
        run.diagnostics.muted = true;
    }
    report_progress(run, source_percent(run));
    run.files.close();
    run.source.text.close();
}

}  // namespace

CompileRun::CompileRun(const CompileFileSetStruct& record)
    : params(record), report({record.msgOut, record.update}, "C")
{
}

kernel::EarlyEnd CompileRun::early_end()
{
    kernel::EarlyEnd end;
    end.out_of_memory = [this] {
        report_diagnostic(*this, msg::kNoMoreMemory, DiagnosticKind::kFatal);
    };
    // A fault nothing foresaw still names the place of the source being compiled.
    end.internal_fault = [this] {
        report.report({MSG_INTERNAL, 0, &current_file_name, current_source_line(*this), "Internal error"});
    };
    end.after_early_end = [this] { finish_fatal_path(*this); };
    return end;
}

void report_progress(CompileRun& run, int percent)
{
    int answer = run.report.progress(&run.current_file_name, current_source_line(run), -1,
                                     run.diagnostics.fatal_sent ? 1 : 0, percent);
    if (answer != 0)
        run.break_requested = true;
}
