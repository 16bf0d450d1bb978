// Test support: building and running generated blocks with the run-time library.
#include "linked_blocks.h"

#include <sstream>

namespace {

const MemoryModel kSmall{'s', 's'};
constexpr int kFrameBytes = 16;

// The leading 0 keeps a number whose first hex digit is a letter from being read as a name: 0xFF
// becomes 0FFH, and 0x12 becomes 012H.
std::string hex(uint64_t v)
{
    std::ostringstream text;
    text << "0" << std::hex << std::uppercase << v << "H";
    return text.str();
}

uint64_t word(uint64_t bits, int i) { return (bits >> (16 * i)) & 0xFFFF; }

std::string processor_symbols()
{
    return "?C_PSWL         SFR     400H\n"
           "?C_DS           SFR     441H\n"
           "?C_ES           SFR     442H\n"
           "?C_CS           SFR     443H\n"
           "?C_Z            BIT     200H\n"
           "?C_CY           BIT     207H\n"
           "?C_R6SEG        BIT     21EH\n";
}

std::string externals(const std::vector<std::string>& routines)
{
    std::string text;
    for (const std::string& r : routines)
        text += "                EXTRN   CODE (" + r + ")\n";
    return text;
}

}  // namespace

// Blocks are pasted in as they stand, so each must end its last line and leave R7 as it found it:
// the frame is reserved once before the first block and released once after the last. The CODE
// objects follow RET, where execution does not run into them.
std::string linked_program_text(const LinkedBlocks& program)
{
    std::ostringstream text;
    text << test_program_head() << processor_symbols() << externals(program.routines)
         << "?DT             SEGMENT DDATA_ATTRS\n"
            "_l:             DB      ? 8\n"
            "_r:             DB      ? 8\n"
            "                ENDS\n"
            "?XD             SEGMENT XDATA_ATTRS\n"
            "_xl:            DB      ? 8\n"
            "_xr:            DB      ? 8\n"
            "                ENDS\n"
            "?TEXT           SEGMENT TEXT_ATTRS\n"
            "_main:          SUB     R7,#"
         << kFrameBytes << "\n";
    for (const std::string& block : program.blocks)
        text << block;
    text << "                ADD     R7,#" << kFrameBytes << "\n"
         << "                BKPT\n"
            "                RET\n"
         << program.code_data << "                ENDS\n                END\n";
    return text.str();
}

// The last argument grows by 5,000 for each block, so ten blocks give 250,000.
ProgramResult run_linked_blocks(const LinkedBlocks& program)
{
    RuntimeProgram runner;
    return runner.run(kSmall, linked_program_text(program), 200'000 + program.blocks.size() * 5'000);
}

// Overwrites R6. A size other than 1 must be even, since size / 2 words are written: 0x12345 with
// size 4 stores 02345H at +0 and 01H at +2.
std::string set_data(const std::string& name, uint64_t bits, int size)
{
    std::string text = "                MOV     R6,#" + name + "\n";
    if (size == 1)
        return text + "                MOV.b   [R6],#" + hex(bits & 0xFF) + "\n";
    for (int i = 0; i < size / 2; ++i)
        text += "                MOV.w   [R6+" + std::to_string(2 * i) + "],#" + hex(word(bits, i)) + "\n";
    return text;
}

std::string set_xdata(const std::string& name, uint64_t bits, int size)
{
    std::string text = "                MOV     R6,#" + name + "\n";
    if (size == 1)
        return text + "                MOV.b   R5L,#" + hex(bits & 0xFF) + "\n                MOVX    [R6],R5L\n";
    // MOVX takes its value from a register, so each word passes through R5, and R6 steps on by 2
    // each time; after 8 bytes it stands just past the object.
    for (int i = 0; i < size / 2; ++i)
        text += "                MOV     R5,#" + hex(word(bits, i)) + "\n                MOVX    [R6],R5\n"
                "                ADDS    R6,#2\n";
    return text;
}

// Addresses are relative to R7, so these lines belong where R7 still has the value main gave it;
// offset + size up to 16 stays inside the reserved frame.
std::string set_frame(int offset, uint64_t bits, int size)
{
    if (size == 1)
        return "                MOV.b   [R7+" + std::to_string(offset) + "],#" + hex(bits & 0xFF) + "\n";
    std::string text;
    for (int i = 0; i < size / 2; ++i)
        text += "                MOV.w   [R7+" + std::to_string(offset + 2 * i) + "],#" + hex(word(bits, i)) + "\n";
    return text;
}

// The first entry of regs takes the lowest word, and regs needs at least size / 2 entries because
// the index is not checked.
std::string set_registers(const std::vector<std::string>& regs, uint64_t bits, int size)
{
    if (size == 1)
        return "                MOV.b   " + regs[0] + ",#" + hex(bits & 0xFF) + "\n";
    std::string text;
    for (int i = 0; i < size / 2; ++i)
        text += "                MOV     " + regs[static_cast<std::size_t>(i)] + ",#" + hex(word(bits, i)) + "\n";
    return text;
}

std::string code_object(const std::string& name, uint64_t bits, int size)
{
    // The extra zero byte makes a one-byte object two bytes long, so words placed after it keep an
    // even offset.
    if (size == 1)
        return name + ":\n                DB      " + hex(bits & 0xFF) + "\n                DB      0\n";
    std::string text = name + ":\n";
    for (int i = 0; i < size / 2; ++i)
        text += "                DW      " + hex(word(bits, i)) + "\n";
    return text;
}
