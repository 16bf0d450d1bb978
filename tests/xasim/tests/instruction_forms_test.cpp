// The decode table: sound (no opcode claimed twice, no row unreachable) and matching the
// documented encodings of representative instructions of every group.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "instruction_forms.h"

namespace {

using xasim::DecodeSlot;
using xasim::xa_decode_table;

TEST(DecodeTable, NoOpcodeBelongsToTwoForms)
{
    EXPECT_EQ(xa_decode_table().conflicts(), std::vector<std::string>{});
}

TEST(DecodeTable, EveryFormOwnsSomeOpcode)
{
    const auto& table = xa_decode_table();
    std::set<uint16_t> owners;
    for (int first = 0; first < 256; ++first)
        for (int second = 0; second < 256; ++second)
            owners.insert(table.slot(static_cast<uint8_t>(first), static_cast<uint8_t>(second)).form);
    for (size_t i = 0; i < table.forms().size(); ++i) {
        SCOPED_TRACE(table.forms()[i].mnemonic);
        EXPECT_TRUE(owners.count(static_cast<uint16_t>(i)));
    }
}

const struct {
    uint8_t first, second;
    const char* mnemonic;
    int length;
    int size;
} kDecodeCases[] = {
    {0x01, 0x02, "ADD Rd,Rs", 2, 1},                  // ADD.b R0L,R1L
    {0x09, 0x01, "ADD Rd,Rs", 2, 2},                  // ADD.w R0,R1
    {0x4A, 0x09, "CMP [Rd],Rs", 2, 2},
    {0x8C, 0x01, "MOV Rd,[Rs+offset8]", 3, 2},
    {0x8D, 0x01, "MOV Rd,[Rs+offset16]", 4, 2},
    {0x8E, 0x08, "MOV direct,Rs", 3, 2},
    {0x91, 0x08, "MOV Rd,#data", 3, 1},               // byte immediate
    {0x99, 0x08, "MOV Rd,#data", 4, 2},               // word immediate
    {0x9D, 0x18, "MOV [Rd+offset16],#data", 6, 2},
    {0x96, 0x78, "MOV direct,#data", 4, 1},
    {0x9E, 0x02, "SUB direct,#data", 5, 2},
    {0x9F, 0x00, "MOV direct,direct", 4, 2},
    {0x98, 0x01, "MOV [Rd+],[Rs+]", 2, 2},
    {0xA9, 0x0F, "ADDS Rd,#data4", 2, 2},
    {0xB6, 0x07, "MOVS direct,#data4", 3, 1},
    {0x90, 0x08, "DA Rd", 2, 1},
    {0x98, 0x0B, "NEG Rd", 2, 2},
    {0xE4, 0x02, "MULU.w Rd,Rs", 2, 2},
    {0xE9, 0x09, "DIV.d Rd,#data16", 4, 4},
    {0xCD, 0x04, "ASL Rd,Rs", 2, 4},                  // SS = 11: double word
    {0xDE, 0x04, "ASR Rd,#data", 2, 4},
    {0xCB, 0x04, "NORM Rd,Rs", 2, 2},
    {0xDB, 0x04, "RL Rd,#data4", 2, 2},
    {0x08, 0x12, "SETB bit", 3, 1},
    {0x97, 0xC0, "JBC bit,rel8", 4, 1},
    {0xF8, 0x00, "BG rel8", 2, 1},
    {0xFE, 0xFF, "BR rel8", 2, 1},
    {0x8F, 0x08, "DJNZ Rd,rel8", 3, 2},
    {0xEB, 0x18, "CJNE [Rd],#data,rel8", 5, 2},
    {0xC4, 0x00, "FCALL addr24", 4, 1},
    {0xC5, 0x00, "CALL rel16", 3, 1},
    {0xD6, 0x80, "RET", 2, 1},
    {0xD6, 0x33, "TRAP #data4", 2, 1},
    {0xFF, 0x00, "BKPT", 1, 1},
    {0x00, 0x00, "NOP", 1, 1},
};

TEST(DecodeTable, DecodesDocumentedEncodings)
{
    const auto& table = xa_decode_table();
    for (const auto& c : kDecodeCases) {
        SCOPED_TRACE(c.mnemonic);
        const DecodeSlot& slot = table.slot(c.first, c.second);
        ASSERT_NE(slot.form, DecodeSlot::kNoForm);
        EXPECT_EQ(table.form(slot.form).mnemonic, c.mnemonic);
        EXPECT_EQ(slot.length, c.length);
        EXPECT_EQ(slot.size, c.size);
    }
}

// The stack group: 0H oo S111 with a register list (oo: 00 PUSH, 01 PUSHU, 10 POP, 11 POPU;
// H the upper half), and 1000 S111 with the operation in the second byte's high nibble (3 PUSH,
// 2 PUSHU, 1 POP, 0 POPU) before address bits 8-10.
TEST(DecodeTable, DecodesEveryStackForm)
{
    const struct {
        const char* mnemonic;
        uint8_t list_byte;   // first byte of the low-half byte list
        uint8_t direct_op;   // second byte of the direct form, address bits 8-10 clear
    } kOperations[] = {
        {"PUSH", 0x07, 0x30},
        {"PUSHU", 0x17, 0x20},
        {"POP", 0x27, 0x10},
        {"POPU", 0x37, 0x00},
    };
    const auto& table = xa_decode_table();
    for (const auto& op : kOperations) {
        for (uint8_t flags : std::initializer_list<uint8_t>{0x00, 0x08, 0x40, 0x48}) {  // S (word) and H (upper half)
            const uint8_t first = static_cast<uint8_t>(op.list_byte | flags);
            SCOPED_TRACE(testing::Message() << op.mnemonic << " " << std::hex << int{first});
            const DecodeSlot& slot = table.slot(first, 0xA5);
            ASSERT_NE(slot.form, DecodeSlot::kNoForm);
            EXPECT_EQ(table.form(slot.form).mnemonic, std::string(op.mnemonic) + " Rlist");
            EXPECT_EQ(slot.length, 2);
            EXPECT_EQ(slot.size, (flags & 0x08) ? 2 : 1);
        }
        for (uint8_t first : std::initializer_list<uint8_t>{0x87, 0x8F}) {
            const uint8_t second = static_cast<uint8_t>(op.direct_op | 0x07);
            SCOPED_TRACE(testing::Message() << op.mnemonic << " " << std::hex << int{first} << " "
                                            << int{second});
            const DecodeSlot& slot = table.slot(first, second);
            ASSERT_NE(slot.form, DecodeSlot::kNoForm);
            EXPECT_EQ(table.form(slot.form).mnemonic, std::string(op.mnemonic) + " direct");
            EXPECT_EQ(slot.length, 3);
            EXPECT_EQ(slot.size, first == 0x8F ? 2 : 1);
        }
    }
}

TEST(DecodeTable, LeavesUnusedOpcodesUndecoded)
{
    const uint8_t kUnused[][2] = {
        {0x10, 0x00},  // no two-operand form has mode 000
        {0xC7, 0x00},  // the size pair 01 in the shift group
        {0x98, 0x08},  // DA exists for bytes only
        {0x9F, 0x80},  // the bit jumps have no word form
        {0x8F, 0x40},  // the stack operations on a direct address are four
    };
    const auto& table = xa_decode_table();
    for (const auto& opcode : kUnused) {
        SCOPED_TRACE(testing::Message() << std::hex << int{opcode[0]} << " " << int{opcode[1]});
        EXPECT_EQ(table.slot(opcode[0], opcode[1]).form, DecodeSlot::kNoForm);
    }
}

}  // namespace
