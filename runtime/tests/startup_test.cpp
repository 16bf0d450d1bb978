// The start-up module in every memory model: the ?INIT records of every kind give the objects
// their values (a record of an odd count writes its bytes only, and its pad byte is stepped
// over), every data area is cleared, the stack is the top of ?STACK with return
// addresses of the model's size, main is called and its return ends in the jump to itself.
#include <gtest/gtest.h>

#include <sstream>

#include "runtime_program.h"

namespace {

constexpr int kBigSize = 300;  // more than a count byte holds: the count takes its own word

int big_byte(int i) { return (i * 7 + 3) & 0xFF; }

// main runs twice: the first time it spoils every object and restarts the program through
// ?c_startup (R6, which the start-up code leaves alone, remembers that); the second time it
// prints what the start-up code made of them.
std::string startup_program()
{
    std::ostringstream big;
    for (int i = 0; i < kBigSize; ++i)
        big << (i % 10 == 0 ? "\n                DB      " : ", ") << big_byte(i);
    return test_program_head() + R"(
?DATA           SEGMENT DATA_ATTRS
_word:          DB      ? 2
_char:          DB      ? 1
_next:          DB      ? 1
_big:           DB      ? 300
                ENDS
?BSS            SEGMENT BSS_ATTRS
_zero:          DB      ? 4
                ENDS
?XDATA          SEGMENT XDATA_ATTRS
_xword:         DB      ? 4
                ENDS
?BIT            SEGMENT BIT_ATTRS
_b0:            DBIT    ? 1
_b1:            DBIT    ? 1
_b2:            DBIT    ? 1
                ENDS
?STACK          SEGMENT STACK_ATTRS
                DW      ? 32
                ENDS
?INIT           SEGMENT CODE_ATTRS
                DW      2002H
                DW      OFFSET _word
                DW      1234H
                DW      2001H
                DW      OFFSET _next
                DB      'R', 0
                DW      2001H
                DW      OFFSET _char
                DB      'Q', 0
                DW      2000H
                DW      012CH
                DW      OFFSET _big)" +
           big.str() + R"(
                DW      3004H
                DW      OFFSET _xword
                DB      'a', 'b', 'c', 'd'
                DW      6144 + OFFSET _b1
                DW      4096 + OFFSET _b2
                ENDS

?TEXT           SEGMENT TEXT_ATTRS
_main:          CMP     R6,#0A5A5H
                BEQ     second_start
                MOV     R6,#0A5A5H
                MOV     R1,#0FFFFH
                MOV     R0,#_zero
                MOV     [R0],R1
                MOV     R0,#_word
                MOV     [R0],R1
                MOV     R0,#_char
                MOV.b   [R0],#'X'
                MOV     R0,#_next
                MOV.b   [R0],#'X'
                MOV     R0,#_big + 299
                MOV.b   [R0],#0
                MOV     R0,#_xword
                MOVX    [R0],R1
                SETB    _b0
                SETB    _b2
                CLR     _b1
                FJMP    ?c_startup

second_start:   MOV     R0,#_char
                MOV.b   CONOUT,[R0]
                MOV     R0,#_next
                MOV.b   CONOUT,[R0]
                MOV     R0,#_word
                MOV     R1,[R0]
                MOV.b   CONOUT,R1H
                MOV.b   CONOUT,R1L
                MOV     R0,#_zero
                MOV     R1,[R0+]
                MOV     R2,[R0+]
                OR      R1,R2
                MOV.b   CONOUT,R1L
                MOV.b   CONOUT,R1H
                MOV     R0,#_xword
                MOV     R3,#4
xdata_print:    MOVX.b  R1L,[R0]
                MOV.b   CONOUT,R1L
                ADDS    R0,#1
                SUB     R3,#1
                BNE     xdata_print
                MOVS    R1,#0
                MOV     C,_b0
                ADDC.b  R1L,#'0'
                MOV.b   CONOUT,R1L
                MOVS    R1,#0
                MOV     C,_b1
                ADDC.b  R1L,#'0'
                MOV.b   CONOUT,R1L
                MOVS    R1,#0
                MOV     C,_b2
                ADDC.b  R1L,#'0'
                MOV.b   CONOUT,R1L
                MOV     R0,#_big                ; the sum of the copied bytes
                MOV     R3,#300
                MOVS    R2,#0
                MOVS    R1,#0
big_sum:        MOV.b   R1L,[R0+]
                ADD     R2,R1
                SUB     R3,#1
                BNE     big_sum
                MOV.b   CONOUT,R2H
                MOV.b   CONOUT,R2L
                MOV     R1,#?STACK              ; what the call of main left on the stack
                ADD     R1,#SIZE ?STACK
                SUB     R1,R7
                MOV.b   CONOUT,R1L
                RET
                ENDS
                END
)";
}

std::string expected_output(const MemoryModel& model)
{
    int sum = 0;
    for (int i = 0; i < kBigSize; ++i)
        sum += big_byte(i);
    std::string out = "QR";
    out += "\x12\x34";
    out += std::string(2, '\0');     // the cleared object, its two words or-ed
    out += "abcd";
    out += "010";
    out += static_cast<char>(sum >> 8);
    out += static_cast<char>(sum & 0xFF);
    out += static_cast<char>(model.return_address_size());
    return out;
}

class StartupTest : public ::testing::TestWithParam<MemoryModel> {};

TEST_P(StartupTest, InitializesClearsAndCallsMain)
{
    RuntimeProgram program;
    ProgramResult result = program.run(GetParam(), startup_program());
    ASSERT_TRUE(result.built) << result.build_log;
    EXPECT_EQ(result.stop.reason, xasim::StopReason::JumpToSelf) << result.stop.describe();
    EXPECT_EQ(result.output, expected_output(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Models, StartupTest, ::testing::ValuesIn(kAllModels),
                         [](const auto& test) { return test.param.letters(); });

}  // namespace
