// The stripper's steps: open, find the module header, copy, put the result in place.
#include "stripper.h"

#include "library_format.h"
#include "messages.h"
#include "object_format/module_records.h"
#include "record_table.h"
#include "strip_run.h"

namespace {

void open_source(StripRun& run)
{
    if (!open_input(run))
        stop_for_input(run, MSG_ERROR, strip_text::kCannotOpenSource);
}

// Reads the next record; false at the end of the file. A record cut short, or a read that
// fails, ends the run: a copy that stopped early must not take the output's place. Records are
// copied as they stand.
bool next_record(StripRun& run)
{
    return read_next_record(run, MSG_FATAL, strip_text::kReadError);
}

void find_module_header(StripRun& run)
{
    for (;;) {
        if (!next_record(run))
            stop(run, MSG_FATAL, strip_text::kWrongFormat);
        if (run.record.type == REC_LIB_HEADER)
            stop(run, MSG_FATAL, strip_text::kLibraryRefused);
        if (run.record.type == REC_MODULE_HEADER)
            break;
    }
    ByteCursor body(run.record.body());
    run.absolute_module = ModuleHeaderBody::decode(body).kind == MODULE_KIND_ABSOLUTE;
}

void open_temporary(StripRun& run)
{
    if (!open_output(run))
        stop_for_output(run, MSG_ERROR, strip_text::kCannotOpenTemporary);
}

void copy_records(StripRun& run)
{
    std::rewind(run.input.get());
    while (next_record(run)) {
        uint8_t type = run.record.type;
        if (!is_known_record(type))
            report(run, MSG_WARNING, strip_text::kUnknownRecord);
        if (keeps_record(type, run.absolute_module)) {
            // A failed write makes the temporary fail when it closes.
            run.output->write(run.record.raw);
        }
        if (type == REC_MODULE_END)
            break;  // nothing after the first module end is copied
    }
}

void put_in_place(StripRun& run)
{
    if (!close_run_input(run))
        stop_for_input(run, MSG_ERROR, strip_text::kCannotCloseInput);
    switch (run.output->commit()) {
    case StagedOutput::Commit::Done:
        return;
    case StagedOutput::Commit::CloseFailed:
        stop_for_output(run, MSG_ERROR, strip_text::kCannotCloseTemporary);
    case StagedOutput::Commit::RenameFailed:
        stop_for_output(run, MSG_ERROR, strip_text::kCannotRename);
    }
}

}  // namespace

void strip(StripRun& run)
{
    open_source(run);
    find_module_header(run);
    open_temporary(run);
    copy_records(run);
    put_in_place(run);
}
