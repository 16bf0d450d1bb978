// Test support: operands of generated code placed where the simulated program can set them up.
// A value lives as a constant, in directly addressable DATA, in DATA reached through r6, in
// DATA reached with its segment, in XDATA, in CODE, in the frame or in registers; each place
// gives the descriptor the generators take and the hand-written lines that store the value.
#pragma once

#include <cstdint>
#include <string>

#include "codegen/operand_desc.h"
#include "linked_blocks.h"

enum class Place { kConstant, kDirect, kData, kFixedData, kXdata, kCode, kLocal, kRegister };

const char* place_name(Place p);

// One operand of a block: the left one uses _l, _xl, frame offset 0 and r4 (r4l, r4:r5, r0-r3
// for a double); the right one _r, _xr, frame offset 8 and r3 (r3l, r0:r1).
struct SimOperand {
    Place place;
    OperandType type;
    uint64_t bits;
    bool left;
    std::string name;   // the named object's text, kept for the descriptor

    int size() const { return operand_type_size(type); }
    RegisterNumber reg() const;
    // The descriptor; `name` must outlive it.
    OperandDesc desc();
    // The setup lines; CODE objects go into `blocks.code_data` under a name unique by `serial`.
    std::string setup(LinkedBlocks& blocks, int serial);
};
