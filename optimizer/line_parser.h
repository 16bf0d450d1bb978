// The line parser: recognises each line of the module, keeps pass 1's bookkeeping (labels and
// equates), and in pass 2 runs the rules of each instruction line on the register contents.
#pragma once

#include "line_outcome.h"
#include "run.h"
#include "token.h"

namespace optimizer {

// Reads one line. A line that fits no form is reported as a syntax error in pass 2 and
// copied as it stands, with every register forgotten.
LineOutcome parse_line(OptRun& run, const ScannedLine& line);

// The end of the input: a module without END is a syntax error (reported in pass 2); an
// input of nothing but markers, blanks and comments is no module and no error.
void end_of_input(OptRun& run);

}  // namespace optimizer
