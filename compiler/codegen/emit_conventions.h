// What the instruction emitters share: the pointer registers, the rewriting of bit-addressable
// and SFR operands to direct ones, the report of a failed check, and the segment handling
// around accesses through r6 to DATA objects that need their segment and to CODE objects.
// Every instruction is one line: a tab, the mnemonic, a tab, the operands without blanks.
#pragma once

#include <string>

#include "codegen/operand_desc.h"
#include "codegen/registers.h"

struct CompileRun;

inline constexpr RegisterNumber kScratchPointer = reg::kR6;
inline constexpr RegisterNumber kStackPointer = reg::kR7;
inline constexpr const char* kScratchPointerName = "r6";
inline constexpr const char* kStackPointerName = "r7";

namespace code_model {
inline constexpr int kSmall = 2;
inline constexpr int kLarge = 4;
inline constexpr int kHuge = 5;
}  // namespace code_model

// Bit-addressable DATA and SFR objects are reached as direct ones.
void direct_kind_of_bit_data(OperandDesc& d);
// Internal error 610 with " (emitter) text\n".
void emitter_error(CompileRun& run, const char* emitter, const std::string& text);

// r6 loaded with the offset of the DATA object named by `text`; when the object needs its
// full address its segment goes to ES first and r6 selects the extra segment until
// close_data_access.
void open_data_access(CompileRun& run, const OperandDesc& d, const std::string& text);
void close_data_access(CompileRun& run, const OperandDesc& d);

// r6 loaded with the offset of the CODE object named by `text`, with CS and the select bit of
// r6 as the code model asks; the result tells close_code_access whether CS was loaded.
bool open_code_access(CompileRun& run, const OperandDesc& d, const std::string& text);
void close_code_access(CompileRun& run, bool cs_loaded);

// The spaces r6 reads from, each with its own instruction.
enum class ScratchSpace { kData, kXdata, kCode };
// Reads `words` words through r6 into the registers named by `into`, word 0 first: DATA with a
// post-increment between the words, XDATA stepping r6 by two, CODE with MOVC, which reads only
// through a post-incremented pointer (r6 is scratch, so its last step does no harm).
void read_words_through_scratch(CompileRun& run, ScratchSpace space, const RegisterNames& into, int words);
