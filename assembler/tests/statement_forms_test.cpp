// Instruction statements as a whole: register aliases in expression positions, the messages
// of the statements at their lines, and the agreement of both passes on every length.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "instruction_assembly.h"

namespace {

TEST(StatementForms, AliasDefinedEarlierIsTheRegisterForm)
{
    Assembled a = assemble_code("X EQU R3\nY EQU R1L\n MOV X, #5\n MOV Y, #5\n PUSH X\n DJNZ X, t\nt: NOP");
    EXPECT_EQ(hex_text(a.code), "99 38 00 05 91 28 05 0F 08 8F 38 00 00");
    EXPECT_TRUE(a.messages.empty());
}

// An alias defined only after its line is read as an expression. Pass 2 then knows the
// register and uses the register form, but reports message 1: pass 1 counted another form.
TEST(StatementForms, AliasDefinedLaterIsMessage1)
{
    const struct {
        const char* line;
        const char* bytes;
    } cases[] = {
        {" MOV X, #5", "99 38 00 05"},
        {" MOV X, R1", "89 31"},
        {" MOV R1, X", "89 13"},
        {" MOV X, [R1]", "8A 31"},
        {" MOV [R1], X", "8A 39"},
        {" MOV X, 20h", "8E 30 20"},
        {" MOV 20h, X", "8E 38 20"},
        {" PUSH X", "0F 08"},
        {" DJNZ X, $", "8F 38 FF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Assembled a = assemble_code(std::string(c.line) + "\nX EQU R3");
        EXPECT_EQ(hex_text(a.code), c.bytes);
        EXPECT_EQ(a.messages, (Seen{{1, 2}}));
    }
}

TEST(StatementForms, OnlyAnAliasMayStandInBracketsOrBesideUsp)
{
    EXPECT_EQ(assemble_code(" MOV R0, [(5)]").messages, (Seen{{16, 2}}));
    EXPECT_EQ(assemble_code(" MOV [(5)], R0").messages, (Seen{{16, 2}}));
    EXPECT_EQ(assemble_code(" MOV 20h, USP").messages, (Seen{{16, 2}}));
    EXPECT_EQ(assemble_code(" MOV USP, 20h").messages, (Seen{{16, 2}}));
    Assembled usp = assemble_code(" MOV X, USP\n MOV USP, X\nX EQU R3");
    EXPECT_EQ(hex_text(usp.code), "90 3F 98 3F");
}

// One source with a message of the statements on each line.
TEST(StatementForms, MessagesComeAtTheirLines)
{
    const char* source =
        " CODESEG\n"
        " ADD R1, R2L\n"          // 2
        " PUSH 20h\n"             // 3: no size
        " MOV R0, [R1L]\n"        // 4
        " PUSH R0, R1L\n"         // 5: registers from two sets
        " PUSH R0, R1, R0\n"      // 6
        " ADD R8, R1\n"           // 7: R8 without 16 registers
        " BEQ far\n"              // 8
        " SETB.b 20h.1\n"         // 9
        " TRAP #16\n"             // 10
        " FJMP 1235h\n"           // 11
        " MOV 421h, R0\n"         // 12
        " DB ? 300\n"
        "far: NOP\n"
        " MOV X, #5\n"            // 15: alias defined later
        "X EQU R3\n"
        " ENDS\n"
        " END\n";
    Assembled a = assemble_source(source, [](AsmFileSetStruct& r) { r.registerCount = 8 | 10 << 8; });
    EXPECT_EQ(a.messages, (Seen{{14, 2}, {15, 3}, {16, 4}, {17, 5}, {18, 6}, {30, 7}, {58, 8}, {402, 9}, {403, 10},
                                {406, 11}, {413, 12}, {1, 15}}));
}

TEST(StatementForms, LabelOffItsPassOneAddressIsMessage67)
{
    Assembled a = assemble_code(" MOV X, #5\nhere: NOP\nX EQU R3");
    EXPECT_EQ(a.messages, (Seen{{1, 2}, {67, 3}}));
}

// A generated source of every form, with forward references to labels, numbers, offsets and
// addresses, in a word-aligned code segment: every label stands in pass 2 at the address
// pass 1 gave it.
std::string mixed_block(int i, int blocks)
{
    std::ostringstream s;
    int next = (i + 1) % blocks;
    s << "L" << i << "a: MOV R0, #K" << i << "\n"
      << " ADD.b R1L, #K" << i << "\n"
      << " MOV R2, [R3+OFF" << i << "]\n"
      << " MOV R2, [R3+4]\n"
      << " MOVS R4, #3\n"
      << " ADDS [R1+], #-1\n"
      << " MOV D" << i << ", R5\n"
      << " MOV.b D" << i << ", #1\n"
      << " BEQ L" << i << "b\n"
      << " BR L" << (i == 0 ? 0 : i - 1) << "a\n"
      << " DJNZ R6, L" << i << "b\n"
      << " DJNZ.b D" << i << ", L" << i << "b\n"
      << " CJNE R1, #K" << i << ", L" << i << "b\n"
      << " CJNE R1L, D" << i << ", L" << i << "b\n"
      << " CJNE.b [R2], #3, L" << i << "a\n"
      << " JB 20h.1, L" << i << "b\n"
      << " JNB R1.3, L" << i << "a\n"
      << " CALL L" << next << "a\n"
      << " FCALL L" << i << "b\n"
      << " JMP [R1]\n"
      << " PUSH R0, R1\n"
      << " POP.w 22h\n"
      << " SETB 21h.1\n"
      << " LEA R0, R1+OFF" << i << "\n"
      << " TRAP #3\n"
      << " MUL R0, #K" << i << "\n"
      << " DIVU.w R2, #7\n"
      << " ASL.d R2, #K" << i << "\n"
      << " RL R1L, #2\n"
      << " NEG R3\n"
      << " XCH R1, [R2]\n"
      << " MOVC A, [A+DPTR]\n"
      << " MOV 20h, 21h\n"
      << "L" << i << "b: RET\n"
      << " DB 1\n"
      << "K" << i << " EQU " << i % 16 << "\n"
      << "OFF" << i << " EQU " << (i * 3) % 200 << "\n"
      << "D" << i << " DATA " << 0x30 + i % 32 << "\n";
    return s.str();
}

// The address of every label line in the listing.
std::map<std::string, long> listed_label_addresses(const std::string& listing)
{
    std::map<std::string, long> addresses;
    std::istringstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        std::size_t colon = line.find(": ");
        if (line.size() < 37 || colon == std::string::npos || line[0] == ' ')
            continue;
        std::string name = line.substr(36, colon - 36);
        if (name.empty() || name.find(' ') != std::string::npos)
            continue;
        for (char& c : name)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        addresses[name] = std::stol(line.substr(0, 8), nullptr, 16);
    }
    return addresses;
}

TEST(StatementForms, BothPassesGiveEveryFormTheSameLength)
{
    constexpr int kBlocks = 150;
    std::string source = "S SEGMENT CODE\n";
    for (int i = 0; i < kBlocks; ++i)
        source += mixed_block(i, kBlocks);
    source += " ENDS\n END\n";
    Assembled a = assemble_source(source, [](AsmFileSetStruct& r) { r.listingFlags |= 1u << 3; });
    EXPECT_TRUE(a.messages.empty()) << a.messages.size() << " messages, the first at line "
                                     << (a.messages.empty() ? 0 : a.messages[0].second);
    std::map<std::string, long> listed = listed_label_addresses(a.listing);
    std::map<std::string, long> values = listed_label_values(a.listing);
    ASSERT_EQ(listed.size(), 2u * kBlocks);
    EXPECT_EQ(listed, values);
}

// An offset behind "-" is sized by its negated value: -128 takes the 8-bit form however it is
// spelled, in every form with an offset. A forward value keeps 16 bits in both passes.
TEST(StatementForms, OffsetBehindAMinusIsSizedByItsSignedValue)
{
    const LineBytes rows[] = {
        {" MOV R1, [R2-128]", "8C 12 80"},
        {" MOV R1, [R2+-128]", "8C 12 80"},
        {" MOV R1, [R2-127]", "8C 12 81"},
        {" MOV R1, [R2-129]", "8D 12 FF 7F"},
        {" MOV R1, [R2-(-128)]", "8D 12 00 80"},
        {" MOV R1, [R2-(-127)]", "8C 12 7F"},
        {" MOV [R2-128], R1", "8C 1A 80"},
        {" LEA R1, R2-128", "40 12 80"},
        {" MOV.b [R2-128], #5", "94 28 80 05"},
        {" ADDS [R2-128], #1", "AC 21 80"},
        {" MOV R1, [R2-k]\nk EQU 128", "8D 12 FF 80"},
        {" MOV R1, [R2-32768]", "8D 12 80 00"},
    };
    expect_lines_assemble(rows);
    // Past -32768 the 16 bits would hold another offset: message 59, and the offset 0, as for
    // any offset out of range.
    Assembled a = assemble_code(" MOV R1, [R2-32769]");
    EXPECT_EQ(a.messages, (Seen{{59, 2}}));
    EXPECT_EQ(hex_text(a.code), "8D 12 00 00");
}

}  // namespace
