// The choices of the previous format as the option pages of this one number them: the code
// the old file holds for a chip, a memory model, a register count or an absolute-file format
// becomes the index of the page's choice. A code the table does not list takes the choice the
// old program fell back on.
#pragma once

#include <cstdint>

std::int32_t chip_choice(std::uint32_t code);          // 0 XAG3, 1 XAS3, 2 XAH3
std::int32_t code_model_choice(std::uint32_t code);    // 0 Small, 1 Large, 2 Huge
std::int32_t data_model_choice(std::uint32_t code);    // 0 Tiny ... 4 Huge
std::int32_t registers_choice(std::uint32_t count);    // 0 for 8 registers, 1 for 16
std::int32_t abs_format_choice(std::uint32_t code);    // 0 OMF-XA, 1 Intel Hex 386, 2 AOMF-XA
