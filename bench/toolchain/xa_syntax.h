// The generated inputs in XA assembly, as the assembler reads them with /Anoapp.
#pragma once

#include <string>
#include <vector>

#include "module_graph.h"
#include "source_plan.h"

std::string xa_source(const std::vector<PlannedLine>& plan, Mix mix);

// One module of a many-module program; with the directive subset a call is a DDW of the
// function's address and a data reference a DW of the variable's.
std::string xa_module(const ModuleRefs& refs, Mix mix);

// The program that calls function 0 of the first `members` modules of a library.
std::string xa_pulling_program(int members, Mix mix);

// A source of one two-register instruction: assembles cleanly once the assembler encodes
// instructions with operands.
std::string xa_probe_source();
