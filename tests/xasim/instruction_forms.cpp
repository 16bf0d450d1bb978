// The XA instruction set as rows of bit patterns, written from the processor's documented
// encodings. Pattern letters name operand fields: d destination register, s source register,
// D direct-address bits, i immediate bits, b bit-address bits, l register list, H list half,
// t trap number, S size. The two-operand arithmetic and MOV group is regular (nine operations
// times eleven register forms and six immediate forms), so it is the product of three small
// tables; every other form is one row.
#include "instruction_forms.h"

#include "executors.h"

namespace xasim {
namespace {

// One operation of the regular group, holding what differs from one operation to the next. It is
// combined with each AluForm below, so a single entry here yields seventeen finished rows: eleven
// register forms and six immediate ones.
struct AluOperation {
    // Becomes the start of the mnemonic: add_alu_group joins it to the form's operand text with
    // one space, so "ADD" and "Rd,Rs" give "ADD Rd,Rs".
    const char* name;
    // The code the finished row carries as its operation, which reaches the executor as
    // Instruction::operation. One executor can therefore serve all nine operations and tell them
    // apart by this value instead of by the opcode bits.
    AluOp op;
    // Must be exactly four binary digits, because it takes the place of four letters and the
    // pattern has to keep its sixteen positions. Register forms put it in the high nibble of the
    // first byte, immediate forms in the low nibble of the second.
    const char* bits;  // replaces "oooo" in the form patterns
};

// The bits equal the AluOp values, from Add = 0 to Mov = 8, but they are written out separately,
// so a change to the enum does not alter the encoding. An operation with bits "1001" would not
// fit: its register form "1001 S001 dddd ssss" would cover the same opcodes as the immediate form
// "1001 S001 dddd oooo". Rows in kForms whose first nibble is 0 to 9 stay clear of this group by
// having 000 or 111 in the low three bits of the first byte, where the forms here use 001 to 110.
const AluOperation kAluOperations[] = {
    {"ADD", Add, "0000"},  {"ADDC", Addc, "0001"}, {"SUB", Sub, "0010"},
    {"SUBB", Subb, "0011"}, {"CMP", Cmp, "0100"},  {"AND", And, "0101"},
    {"OR", Or, "0110"},    {"XOR", Xor, "0111"},   {"MOV", Mov, "1000"},
};

// One addressing form of the regular group, with the operation still open. The fields match the
// leading columns of an InstructionForm, except that the operation and the kind of immediate data
// are supplied by add_alu_group. The kind of data is not stored here because it is the same for a
// whole table: none for the register forms, operand-sized for the immediate forms.
struct AluForm {
    // Describes the first two bytes only and must contain "oooo" once, as an unbroken run within
    // one nibble group. Offset bytes, the low byte of a direct address and immediate data have no
    // letters here; the first two show up only in the length.
    const char* pattern;
    // Operand text in the order destination, source. It follows the operation name in the
    // mnemonic, so it starts without a space.
    const char* operands;
    // Bytes of the instruction without operand-sized immediate data. "Rd,[Rs+offset16]" has 4: two
    // opcode bytes and two for the offset. "Rd,#data" has 2, and the data adds one byte for a byte
    // operation or two for a word. The longest case is "[Rd+offset16],#data" with word data, 4 + 2
    // = 6 bytes, which fits the eight that Instruction holds.
    uint8_t length;
    // Says how the memory operand is reached, whichever side of the operation it is on; Register
    // means there is none. In the immediate forms it describes the destination, since the source
    // is always the data.
    Mode mode;
    // The forms share four executors. The loading and the storing one each serve five memory
    // modes, and alu_immediate serves six modes including Register, so the mode must be right for
    // the executor to find its operand.
    Executor execute;
};

// Register forms: the first nibble is the operation; bit 3 of byte 2 gives the direction.
const AluForm kAluRegisterForms[] = {
    {"oooo S001 dddd ssss", "Rd,Rs", 2, Mode::Register, alu_reg_reg},
    {"oooo S010 dddd 0sss", "Rd,[Rs]", 2, Mode::Indirect, alu_reg_from_memory},
    {"oooo S010 ssss 1ddd", "[Rd],Rs", 2, Mode::Indirect, alu_memory_from_reg},
    {"oooo S011 dddd 0sss", "Rd,[Rs+]", 2, Mode::PostIncrement, alu_reg_from_memory},
    {"oooo S011 ssss 1ddd", "[Rd+],Rs", 2, Mode::PostIncrement, alu_memory_from_reg},
    {"oooo S100 dddd 0sss", "Rd,[Rs+offset8]", 3, Mode::Offset8, alu_reg_from_memory},
    {"oooo S100 ssss 1ddd", "[Rd+offset8],Rs", 3, Mode::Offset8, alu_memory_from_reg},
    {"oooo S101 dddd 0sss", "Rd,[Rs+offset16]", 4, Mode::Offset16, alu_reg_from_memory},
    {"oooo S101 ssss 1ddd", "[Rd+offset16],Rs", 4, Mode::Offset16, alu_memory_from_reg},
    {"oooo S110 dddd 0DDD", "Rd,direct", 3, Mode::Direct, alu_reg_from_memory},
    {"oooo S110 ssss 1DDD", "direct,Rs", 3, Mode::Direct, alu_memory_from_reg},
};

// Immediate forms: first byte 1001 S mmm, the operation in the low nibble of byte 2; the data
// (one byte, or two with the most significant first) follows the other fields.
const AluForm kAluImmediateForms[] = {
    {"1001 S001 dddd oooo", "Rd,#data", 2, Mode::Register, alu_immediate},
    {"1001 S010 0ddd oooo", "[Rd],#data", 2, Mode::Indirect, alu_immediate},
    {"1001 S011 0ddd oooo", "[Rd+],#data", 2, Mode::PostIncrement, alu_immediate},
    {"1001 S100 0ddd oooo", "[Rd+offset8],#data", 3, Mode::Offset8, alu_immediate},
    {"1001 S101 0ddd oooo", "[Rd+offset16],#data", 4, Mode::Offset16, alu_immediate},
    {"1001 S110 0DDD oooo", "direct,#data", 3, Mode::Direct, alu_immediate},
};

// Fills the operation slot of one form pattern. The pattern is taken by value, so the edit is made
// on a private copy and the table's text can be used again for the next operation. For example,
// "oooo S010 dddd 0sss" with the bits "0010" becomes "0010 S010 dddd 0sss", the SUB Rd,[Rs] row.
std::string with_operation(std::string pattern, const char* bits)
{
    // Searching for the slot, instead of assuming a position, lets one function serve both tables:
    // the slot is at index 0 in "oooo S001 dddd ssss" and at index 15 in "1001 S001 dddd oooo",
    // counting the spaces.
    const size_t at = pattern.find("oooo");
    // A pattern without the slot gives npos as the position, and replace then throws
    // std::out_of_range, so a mistyped table entry stops the build of the table instead of
    // producing a row with no operation in it.
    pattern.replace(at, 4, bits);
    return pattern;
}

// Appends the product of the tables to forms without touching what is already there: 9 operations
// times 11 + 6 forms gives 153 rows. No row names a size, because each of these patterns keeps an
// S bit in its first byte and so stands for more than one operand width.
void add_alu_group(std::vector<InstructionForm>& forms)
{
    // Rows come out grouped by operation: the seventeen ADD rows, then the seventeen ADDC rows,
    // and so on to MOV.
    for (const AluOperation& operation : kAluOperations) {
        // Data::None is right even for the offset and direct forms, because their extra bytes have
        // a fixed number and are already counted in form.length.
        for (const AluForm& form : kAluRegisterForms)
            forms.push_back({with_operation(form.pattern, operation.bits),
                             std::string(operation.name) + " " + form.operands, form.length,
                             Data::None, operation.op, form.mode, form.execute});
        // These rows differ from the register rows only in Data::OperandSized, which accounts for
        // the bytes the length leaves out. ADD Rd,#data becomes "1001 S001 dddd 0000" with length
        // 2, and MOV Rd,#data becomes "1001 S001 dddd 1000" with the same length.
        for (const AluForm& form : kAluImmediateForms)
            forms.push_back({with_operation(form.pattern, operation.bits),
                             std::string(operation.name) + " " + form.operands, form.length,
                             Data::OperandSized, operation.op, form.mode, form.execute});
    }
}

using enum Mode;
// Needs its own name because a plain None in the rows below means Mode::None, brought in by the
// using declaration. It also fits rows with an immediate of fixed width, whose bytes are counted
// in the length: DIVU.w Rd,#data8 works on words but carries one data byte, so it has length 3 and
// kNone. Marking it kSized would tie the data to the word size.
constexpr Data kNone = Data::None;
// For rows whose immediate is as wide as the operand and is not part of the length. In kForms
// these are the two CJNE forms with #data: their length of 3 covers two opcode bytes and the rel8
// byte, and the data comes on top.
constexpr Data kSized = Data::OperandSized;

// clang-format off
const InstructionForm kForms[] = {
    // pattern               mnemonic                        len data  operation   mode            executor                size
    // --- moves outside the ALU group
    {"1001 S111 0DDD 0ddd", "MOV direct,direct",              4, kNone, 0,          Direct,         mov_direct_direct},
    {"1001 S000 0ddd 0sss", "MOV [Rd+],[Rs+]",                2, kNone, 0,          PostIncrement,  mov_postinc_postinc},
    {"1010 S000 1sss 0DDD", "MOV direct,[Rs]",                3, kNone, 0,          Direct,         mov_direct_from_indirect},
    {"1010 S000 0ddd 0DDD", "MOV [Rd],direct",                3, kNone, 0,          Direct,         mov_indirect_from_direct},
    {"1000 S000 dddd 0sss", "MOVC Rd,[Rs+]",                  2, kNone, 0,          PostIncrement,  movc_postinc},
    {"1001 0000 0100 1110", "MOVC A,[A+DPTR]",                2, kNone, 0,          None,           movc_a_dptr,            Size::Byte},
    {"1001 0000 0100 1100", "MOVC A,[A+PC]",                  2, kNone, 0,          None,           movc_a_pc,              Size::Byte},
    {"1010 S111 dddd 0sss", "MOVX Rd,[Rs]",                   2, kNone, 0,          Indirect,       movx_load},
    {"1010 S111 ssss 1ddd", "MOVX [Rd],Rs",                   2, kNone, 0,          Indirect,       movx_store},
    {"0110 S000 dddd ssss", "XCH Rd,Rs",                      2, kNone, 0,          Register,       xch_reg_reg},
    {"0101 S000 dddd 0sss", "XCH Rd,[Rs]",                    2, kNone, 0,          Indirect,       xch_reg_indirect},
    {"1010 S000 dddd 1DDD", "XCH Rd,direct",                  3, kNone, 0,          Direct,         xch_reg_direct},
    {"0100 0000 0ddd 0sss", "LEA Rd,Rs+offset8",              3, kNone, 0,          Offset8,        lea,                    Size::Word},
    {"0100 1000 0ddd 0sss", "LEA Rd,Rs+offset16",             4, kNone, 0,          Offset16,       lea,                    Size::Word},
    {"1001 0000 dddd 1111", "MOV Rd,USP",                     2, kNone, 0,          Register,       mov_from_usp,           Size::Word},
    {"1001 1000 ssss 1111", "MOV USP,Rs",                     2, kNone, 0,          Register,       mov_to_usp,             Size::Word},
    // --- ADDS and MOVS: a signed four-bit immediate in the low nibble of byte 2
    {"1010 S001 dddd iiii", "ADDS Rd,#data4",                 2, kNone, 0,          Register,       adds_immediate4},
    {"1010 S010 0ddd iiii", "ADDS [Rd],#data4",               2, kNone, 0,          Indirect,       adds_immediate4},
    {"1010 S011 0ddd iiii", "ADDS [Rd+],#data4",              2, kNone, 0,          PostIncrement,  adds_immediate4},
    {"1010 S100 0ddd iiii", "ADDS [Rd+offset8],#data4",       3, kNone, 0,          Offset8,        adds_immediate4},
    {"1010 S101 0ddd iiii", "ADDS [Rd+offset16],#data4",      4, kNone, 0,          Offset16,       adds_immediate4},
    {"1010 S110 0DDD iiii", "ADDS direct,#data4",             3, kNone, 0,          Direct,         adds_immediate4},
    {"1011 S001 dddd iiii", "MOVS Rd,#data4",                 2, kNone, 0,          Register,       movs_immediate4},
    {"1011 S010 0ddd iiii", "MOVS [Rd],#data4",               2, kNone, 0,          Indirect,       movs_immediate4},
    {"1011 S011 0ddd iiii", "MOVS [Rd+],#data4",              2, kNone, 0,          PostIncrement,  movs_immediate4},
    {"1011 S100 0ddd iiii", "MOVS [Rd+offset8],#data4",       3, kNone, 0,          Offset8,        movs_immediate4},
    {"1011 S101 0ddd iiii", "MOVS [Rd+offset16],#data4",      4, kNone, 0,          Offset16,       movs_immediate4},
    {"1011 S110 0DDD iiii", "MOVS direct,#data4",             3, kNone, 0,          Direct,         movs_immediate4},
    // --- one-operand arithmetic
    {"1001 0000 dddd 1000", "DA Rd",                          2, kNone, Da,         Register,       unary,                  Size::Byte},
    {"1001 S000 dddd 1001", "SEXT Rd",                        2, kNone, Sext,       Register,       unary},
    {"1001 S000 dddd 1010", "CPL Rd",                         2, kNone, Cpl,        Register,       unary},
    {"1001 S000 dddd 1011", "NEG Rd",                         2, kNone, Neg,        Register,       unary},
    // --- multiply and divide: Register takes the source from Rs, None from immediate data
    {"1110 0000 dddd ssss", "MULU.b Rd,Rs",                   2, kNone, MuluByte,   Register,       multiply_divide,        Size::Byte},
    {"1110 0001 dddd ssss", "DIVU.b Rd,Rs",                   2, kNone, DivuByte,   Register,       multiply_divide,        Size::Byte},
    {"1110 0100 dddd ssss", "MULU.w Rd,Rs",                   2, kNone, MuluWord,   Register,       multiply_divide,        Size::Word},
    {"1110 0101 dddd ssss", "DIVU.w Rd,Rs",                   2, kNone, DivuWord,   Register,       multiply_divide,        Size::Word},
    {"1110 0110 dddd ssss", "MUL.w Rd,Rs",                    2, kNone, MulWord,    Register,       multiply_divide,        Size::Word},
    {"1110 0111 dddd ssss", "DIV.w Rd,Rs",                    2, kNone, DivWord,    Register,       multiply_divide,        Size::Word},
    {"1110 1101 dddd ssss", "DIVU.d Rd,Rs",                   2, kNone, DivuDouble, Register,       multiply_divide,        Size::Double},
    {"1110 1111 dddd ssss", "DIV.d Rd,Rs",                    2, kNone, DivDouble,  Register,       multiply_divide,        Size::Double},
    {"1110 1000 dddd 0000", "MULU.b Rd,#data8",               3, kNone, MuluByte,   None,           multiply_divide,        Size::Byte},
    {"1110 1000 dddd 0001", "DIVU.b Rd,#data8",               3, kNone, DivuByte,   None,           multiply_divide,        Size::Byte},
    {"1110 1000 dddd 0011", "DIVU.w Rd,#data8",               3, kNone, DivuWord,   None,           multiply_divide,        Size::Word},
    {"1110 1000 dddd 1011", "DIV.w Rd,#data8",                3, kNone, DivWord,    None,           multiply_divide,        Size::Word},
    {"1110 1001 dddd 0000", "MULU.w Rd,#data16",              4, kNone, MuluWord,   None,           multiply_divide,        Size::Word},
    {"1110 1001 dddd 1000", "MUL.w Rd,#data16",               4, kNone, MulWord,    None,           multiply_divide,        Size::Word},
    {"1110 1001 ddd0 0001", "DIVU.d Rd,#data16",              4, kNone, DivuDouble, None,           multiply_divide,        Size::Double},
    {"1110 1001 ddd0 1001", "DIV.d Rd,#data16",               4, kNone, DivDouble,  None,           multiply_divide,        Size::Double},
    // --- shifts (SS: 00 byte, 10 word, 11 double word) and rotates
    {"1100 SS00 dddd ssss", "LSR Rd,Rs",                      2, kNone, Lsr,        Register,       shift_by_register},
    {"1100 SS01 dddd ssss", "ASL Rd,Rs",                      2, kNone, Asl,        Register,       shift_by_register},
    {"1100 SS10 dddd ssss", "ASR Rd,Rs",                      2, kNone, Asr,        Register,       shift_by_register},
    {"1100 SS11 dddd ssss", "NORM Rd,Rs",                     2, kNone, 0,          Register,       normalize},
    {"1101 SS00 dddd iiii", "LSR Rd,#data",                   2, kNone, Lsr,        None,           shift_by_immediate},
    {"1101 SS01 dddd iiii", "ASL Rd,#data",                   2, kNone, Asl,        None,           shift_by_immediate},
    {"1101 SS10 dddd iiii", "ASR Rd,#data",                   2, kNone, Asr,        None,           shift_by_immediate},
    {"1101 S011 dddd iiii", "RL Rd,#data4",                   2, kNone, Rl,         None,           rotate},
    {"1101 S111 dddd iiii", "RLC Rd,#data4",                  2, kNone, Rlc,        None,           rotate},
    {"1011 S000 dddd iiii", "RR Rd,#data4",                   2, kNone, Rr,         None,           rotate},
    {"1011 S111 dddd iiii", "RRC Rd,#data4",                  2, kNone, Rrc,        None,           rotate},
    // --- bits
    {"0000 1000 0000 00bb", "CLR bit",                        3, kNone, Clr,        None,           bit_operation},
    {"0000 1000 0001 00bb", "SETB bit",                       3, kNone, Setb,       None,           bit_operation},
    {"0000 1000 0010 00bb", "MOV C,bit",                      3, kNone, MovCBit,    None,           bit_operation},
    {"0000 1000 0011 00bb", "MOV bit,C",                      3, kNone, MovBitC,    None,           bit_operation},
    {"0000 1000 0100 00bb", "ANL C,bit",                      3, kNone, AnlBit,     None,           bit_operation},
    {"0000 1000 0101 00bb", "ANL C,/bit",                     3, kNone, AnlNotBit,  None,           bit_operation},
    {"0000 1000 0110 00bb", "ORL C,bit",                      3, kNone, OrlBit,     None,           bit_operation},
    {"0000 1000 0111 00bb", "ORL C,/bit",                     3, kNone, OrlNotBit,  None,           bit_operation},
    {"1001 0111 1000 00bb", "JB bit,rel8",                    4, kNone, Jb,         None,           jump_on_bit},
    {"1001 0111 1010 00bb", "JNB bit,rel8",                   4, kNone, Jnb,        None,           jump_on_bit},
    {"1001 0111 1100 00bb", "JBC bit,rel8",                   4, kNone, Jbc,        None,           jump_on_bit},
    // --- conditional branches: the offset counts words from the next instruction
    {"1111 0000 .... ....", "BCC rel8",                       2, kNone, Bcc,        None,           branch},
    {"1111 0001 .... ....", "BCS rel8",                       2, kNone, Bcs,        None,           branch},
    {"1111 0010 .... ....", "BNE rel8",                       2, kNone, Bne,        None,           branch},
    {"1111 0011 .... ....", "BEQ rel8",                       2, kNone, Beq,        None,           branch},
    {"1111 0100 .... ....", "BNV rel8",                       2, kNone, Bnv,        None,           branch},
    {"1111 0101 .... ....", "BOV rel8",                       2, kNone, Bov,        None,           branch},
    {"1111 0110 .... ....", "BPL rel8",                       2, kNone, Bpl,        None,           branch},
    {"1111 0111 .... ....", "BMI rel8",                       2, kNone, Bmi,        None,           branch},
    {"1111 1000 .... ....", "BG rel8",                        2, kNone, Bg,         None,           branch},
    {"1111 1001 .... ....", "BL rel8",                        2, kNone, Bl,         None,           branch},
    {"1111 1010 .... ....", "BGE rel8",                       2, kNone, Bge,        None,           branch},
    {"1111 1011 .... ....", "BLT rel8",                       2, kNone, Blt,        None,           branch},
    {"1111 1100 .... ....", "BGT rel8",                       2, kNone, Bgt,        None,           branch},
    {"1111 1101 .... ....", "BLE rel8",                       2, kNone, Ble,        None,           branch},
    {"1111 1110 .... ....", "BR rel8",                        2, kNone, Br,         None,           branch},
    {"1000 S111 dddd 1000", "DJNZ Rd,rel8",                   3, kNone, 0,          Register,       djnz_register},
    {"1110 S010 0000 1DDD", "DJNZ direct,rel8",               4, kNone, 0,          Direct,         djnz_direct},
    {"1110 S010 dddd 0DDD", "CJNE Rd,direct,rel8",            4, kNone, 0,          Direct,         cjne_reg_direct},
    {"1110 S011 dddd 0000", "CJNE Rd,#data,rel8",             3, kSized, 0,         Register,       cjne_reg_immediate},
    {"1110 S011 0ddd 1000", "CJNE [Rd],#data,rel8",           3, kSized, 0,         Indirect,       cjne_indirect_immediate},
    {"1110 1100 .... ....", "JZ rel8",                        2, kNone, 0,          None,           jump_if_zero},
    {"1110 1110 .... ....", "JNZ rel8",                       2, kNone, 0,          None,           jump_if_not_zero},
    // --- jumps, calls, returns; far addresses are stored bits 15-8, 7-0, then 23-16
    {"1101 0101 .... ....", "JMP rel16",                      3, kNone, 0,          None,           jump_relative16},
    {"1100 0101 .... ....", "CALL rel16",                     3, kNone, 0,          None,           call_relative16},
    {"1101 0100 .... ....", "FJMP addr24",                    4, kNone, 0,          None,           jump_far},
    {"1100 0100 .... ....", "FCALL addr24",                   4, kNone, 0,          None,           call_far},
    {"1101 0110 0111 0sss", "JMP [Rs]",                       2, kNone, 0,          Indirect,       jump_indirect},
    {"1100 0110 0000 0sss", "CALL [Rs]",                      2, kNone, 0,          Indirect,       call_indirect},
    {"1101 0110 0110 0sss", "JMP [[Rs+]]",                    2, kNone, 0,          PostIncrement,  jump_double_indirect},
    {"1101 0110 0100 0110", "JMP [A+DPTR]",                   2, kNone, 0,          None,           jump_a_dptr},
    {"1101 0110 1000 0000", "RET",                            2, kNone, 0,          None,           return_from_call},
    {"1101 0110 1001 0000", "RETI",                           2, kNone, 0,          None,           return_from_interrupt},
    {"1101 0110 0011 tttt", "TRAP #data4",                    2, kNone, 0,          None,           trap},
    {"1101 0110 0001 0000", "RESET",                          2, kNone, 0,          None,           reset_processor},
    {"1111 1111 .... ....", "BKPT",                           1, kNone, 0,          None,           breakpoint},
    {"0000 0000 .... ....", "NOP",                            1, kNone, 0,          None,           no_operation},
    // --- stack: register lists and direct operands. In a list's first byte 0H oo S111, oo is
    // the operation (00 PUSH, 01 PUSHU, 10 POP, 11 POPU) and H the half of the register set the
    // list's eight bits name: R8-R15 instead of R0-R7 for words, R4L-R7H instead of R0L-R3H for
    // bytes. The direct forms carry the operation in the high nibble of the second byte.
    {"0H00 S111 llll llll", "PUSH Rlist",                     2, kNone, SystemStack, None,          push_list},
    {"0H01 S111 llll llll", "PUSHU Rlist",                    2, kNone, UserStack,  None,           push_list},
    {"0H10 S111 llll llll", "POP Rlist",                      2, kNone, SystemStack, None,          pop_list},
    {"0H11 S111 llll llll", "POPU Rlist",                     2, kNone, UserStack,  None,           pop_list},
    {"1000 S111 0011 0DDD", "PUSH direct",                    3, kNone, SystemStack, Direct,        push_direct},
    {"1000 S111 0010 0DDD", "PUSHU direct",                   3, kNone, UserStack,  Direct,         push_direct},
    {"1000 S111 0001 0DDD", "POP direct",                     3, kNone, SystemStack, Direct,        pop_direct},
    {"1000 S111 0000 0DDD", "POPU direct",                    3, kNone, UserStack,  Direct,         pop_direct},
};
// clang-format on

}  // namespace

// Builds the complete table anew on each call and keeps no copy, so a caller that looks up many
// instructions should hold on to the result. The generated group comes first and the single rows
// follow in the order they are written.
std::vector<InstructionForm> xa_instruction_forms()
{
    std::vector<InstructionForm> forms;
    add_alu_group(forms);
    // Copies the rows, leaving the constant table as it was. A row added to kForms is picked up
    // here without further change, since the range is taken from the array itself.
    forms.insert(forms.end(), std::begin(kForms), std::end(kForms));
    return forms;
}

}  // namespace xasim
