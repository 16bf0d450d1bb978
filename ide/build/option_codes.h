// The option sets keep list positions (the place of a choice on its page); the tool records
// want the codes the tools read. A position that names no choice gives code 0, which no tool
// takes for a model or a chip, and 8 registers.
#pragma once

#include <cstdint>

int chip_code(std::int32_t position);          // 0 XAG3, 1 XAS3, 2 XAH3
int code_model_code(std::int32_t position);    // 0 Small, 1 Large, 2 Huge
int data_model_code(std::int32_t position);    // 0 Tiny ... 4 Huge
int register_count(std::int32_t position);     // 0 for 8 registers, 1 for 16
