// The translator's driver: arguments, the unit's tokens, the tree, the checks. Writing the C
// file is the step after `check_unit`; it reads `run.unit` and writes into the output folder.
#pragma once

#include "convert_run.h"

namespace ecpp {

// Runs one translation on `run`; the result is `run.log.result()`.
void translate(ConvertRun& run, int argc, char** argv);

}  // namespace ecpp
