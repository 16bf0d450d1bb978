// The word tables in the assembler's order, so that both tools read every word alike.
#include "word_tables.h"

#include <algorithm>
#include <array>

namespace {

using K = Keyword;

constexpr std::array<KeywordEntry, 174> kKeywords{{
    {"$DATE", K::Control}, {"$DEBUG", K::Control}, {"$EJECT", K::Control},
    {"$ERRORPRINT", K::Control}, {"$INCLUDE", K::Control}, {"$LIST", K::Control},
    {"$NOERRORPRINT", K::Control}, {"$NOLIST", K::Control}, {"$NOOBJECT", K::Control},
    {"$NOPAGING", K::Control}, {"$NOPRINT", K::Control}, {"$NOSYMBOLS", K::Control},
    {"$NOXREF", K::Control}, {"$OBJECT", K::Control}, {"$PAGELENGTH", K::Control},
    {"$PAGEWIDTH", K::Control}, {"$PAGING", K::Control}, {"$PRINT", K::Control},
    {"$RADIX", K::Control}, {"$RESTORE", K::Control}, {"$SAVE", K::Control},
    {"$SYMBOLS", K::Control}, {"$TITLE", K::Control}, {"$XREF", K::Control},
    {"A", K::A}, {"ADD", K::Add}, {"ADDC", K::Addc}, {"ADDS", K::Adds}, {"ALIGN", K::Align},
    {"AND", K::And}, {"ANL", K::Anl}, {"ASL", K::Asl}, {"ASR", K::Asr}, {"AT", K::At},
    {"BCC", K::Bcc}, {"BCS", K::Bcs}, {"BDATASEG", K::BdataSeg}, {"BEQ", K::Beq},
    {"BG", K::Bg}, {"BGE", K::Bge}, {"BGT", K::Bgt}, {"BIT", K::Bit},
    {"BITA", K::BitAddressable}, {"BITADDRESSABLE", K::BitAddressable},
    {"BITSEG", K::BitSeg}, {"BKPT", K::Bkpt}, {"BL", K::Bl}, {"BLE", K::Ble},
    {"BLT", K::Blt}, {"BMI", K::Bmi}, {"BNE", K::Bne}, {"BNV", K::Bnv}, {"BOV", K::Bov},
    {"BPL", K::Bpl}, {"BR", K::Br}, {"BSSSEG", K::BssSeg}, {"BYTE", K::Byte},
    {"C", K::C}, {"CALL", K::Call}, {"CJNE", K::Cjne}, {"CLR", K::Clr}, {"CMP", K::Cmp},
    {"CODE", K::Code}, {"CODE0SEG", K::Code0Seg}, {"CODESEG", K::CodeSeg},
    {"COMMON", K::Common}, {"CPL", K::Cpl},
    {"DA", K::Da}, {"DATA", K::Data}, {"DATASEG", K::DataSeg}, {"DB", K::Db},
    {"DBIT", K::Dbit}, {"DBW", K::Dbw}, {"DDATASEG", K::DdataSeg}, {"DDW", K::Ddw},
    {"DIRECTA", K::DirectAddressable}, {"DIRECTADDRESSABLE", K::DirectAddressable},
    {"DIV", K::Div}, {"DIVU", K::Divu}, {"DJNZ", K::Djnz}, {"DPTR", K::Dptr}, {"DW", K::Dw},
    {"END", K::End}, {"ENDS", K::Ends}, {"EQ", K::Eq}, {"EQU", K::Equ}, {"EXTRN", K::Extrn},
    {"FCALL", K::Fcall}, {"FIRST", K::First}, {"FJMP", K::Fjmp},
    {"GE", K::Ge}, {"GROUP", K::Group}, {"GT", K::Gt},
    {"HIGH", K::High}, {"HIGHW", K::Highw},
    {"INDIRECTA", K::IndirectAddressable}, {"INDIRECTADDRESSABLE", K::IndirectAddressable},
    {"INHUGEPAGE", K::InHugePage}, {"INMEMPAGE", K::InMemPage}, {"INPAGE", K::InPage},
    {"INPARA", K::InPara}, {"INSEGPAGE", K::InSegPage},
    {"JB", K::Jb}, {"JBC", K::Jbc}, {"JMP", K::Jmp}, {"JNB", K::Jnb}, {"JNZ", K::Jnz},
    {"JZ", K::Jz},
    {"LAST", K::Last}, {"LE", K::Le}, {"LEA", K::Lea}, {"LOW", K::Low}, {"LOWW", K::Loww},
    {"LSL", K::Asl}, {"LSR", K::Lsr}, {"LT", K::Lt},
    {"MEMPAGE", K::MemPage}, {"MOD", K::Mod}, {"MOV", K::Mov}, {"MOVC", K::Movc},
    {"MOVS", K::Movs}, {"MOVX", K::Movx}, {"MUL", K::Mul}, {"MULU", K::Mulu},
    {"NAME", K::Name}, {"NE", K::Ne}, {"NEG", K::Neg}, {"NOP", K::Nop}, {"NORM", K::Norm},
    {"NOT", K::Not}, {"NUMBER", K::Number},
    {"OFFSET", K::Offset}, {"OR", K::Or}, {"ORG", K::Org}, {"ORL", K::Orl},
    {"PAGE", K::Page}, {"PAGEZERO", K::PageZero}, {"PARA", K::Para}, {"PC", K::Pc},
    {"POP", K::Pop}, {"POPU", K::Popu}, {"PRIVATE", K::Private}, {"PUBLIC", K::Public},
    {"PUSH", K::Push}, {"PUSHU", K::Pushu},
    {"RESET", K::Reset}, {"RET", K::Ret}, {"RETI", K::Reti}, {"RL", K::Rl}, {"RLC", K::Rlc},
    {"RR", K::Rr}, {"RRC", K::Rrc},
    {"SEG", K::Seg}, {"SEGMENT", K::Segment}, {"SEGPAGE", K::SegPage},
    {"SEGZERO", K::PageZero}, {"SET", K::Set}, {"SETB", K::Setb}, {"SEXT", K::Sext},
    {"SFR", K::Sfr}, {"SHL", K::Shl}, {"SHR", K::Shr}, {"SIZE", K::Size}, {"STACK", K::Stack},
    {"SUB", K::Sub}, {"SUBB", K::Subb},
    {"TEXTSEG", K::TextSeg}, {"TRAP", K::Trap},
    {"USP", K::Usp},
    {"WORD", K::Word},
    {"XCH", K::Xch}, {"XDATA", K::Xdata}, {"XDATASEG", K::XdataSeg}, {"XOR", K::Xor},
}};

constexpr std::array<RegisterEntry, 32> kRegisters{{
    {"R0", {0, false}},  {"R0H", {1, true}},   {"R0L", {0, true}},   {"R1", {1, false}},
    {"R10", {10, false}}, {"R11", {11, false}}, {"R12", {12, false}}, {"R13", {13, false}},
    {"R14", {14, false}}, {"R15", {15, false}}, {"R1H", {3, true}},   {"R1L", {2, true}},
    {"R2", {2, false}},  {"R2H", {5, true}},   {"R2L", {4, true}},   {"R3", {3, false}},
    {"R3H", {7, true}},  {"R3L", {6, true}},   {"R4", {4, false}},   {"R4H", {9, true}},
    {"R4L", {8, true}},  {"R5", {5, false}},   {"R5H", {11, true}},  {"R5L", {10, true}},
    {"R6", {6, false}},  {"R6H", {13, true}},  {"R6L", {12, true}},  {"R7", {7, false}},
    {"R7H", {15, true}}, {"R7L", {14, true}},  {"R8", {8, false}},   {"R9", {9, false}},
}};

template <typename Entry>
const Entry* search(std::span<const Entry> table, std::string_view upper)
{
    auto it = std::lower_bound(table.begin(), table.end(), upper,
                               [](const Entry& e, std::string_view w) { return e.spelling < w; });
    if (it == table.end() || it->spelling != upper)
        return nullptr;
    return &*it;
}

}  // namespace

std::span<const KeywordEntry> keyword_table()
{
    return kKeywords;
}

std::span<const RegisterEntry> register_table()
{
    return kRegisters;
}

std::optional<Keyword> find_keyword(std::string_view upper)
{
    if (const KeywordEntry* e = search<KeywordEntry>(kKeywords, upper))
        return e->keyword;
    return std::nullopt;
}

std::optional<RegisterName> find_register(std::string_view upper)
{
    if (const RegisterEntry* e = search<RegisterEntry>(kRegisters, upper))
        return e->reg;
    return std::nullopt;
}
