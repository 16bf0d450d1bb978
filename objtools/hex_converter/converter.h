// The conversion: reads the records of an absolute file up to its first module end and writes
// the data of its content records, in the order they come, as Intel hex lines, closed by the
// end record. The input is only read; the output appears only when it is complete.
#pragma once

struct PalloryRun;

// Reports a failure and ends the run.
void convert(PalloryRun& run);
