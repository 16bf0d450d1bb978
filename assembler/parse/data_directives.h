// Initialised data: DB, DW, DBW and DDW with value lists. Each value is range-checked and
// written with its fixup when it is relocatable; a string in a DB list gives one byte per
// character. In pass 2 every item is listed under its address.
#pragma once

struct AsmRun;

void data_start(AsmRun& run, int directive);
// The value of the expression just read.
void data_value(AsmRun& run);
// The characters of the string just read, one DB item each.
void data_string(AsmRun& run);
void data_listing(AsmRun& run);
void data_line_done(AsmRun& run);
// The end of a value list: its listing, then the line's end.
void data_values_done(AsmRun& run);
void data_check(AsmRun& run);
