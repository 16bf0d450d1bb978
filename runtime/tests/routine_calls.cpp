// Test support: the operand-table program and the reading of what it printed.
#include "routine_calls.h"

#include <random>
#include <sstream>

namespace {

// The two bytes differ, so a swapped or half-overwritten R6 shows up.
constexpr uint16_t kMark = 0x5A3C;
// PSWL, then four bytes each for R3:R2 and R1:R0, as routine_program prints them.
constexpr std::size_t kBytesPerRow = 9;

// Low word before high word and a before b, the order in which the program loads R2, R3, R0 and
// R1.
std::string operand_table(const std::vector<OperandPair>& rows)
{
    std::ostringstream table;
    table << std::hex;
    for (const OperandPair& row : rows)
        table << "                DW      0" << (row.a & 0xFFFF) << "H, 0" << (row.a >> 16)
              << "H, 0" << (row.b & 0xFFFF) << "H, 0" << (row.b >> 16) << "H\n";
    return table.str();
}

std::string routine_program(const std::string& routine, const std::vector<OperandPair>& rows,
                            const std::string& extra)
{
    // The count and the mark are written in decimal: std::hex is set only on operand_table's own
    // stream. The loop relies on the routine to keep R4 and R5, while R6 is loaded once and
    // printed after the last row, so a change in any call shows at the end.
    std::ostringstream text;
    text << test_program_head() << "                EXTRN   CODE (" << routine << ")\n"
         << extra << R"(
?TEXT           SEGMENT TEXT_ATTRS
_main:          MOV     R4,#operands
                MOV     R5,#)" << rows.size() << R"(
                MOV     R6,#)" << kMark << R"(
next_row:       MOVC    R2,[R4+]
                MOVC    R3,[R4+]
                MOVC    R0,[R4+]
                MOVC    R1,[R4+]
                XCALL   )" << routine << R"(
                MOV.b   CONOUT,PSWL
                MOV.b   CONOUT,R2L
                MOV.b   CONOUT,R2H
                MOV.b   CONOUT,R3L
                MOV.b   CONOUT,R3H
                MOV.b   CONOUT,R0L
                MOV.b   CONOUT,R0H
                MOV.b   CONOUT,R1L
                MOV.b   CONOUT,R1H
                SUB     R5,#1
                BNE     next_row
                MOV.b   CONOUT,R6L
                MOV.b   CONOUT,R6H
                RET
operands:
)" << operand_table(rows)
         << R"(                ENDS
                END
)";
    return text.str();
}

uint32_t word_at(const std::string& bytes, std::size_t at)
{
    // The inner cast stops a negative char from filling the upper bits with ones.
    auto byte = [&](std::size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
    return byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24;
}

}  // namespace

RoutineRun call_routine(const MemoryModel& model, const std::string& routine,
                        const std::vector<OperandPair>& rows, const std::string& extra)
{
    RoutineRun run;
    RuntimeProgram program;
    run.program = program.run(model, routine_program(routine, rows, extra),
                              2'000 + rows.size() * 2'000);
    const std::string& out = run.program.output;
    std::size_t at = 0;
    // Ends with `at` just past the last whole row, which is where the mark is expected.
    for (std::size_t row = 0; row < rows.size() && at + kBytesPerRow <= out.size(); ++row) {
        RoutineResult result;
        result.flags = static_cast<uint8_t>(out[at]);
        result.a = word_at(out, at + 1);
        result.b = word_at(out, at + 5);
        run.results.push_back(result);
        at += kBytesPerRow;
    }
    // The size test comes first and guards the two reads behind it. It also demands that nothing
    // else was printed: a handler in `extra` that writes one byte shifts the rows and makes this
    // false, so such a caller has to read program.output itself.
    run.registers_kept = out.size() == at + 2 && static_cast<uint8_t>(out[at]) == (kMark & 0xFF) &&
                         static_cast<uint8_t>(out[at + 1]) == kMark >> 8;
    return run;
}

std::vector<uint32_t> spread_operands(unsigned seed, std::size_t count)
{
    std::mt19937 random(seed);
    std::vector<uint32_t> values;
    for (std::size_t i = 0; i < count; ++i) {
        // Picks a width of 1 to 32 bits first, so small values turn up as often as large ones. The
        // shift stays within 0 to 31, as a shift by 32 would be undefined; a width of 8 shifts by
        // 24 and leaves at most 255.
        const int bits = 1 + static_cast<int>(random() % 32);
        uint32_t value = static_cast<uint32_t>(random()) >> (32 - bits);
        // Negating modulo 2^32 adds small negative numbers: 5 becomes 0xFFFFFFFB.
        if (random() % 2)
            value = 0u - value;
        values.push_back(value);
    }
    return values;
}
