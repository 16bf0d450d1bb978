// Test support: a C unit's assembly text taken through the assembler library, as the compiler
// driver does, with the unit's debug side file merged in C mode.
#pragma once

#include <string>

#include "scratch_dir.h"

// Assembles `source` in `dir` into `name`.obj in the large code model with the data model
// `data_model`; C names keep their case and the side file `side_file` of `dir`, when one is
// given, is merged. Messages go to the captured host. Returns the assembler's result.
int assemble_c_unit(const ScratchDir& dir, const std::string& source, const std::string& name,
                    const std::string& side_file, int data_model);
