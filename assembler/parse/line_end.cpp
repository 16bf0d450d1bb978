// The end-of-line step.
#include "parse/line_end.h"

#include "output/listing.h"
#include "messages.h"
#include "run.h"
#include "scan/scanner.h"

void end_of_line_step(AsmRun& run, LineEndKind kind)
{
    if (!run.first_pass) {
        bool listed = kind == LineEndKind::Listed ||
                      (kind == LineEndKind::LastLine && listing_line_pending(run));
        // Without a listing file nothing was collected for the line.
        if (listed && run.listing.stream) {
            if (run.listing.line_listing)
                write_listing_line(run, run.line_number, false);
            else
                run.listing.line.clear();
        }
        // Most lines have no message queued from pass 1 and none to hand over: that is seen
        // here without a call.
        if (!run.diagnostics.queue_index.empty())
            report_asm_message(run, msg::kLineEnd, "");
        if (!run.diagnostics.output.empty())
            flush_line_messages(run, FlushPoint::LineEnd, write_listing_message);
    }
    start_next_line(run.scanner);
    run.writer.line_has_fixup = false;
    if (run.line_number % 55 == 0)
        progress_call(run, &run.c_file_name, run.line_number);
}
