// The assembler's parser: reads the whole source once for the current pass. Returns 0 when
// the module was accepted, 1 when parsing was abandoned (a syntax error outside every segment
// block, or a parser stack overflow); the pass ends either way.
#pragma once

struct AsmRun;

int asm_parse(AsmRun& run);
