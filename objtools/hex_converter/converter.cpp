// The hex converter's steps: open, copy the contents, close.
#include "converter.h"

#include "messages.h"
#include "object_format/content_records.h"
#include "pallory_run.h"

namespace {

void open_files(PalloryRun& run)
{
    // Read-only: an absolute file the user may not change can still be converted.
    if (!open_input(run))
        stop_for_input(run, MSG_ERROR, pallory_text::kCannotOpenSource);
    if (!open_output(run))
        stop_for_output(run, MSG_ERROR, pallory_text::kCannotOpenOutput);
}

void write_lines(PalloryRun& run)
{
    run.output->write(run.lines);  // a failed write makes the output fail when it closes
    run.lines.clear();
}

// A content record whose length leaves no data bytes writes nothing.
void write_content(PalloryRun& run)
{
    ByteCursor body(run.record.body());
    ContentBody content = ContentBody::decode(body);
    if (body.failed() || content.data.empty())
        return;
    append_hex_data(run.hex, content.address(), content.data, run.lines);
    write_lines(run);
}

void copy_contents(PalloryRun& run)
{
    // Checksums are not judged here: the linker checked them when it read the objects.
    while (read_next_record(run, MSG_ERROR, pallory_text::kReadError)) {
        if (run.record.type == REC_CONTENT)
            write_content(run);
        if (run.record.type == REC_MODULE_END)
            break;  // nothing after the first module end is read
    }
    run.lines = kHexEndLine;
    write_lines(run);
}

void close_files(PalloryRun& run)
{
    if (!close_run_input(run))
        stop_for_input(run, MSG_ERROR, pallory_text::kCannotCloseSource);
    if (run.output->commit() != StagedOutput::Commit::Done)
        stop_for_output(run, MSG_ERROR, pallory_text::kCannotCloseOutput);
}

}  // namespace

void convert(PalloryRun& run)
{
    open_files(run);
    copy_contents(run);
    close_files(run);
}
