// Text reports of the machine state for failing tests and the command-line program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "machine.h"

namespace xasim {

// Two lines: "PC=000104 PSW=8F02 SM bank=0 IM=F C=0 AC=0 V=0 N=1 Z=0" and
// "R0=0000 R1=0000 ... R7=0100 SSP=0100 USP=0000"; a third, "R8=0000 ... R15=0000", once a
// program has put anything in R8-R15.
std::string register_report(const Machine& m);

// Sixteen bytes a line: "000020: 01 02 03 ...".
std::string memory_report(const AddressSpace& space, uint32_t address, size_t length);

}  // namespace xasim
