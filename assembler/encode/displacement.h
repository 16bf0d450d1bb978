// Relative branch displacements. A displacement counts words from the end of the
// instruction: d = ceil((T - E) / 2), with T the target rounded towards zero to an even
// address and E the address just after the instruction; as the XA clears bit 0 of E before
// it adds the displacement, that is the distance in words between the two even addresses.
// A target in the current segment is computed here; any other relocatable target is left to
// the linker through a fixup whose bias counts the bytes from the field to the end of the
// instruction.
#pragma once

#include <cstdint>

#include "encode/encoding.h"
#include "evaluate/operand.h"

struct AsmRun;

enum class Reach { Short, Long };  // an 8-bit or a 16-bit displacement field

// True when `target` is a label (plus constants) of the current segment in code space: then
// `d` is its displacement from the end E = location counter + `length`, and `out_of_range`
// tells whether d is beyond the field's reach (-128 to 127 words for 8 bits, -32768 to
// 32767 for 16 bits).
bool same_segment_displacement(AsmRun& run, Reach reach, int length, const AsmOperand& target, int32_t& d,
                               bool& out_of_range);

// Whether an 8-bit displacement from an instruction that ends at `end` reaches `target`.
bool short_displacement_reaches(int64_t target, int64_t end);

// The displacement of an absolute target from E = location counter + `length`.
int32_t branch_displacement(AsmRun& run, int length, const AsmOperand& target);

// Adds the displacement field of a short form (one byte, or two most significant first) for
// an instruction of `length` bytes: computed within the segment (message 58 when out of
// range), a fixup for any other relocatable target, or the absolute target's displacement.
void add_displacement(AsmRun& run, MachineCode& code, const AsmOperand& target, Reach reach, int length);

// The 16-bit displacement of the jump that ends a long form, whose end is `end_offset` bytes
// after the location counter: only a target in the current segment can be reached this way
// (message 300 otherwise, message 58 when out of range).
void add_long_form_jump(AsmRun& run, MachineCode& code, const AsmOperand& target, int end_offset);
