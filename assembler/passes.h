// One assembler run from the parameter record to the result: two passes over the source, the
// object module's header records between them and its trailer after pass 2, with the listing
// alongside. A fatal stop anywhere ends up here.
#pragma once

#include "records.h"

struct AsmRun;

// Reads the whole source once for the current pass; 0 when the module was accepted.
using ParseRoutine = int (*)(AsmRun& run);

int assemble_run(const AsmFileSetStruct& record, unsigned* errors, unsigned* warnings,
                 ParseRoutine parse);

// Puts back what every pass starts from.
void reset_pass_state(AsmRun& run);
