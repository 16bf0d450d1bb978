// One optimizer run: open the files, read the text twice, write the result.
#pragma once

#include "run.h"

#include <ostream>

namespace optimizer {

// Runs the optimizer on the run's record and returns its ExitCode. Never throws.
int optimize(OptRun& run);

// The two passes over `run.input`, written to `output`; what `optimize` does once its files
// are open. Never throws.
int optimize_text(OptRun& run, std::ostream& output);

}  // namespace optimizer
