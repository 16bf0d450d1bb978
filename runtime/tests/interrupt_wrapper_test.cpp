// The interrupt wrappers: the vector enters ?c_int<n>_hand with the handler's PSW, the wrapper
// keeps R0 to R6 and the segment registers and select bits across a compiled handler (which
// returns with RET) and returns with RETI; a link takes only the vectors the program names.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime_program.h"

namespace {

// Vector 17 (TRAP #1) runs in register bank 0, vector 18 (TRAP #2) in bank 1; each handler
// spoils every register and segment setting a compiled function may change.
std::string trap_program()
{
    return test_program_head() + R"(
                EXTRN   CODE (?c_int17_hand, ?c_int18_hand)
                PUBLIC  ?c_int17, ?c_psw17, ?c_int18, ?c_psw18
?c_psw17        EQU     8300H
?c_psw18        EQU     9300H

?TEXT           SEGMENT TEXT_ATTRS
?c_int17:       MOV.b   CONOUT,#'a'
                CALL    spoil
                RET
?c_int18:       MOV.b   CONOUT,#'b'
                CALL    spoil
                RET
spoil:          MOV     R0,#0EEEEH
                MOV     R1,R0
                MOV     R2,R0
                MOV     R3,R0
                MOV     R4,R0
                MOV     R5,R0
                MOV     R6,R0
                MOV.b   SSEL,#7FH
                MOV.b   ES,#55H
                MOV.b   DS,#0                   ; DS stays 0: the stack frame of main uses it
                RET

_main:          MOV     R0,#1000H
                MOV     R1,#1111H
                MOV     R2,#2222H
                MOV     R3,#3333H
                MOV     R4,#4444H
                MOV     R5,#5555H
                MOV     R6,#6666H
                MOV.b   ES,#2
                TRAP    #1
                TRAP    #2
                MOV.b   CONOUT,R0H
                MOV.b   CONOUT,R1H
                MOV.b   CONOUT,R2H
                MOV.b   CONOUT,R3H
                MOV.b   CONOUT,R4H
                MOV.b   CONOUT,R5H
                MOV.b   CONOUT,R6H
                MOV.b   CONOUT,SSEL
                MOV.b   CONOUT,ES
                MOV.b   CONOUT,PSWH
                RET
                ENDS
                END
)";
}

// Whether the map's symbol list names the segment `name` ("C:000044     Segment      name").
bool places_segment(const std::string& map, const std::string& name)
{
    std::istringstream lines(map);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string address, kind, segment;
        if (words >> address >> kind >> segment && kind == "Segment" && segment == name)
            return true;
    }
    return false;
}

class InterruptWrapperTest : public ::testing::TestWithParam<MemoryModel> {};

TEST_P(InterruptWrapperTest, KeepsRegistersAcrossACompiledHandler)
{
    RuntimeProgram program;
    ProgramResult result = program.run(GetParam(), trap_program());
    ASSERT_TRUE(result.built) << result.build_log;
    EXPECT_EQ(result.stop.reason, xasim::StopReason::JumpToSelf) << result.stop.describe();
    const std::string expected = std::string("ab") + "\x10\x11\x22\x33\x44\x55\x66" +
                                 std::string(1, '\0') + "\x02" + "\x80";
    EXPECT_EQ(result.output, expected);
    const std::string map = program.map();
    EXPECT_TRUE(places_segment(map, "?C_VECTOR17")) << map;
    EXPECT_TRUE(places_segment(map, "?C_VECTOR18"));
    EXPECT_FALSE(places_segment(map, "?C_VECTOR19"));
    EXPECT_FALSE(places_segment(map, "?C_VECTOR1"));
}

INSTANTIATE_TEST_SUITE_P(Models, InterruptWrapperTest,
                         ::testing::Values(MemoryModel{'t', 's'}, MemoryModel{'m', 'l'},
                                           MemoryModel{'h', 's'}),
                         [](const auto& test) { return test.param.letters(); });

}  // namespace
