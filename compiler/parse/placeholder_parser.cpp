// The token loop that the grammar will replace.
#include "parse/placeholder_parser.h"

#include "run.h"
#include "scan/scanner.h"
#include "scan/tokens.h"

void reset_parse_state(CompileRun& run)
{
    run.current_file_name.clear();
    run.diagnostics.own_text.clear();
    run.source.lines = {};
    run.source.brackets = {};
    run.source.captured.clear();
    ScanContext& context = run.scanner.context;
    context = ScanContext{.find_typedef = std::move(context.find_typedef)};
    run.parse = {};
}

void parse_unit(CompileRun& run)
{
    reset_parse_state(run);
    while (scan_token(run) != tok::kEnd) {
    }
    // The end of the unit checks the limits as a closing brace does: a run muted by a limit
    // has dropped what came after it, so it cannot end as if nothing had.
    check_limits(run);
}
