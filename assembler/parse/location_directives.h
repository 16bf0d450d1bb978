// Directives that move the location counter: ORG, ALIGN, and the reservations DB, DW, DBW,
// DDW and DBIT with "?" and a count.
#pragma once

struct AsmRun;

void org_directive(AsmRun& run);
void align_directive(AsmRun& run);
void reserve_start(AsmRun& run);
// The count of a reservation written without one.
void default_reserve_count(AsmRun& run);
// DB, DW, DBW or DDW "?" count.
void reserve_bytes(AsmRun& run, int directive);
void reserve_bits(AsmRun& run);
// The end of every reserving line and ALIGN line.
void end_reserving_line(AsmRun& run);
