// The pass driver: decoding the record, opening the files, pass 1, the header records, pass 2,
// the trailer records, the last messages, closing and the result.
#include "passes.h"

#include <cerrno>
#include <cstring>

#include "regular_input.h"

#include "encode/branch_expansion.h"
#include "output/content_writer.h"
#include "output/debug_merge.h"
#include "kernel/tool_entry.h"
#include "output/listing.h"
#include "messages.h"
#include "module_name.h"
#include "names.h"
#include "output/object_writer.h"
#include "output/output_file.h"
#include "run.h"
#include "scan/scanner.h"
#include "segments.h"
#include "symbols.h"

namespace {

constexpr std::size_t kSourceNameLimit = 255;
constexpr std::size_t kObjectBufferSize = 256 * 1024;

enum class Step { Continue, EndRun };

// One of the run's files could not be opened: a fatal message, with the system's reason on a
// second line when there is one, and the run ends.
Step report_open_failure(AsmRun& run, int number, const std::string* file, const char* text,
                         std::string_view reason = {})
{
    run.report.count_error();
    run.open_failed = true;
    run.report.send({MSG_FATAL, number, file, -1, text});
    if (!reason.empty())
        run.report.send({MSG_FATAL, number, file, -1, reason});
    return Step::EndRun;
}

void run_pass(AsmRun& run, ParseRoutine parse)
{
    reset_pass_state(run);
    lex_reset(run);
    parse(run);
}

Step open_listing(AsmRun& run)
{
    if (!run.options.listing_requested || !run.options.list_file)
        return Step::Continue;
    if (!run.listing_file.open(*run.options.list_file))
        return report_open_failure(run, msg::kUnnumbered, &*run.options.list_file,
                                   "Could not open listing output file",
                                   run.listing_file.failure());
    run.listing.stream = run.listing_file.get();
    write_listing_title(run);
    return Step::Continue;
}

// The records that precede the code, in the order the linker's passes read them.
Step write_header_records(AsmRun& run)
{
    if (!run.options.object_output || !run.options.object_file)
        return Step::Continue;
    if (!run.object_file.open(*run.options.object_file))
        return report_open_failure(run, msg::kUnnumbered, &*run.options.object_file,
                                   "Could not open object output file",
                                   run.object_file.failure());
    run.writer.stream = run.object_file.get();
    // The records are small; a large buffer writes them out in few calls. The run keeps the
    // buffer until the file is closed.
    run.writer.stream_buffer.reset(new char[kObjectBufferSize]);
    std::setvbuf(run.writer.stream, run.writer.stream_buffer.get(), _IOFBF, kObjectBufferSize);
    write_module_header(run, run.display_name);
    write_version(run);
    write_source_names(run);
    write_segment_defs(run);
    write_group_defs(run);
    write_external_defs(run);
    if (run.c_mode && run.options.debug_file) {
        // The compiler's side file is only read.
        run.debug_file.reset(std::fopen(run.options.debug_file->c_str(), "rb"));
        if (!run.debug_file)
            return report_open_failure(run, msg::kUnnumbered, &*run.options.debug_file,
                                       "Could not open C debug info file",
                                       std::strerror(errno));
    }
    // The C module's own names reach the module only through the side file, each group of
    // them right behind the assembler's records of its kind.
    merge_dbg_externals(run);
    note_side_file_publics(run);
    write_public_defs(run);
    merge_dbg_publics(run);
    write_module_scope(run, run.module_name, true);
    merge_dbg_types(run);
    merge_dbg_module_items(run);
    write_asm_debug_items(run);
    return Step::Continue;
}

// Closes the object file, checking that everything reached it; a failure is message 201, so
// that a damaged object never comes with a clean result.
void close_object(AsmRun& run)
{
    if (!run.object_file)
        return;
    run.writer.stream = nullptr;
    if (!run.object_file.close() && !run.writer.write_failed) {
        run.writer.write_failed = true;
        report_write_failure(run, run.options.object_file, run.object_file.failure());
    }
}

// Puts the listing in place. Its lines and messages are all written, so a failure here goes
// to the host alone, as an error of the run.
void close_listing(AsmRun& run)
{
    run.listing.stream = nullptr;
    if (run.listing_file.close() || run.listing.write_failed)
        return;
    run.listing.write_failed = true;
    run.report.count_error();
    std::string text = message_text(
        msg::kWriteError, write_failure_text(run.options.list_file, run.listing_file.failure()));
    run.report.send({MSG_ERROR, msg::kWriteError, &message_file(run), run.line_number, text});
}

void run_passes(AsmRun& run, ParseRoutine parse)
{
    run.first_pass = true;
    run_pass(run, parse);
    // Widening moves labels and grows segments, so it comes before anything is written.
    if (run.options.branch_expand)
        expand_branches(run);
    run.display_name = run.current_file.empty() ? run.asm_source_name : run.current_file;
    if (open_listing(run) == Step::EndRun)
        return;
    define_public_names(run);
    if (write_header_records(run) == Step::EndRun)
        return;
    if (!run.stop_requested) {
        run.source.rewind();
        run.source.skip_byte_order_mark();
        if (run.debug_file)
            std::rewind(run.debug_file.get());
        run.first_pass = false;
    }
    reset_group_list(run);  // groups are defined in pass 1 only
    start_alignment_fill(run);
    run_pass(run, parse);
    flush_content(run);
    if (!run.c_mode)
        write_line_numbers(run);
    // Pass 1 messages whose lines never reported in pass 2 are handed over now, in order.
    if (!run.stop_requested && !run.first_pass)
        hand_over_queued_messages(run);
    flush_line_messages(run, FlushPoint::RunEnd, write_listing_message);
    write_module_scope(run, run.module_name, false);
    write_module_end(run, run.display_name);
    if (run.options.symbol_listing)
        list_symbol_table(run);
}

// The host's last answer comes first: a stopped run ends with 4 even when one of its files could
// not be opened, and only then does an open failure make the run fatal.
void settle_result(AsmRun& run)
{
    if (run.stop_requested)
        run.report.set_stopped();
    else if (run.open_failed)
        run.report.mark_fatal();
}

// Opens the source and runs both passes; the end of the run follows in either case. A source
// read from a copy goes by the name the host gives it, and without a module name of the host's
// (or a NAME line) the module is named after it as a compiled source would be.
void assemble(AsmRun& run, ParseRoutine parse)
{
    const std::string& path = *run.options.source_file;
    const std::string& name = run.options.shown_source_file.value_or(path);
    run.asm_source_name = cut(name, kSourceNameLimit);
    if (run.module_name.empty())
        run.module_name = default_module_name(name);
    if (!run.source.open(path)) {
        int failure = errno;
        std::string reason = input_refusal(path).value_or(std::strerror(failure));
        report_open_failure(run, msg::kSourceNotOpened, &run.asm_source_name,
                            "Could not open source input file", reason);
        return;
    }
    // A UTF-8 byte-order mark in front of the first line is no text of the source.
    run.source.skip_byte_order_mark();
    run_passes(run, parse);
}

void end_run(AsmRun& run)
{
    run.debug_file.reset();
    close_object(run);
    check_listing_written(run);
    // What the trailer, the symbol table or the closing reported is handed over too.
    if (!run.first_pass)
        flush_line_messages(run, FlushPoint::RunEnd, write_listing_message);
    close_listing(run);
    progress_call(run, &run.display_name, run.line_number);
    run.source.close();
}

// Opens the source, runs both passes and ends the run; what the reporter holds then is the
// result. Without a source name nothing is called at all.
void assemble_all(AsmRun& run, ParseRoutine parse)
{
    if (!run.options.source_file) {
        run.report.mark_fatal();
        return;
    }
    assemble(run, parse);
    end_run(run);
    settle_result(run);
}

}  // namespace

