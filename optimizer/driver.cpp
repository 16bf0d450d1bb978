// Pass 1 learns the labels and equates and writes the header lines; pass 2 decides with
// them, tracks the registers and writes every other line. The two passes read the same
// text from its start; only what pass 1 learned carries over.
#include "driver.h"

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "line_parser.h"
#include "line_writer.h"
#include "scanner.h"
#include "kernel/text_source.h"
#include "kernel/tool_entry.h"
#include "staged_output.h"

namespace optimizer {

namespace {

constexpr long kProgressLines = 55;

// Lines inside a protected region are copied unchanged, and what the registers held
// before the region tells nothing about them after it.
void enter_region(OptRun& run)
{
    run.module.open_region = run.place;
    run.saved_switches = run.switches;
    run.switches = Switches{};
    run.registers.clear();
}

void leave_region(OptRun& run)
{
    run.module.open_region.reset();
    run.switches = run.saved_switches;
    run.registers.clear();
}

void process_line(OptRun& run, const ScannedLine& line, LineWriter& writer)
{
    if (line.region_entered)
        enter_region(run);
    if (line.region_left)
        leave_region(run);
    LineOutcome outcome = parse_line(run, line);
    if (run.pass == 1) {
        run.header_lines.push_back(outcome.header);
        writer.header_line(outcome, line.text);
        return;
    }
    // Pass 1 decided which lines went to the top; pass 2 must agree line for line.
    outcome.header = run.line_index < run.header_lines.size() && run.header_lines[run.line_index];
    writer.line_end(outcome, line.text);
}

void start_pass(OptRun& run, int pass)
{
    run.pass = pass;
    run.switches = switches_from(run.params.optimizeFlags);
    run.saved_switches = Switches{};
    run.place = SourcePlace{};
    run.module = ModuleState{};
    run.registers.clear();
    run.line_index = 0;
    if (pass == 1) {
        run.symbols.clear();
        run.header_lines.clear();
    }
}

void run_pass(OptRun& run, Scanner& scanner, LineWriter& writer, int pass)
{
    start_pass(run, pass);
    scanner.reset();
    writer.reset();
    ScannedLine line;
    while (!run.module.stop_pass && scanner.next_line(line)) {
        process_line(run, line, writer);
        ++run.line_index;
        if (line.has_line_end) {
            if (run.place.input_line % kProgressLines == 0)
                run.report.progress(run.place.input_line, pass);
            ++run.place.input_line;
        }
    }
    if (pass == 1)
        run.symbols.finish_definitions();
    if (run.report.stopped() || run.module.stop_pass)
        return;
    end_of_input(run);
    if (run.module.end_seen)
        run.report.progress(run.place.input_line, pass);
}

void run_passes(OptRun& run, std::ostream& output)
{
    Scanner scanner(run.input, run.keep_case, run.report, run.place);
    LineWriter writer(output);
    run_pass(run, scanner, writer, 1);
    if (run.report.stopped())
        return;
    run_pass(run, scanner, writer, 2);
    if (run.report.stopped())
        return;
    run.registers.clear();
    writer.finish();
    run.report.final_progress();
}

// Memory running out and faults of our own are reported as their messages, which end the
// run; after any early end the host hears of it through its progress callback, and the run
// ends with result 3.
kernel::EarlyEnd early_end(OptRun& run)
{
    kernel::EarlyEnd end;
    end.out_of_memory = [&run] { run.report.message(msg::kNotEnoughMemory, run.place); };
    end.internal_fault = [&run] { run.report.message(msg::kInternalError, run.place); };
    end.after_early_end = [&run] { run.report.fatal_progress(); };
    return end;
}

}  // namespace

int optimize_text(OptRun& run, std::ostream& output)
{
    kernel::guarded_run(run.report.kernel(), [&run, &output] { run_passes(run, output); },
                        early_end(run));
    return run.report.result();
}

int optimize(OptRun& run)
{
    if (!run.params.inputFile) {
        run.report.kernel().mark_fatal();
        return run.report.result();
    }
    std::optional<std::string> input;
    if (!kernel::guarded_run(run.report.kernel(),
                             [&run, &input] { input = kernel::read_text_file(run.params.inputFile); },
                             early_end(run)))
        return run.report.result();
    if (!input) {
        run.report.fatal_text("Could not open source input file");
        return run.report.result();
    }
    run.input = std::move(*input);
    std::optional<StagedOutput> output;
    std::error_code ignored;
    if (run.params.outputFile && !std::filesystem::is_directory(run.params.outputFile, ignored))
        output.emplace(run.params.outputFile);
    if (!output || !output->open()) {
        run.report.fatal_text("Could not open output file");
        return run.report.result();
    }
    std::ostringstream text;
    optimize_text(run, text);
    // What was written, also by a run that ended early, takes the output's name only whole:
    // the assembler must not read a cut file.
    if (!output->write(text.view()) || output->commit() != StagedOutput::Commit::Done) {
        std::string failure = "Could not write output file " + output->target().string() + ": " +
                              output->failure();
        run.report.fatal_text(failure.c_str());
    }
    return run.report.result();
}

}  // namespace optimizer
