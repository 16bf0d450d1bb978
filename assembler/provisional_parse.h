// A stand-in for the grammar: reads the source to its end and closes every line with the
// end-of-line step, so that the driver, the messages and the progress calls run end to end.
#pragma once

struct AsmRun;

int provisional_parse(AsmRun& run);
