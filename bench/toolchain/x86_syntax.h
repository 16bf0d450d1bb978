// The reference inputs in GNU as syntax for x86-64: the same planned lines as the XA source,
// and modules with the same symbol graph as the XA modules.
#pragma once

#include <string>
#include <vector>

#include "module_graph.h"
#include "source_plan.h"

std::string x86_source(const std::vector<PlannedLine>& plan, Mix mix);

// One module; calls and data references are real instructions whatever the XA mix, since
// the linker's work is the same symbols and relocations.
std::string x86_module(const ModuleRefs& refs);

// The program that calls function 0 of the first `members` modules; its entry is "start".
std::string x86_pulling_program(int members);
