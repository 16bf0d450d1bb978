// Block scopes of a function body: their debug markers and the end of their names.
#pragma once

struct CompileRun;

// Whether the compile asks for debug information.
bool debug_information(const CompileRun& run);
