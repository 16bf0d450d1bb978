// Test support: the double operand-table program and the reading of what it printed.
#include "double_calls.h"

#include <sstream>

namespace {

// One byte of PSWL, eight of R0 to R3 and two of R6. The number has to match the CONOUT writes per
// row in double_program, or every row after the first is read from the wrong place.
constexpr std::size_t kBytesPerDoubleRow = 11;

// The 0 before each number keeps a word such as FFFF readable as the constant 0ffffH, since an
// assembler takes a leading letter for a name.
std::string operand_table(const std::vector<DoublePair>& rows)
{
    std::ostringstream table;
    table << std::hex;
    for (const DoublePair& row : rows) {
        // word / 4 selects X or Y, and word % 4 the 16 bits within it. An X of 1.0,
        // 0x3FF0000000000000, becomes 00H, 00H, 00H, 03ff0H.
        const uint64_t values[] = {row.x, row.y};
        for (int word = 0; word < 8; ++word)
            table << (word == 0 ? "                DW      0" : ", 0")
                  << ((values[word / 4] >> (16 * (word % 4))) & 0xFFFF) << "H";
        table << "\n";
    }
    return table.str();
}

// The table holds X, then Y, four words each, lowest first. Y is pushed from its highest word
// down, so that it lies in memory lowest word first at the stack pointer; after the call the
// program compares it with the table again.
std::string double_program(const std::string& routine, const std::vector<DoublePair>& rows)
{
    // R6 starts 14 bytes into the row, at Y's highest word; each read steps it on by 2 and the
    // ADDS takes it back by 4, so it moves down one word at a time. Loading X leaves R4 on Y,
    // where the comparison after the call picks it up and moves on to the next row. The four POPs
    // also release the operand. The count is tested after the body, so rows must hold at least one
    // entry.
    std::ostringstream text;
    text << test_program_head() << "                EXTRN   CODE (" << routine << ")\n" << R"(
?TEXT           SEGMENT TEXT_ATTRS
_main:          MOV     R4,#operands
                MOV     R5,#)" << rows.size() << R"(
next_row:       MOV     R6,R4
                ADD     R6,#14
                MOVC    R0,[R6+]
                PUSH    R0
                ADDS    R6,#-4
                MOVC    R0,[R6+]
                PUSH    R0
                ADDS    R6,#-4
                MOVC    R0,[R6+]
                PUSH    R0
                ADDS    R6,#-4
                MOVC    R0,[R6+]
                PUSH    R0
                MOVC    R0,[R4+]
                MOVC    R1,[R4+]
                MOVC    R2,[R4+]
                MOVC    R3,[R4+]
                MOV     R6,R7
                XCALL   )" << routine << R"(
                MOV.b   CONOUT,PSWL
                MOV.b   CONOUT,R0L
                MOV.b   CONOUT,R0H
                MOV.b   CONOUT,R1L
                MOV.b   CONOUT,R1H
                MOV.b   CONOUT,R2L
                MOV.b   CONOUT,R2H
                MOV.b   CONOUT,R3L
                MOV.b   CONOUT,R3H
                SUB     R6,R7                   ; 0 when R6 still addresses Y
                POP     R0                      ; Y as the routine left it
                MOVC    R1,[R4+]
                XOR     R6,R0
                XOR     R6,R1
                POP     R0
                MOVC    R1,[R4+]
                XOR     R0,R1
                OR      R6,R0
                POP     R0
                MOVC    R1,[R4+]
                XOR     R0,R1
                OR      R6,R0
                POP     R0
                MOVC    R1,[R4+]
                XOR     R0,R1
                OR      R6,R0
                MOV.b   CONOUT,R6L
                MOV.b   CONOUT,R6H
                SUB     R5,#1
                BNE     next_row
                RET
operands:
)" << operand_table(rows)
         << R"(                ENDS
                END
)";
    return text.str();
}

// Needs eight bytes from `at` on, lowest first. The cast to uint8_t keeps a byte above 7Fh from
// being sign-extended over the bytes already gathered.
uint64_t value_at(const std::string& bytes, std::size_t at)
{
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = v << 8 | static_cast<uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
}

}  // namespace

DoubleRun call_double_routine(const MemoryModel& model, const std::string& routine,
                              const std::vector<DoublePair>& rows)
{
    DoubleRun run;
    RuntimeProgram program;
    run.program = program.run(model, double_program(routine, rows), 5'000 + rows.size() * 8'000);
    const std::string& out = run.program.output;
    // Takes whole rows only, so a program that stops early yields fewer results than rows. Callers
    // have to compare the two sizes before they index the results.
    for (std::size_t at = 0; at + kBytesPerDoubleRow <= out.size() && run.results.size() < rows.size();
         at += kBytesPerDoubleRow) {
        DoubleResult result;
        result.flags = static_cast<uint8_t>(out[at]);
        result.value = value_at(out, at + 1);
        // The program folds the R6 difference and the comparison of Y's four words into these two
        // bytes, which are both 0 when R6 and the operand were kept.
        result.r6_kept = out[at + 9] == 0 && out[at + 10] == 0;
        run.results.push_back(result);
    }
    return run;
}
