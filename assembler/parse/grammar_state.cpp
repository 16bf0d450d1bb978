// The grammar's per-pass state.
#include "parse/grammar_state.h"

void reset_grammar_pass_state(GrammarState& g)
{
    // The code region counter and the inline-section flag last the whole run; the C scope
    // and block names of pass 1 stay for the line records of pass 2.
    g.line_start_location = 0;
    g.last_label = nullptr;
    g.statement_kind = SYM_DATA_LABEL;
    g.c_directive_kind = 0;
    g.directive_name.clear();
    g.in_include_file = false;
    g.pending_segment.reset();
    g.directive_mode = -1;
    g.external_count = 0;
    g.data_directive = 0;
    g.first_data_value = false;
    g.bit_definition = false;
}