int progress_call(AsmRun& run, const std::string* file, long line)
{
    int answer = run.report.progress(file, line, run.first_pass ? 1 : 2, -1);
    run.stop_requested = answer != 0;
    return answer;
}

void reset_pass_state(AsmRun& run)
{
    run.line_number = 1;
    run.c_line = 0;
    run.c_file_name.clear();
    run.current_file = run.asm_source_name;
    run.location = 0;
    run.current_segment = nullptr;
    run.current_space = MEM_NONE;
    // Each pass lists as the host asked, whatever the last "$LIST" or "$NOLIST" said.
    run.options.listing_output = run.options.listing_requested;
    reset_grammar_pass_state(run.grammar);
    AsmScanner& s = run.scanner;
    s.pending_newlines = 0;
    s.end_seen = s.input_ended = s.repeat_end_of_input = false;
    s.raw_mode = s.line_rest_mode = s.name_mode = s.expression_mode = s.c_directive_line = false;
    s.size_suffix_allowed = true;
    s.suffix_pending = s.bracket_open = s.keyword_on_line = s.last_was_keyword = false;
}

// A stopped run's object is no result and is dropped when the run goes, an older one staying
// as it was; its listing, which shows how far the run came, is put in place. Memory running
// out is counted as an error, as every fatal stop is, so that the run's totals show it.
kernel::EarlyEnd AsmRun::early_end()
{
    kernel::EarlyEnd end;
    end.out_of_memory = [this] {
        report.report({MSG_FATAL, msg::kUnnumbered, &c_file_name, -1, "Not enough memory"});
    };
    end.after_early_end = [this] {
        listing.stream = nullptr;
        listing_file.close();
        report.progress(nullptr, -1, -1, -1);
    };
    return end;
}

int assemble_run(const AsmFileSetStruct& record, unsigned* errors, unsigned* warnings,
                 ParseRoutine parse)
{
    return kernel::run_entry<AsmRun>(record, errors, warnings,
                                     [parse](AsmRun& run) { assemble_all(run, parse); });
}
