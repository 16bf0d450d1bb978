// The XA word table: every reserved word of the assembly language, spelled in upper case,
// with its token number. The assembler's scanner and the optimizer's scanner both read words
// through it, so the two tools know the same words and take the same ones as one (LSL and
// ASL, SEGZERO and PAGEZERO, the long and short addressability words). Both tables are sorted
// by the byte values of their spellings; the assembler builds its hashed index over them at
// compile time, and the others search them by halves.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "xa_tokens.h"

struct XaWord {
    std::string_view spelling;  // upper case
    int token;
};

// Control words, operand words, mnemonics, directives, space words, segment attributes and
// operator words.
inline constexpr XaWord kXaKeywords[] = {
    {"$DATE", T_CTL_DATE}, {"$DEBUG", T_CTL_DEBUG}, {"$EJECT", T_CTL_EJECT},
    {"$ERRORPRINT", T_CTL_ERRORPRINT}, {"$INCLUDE", T_CTL_INCLUDE}, {"$LIST", T_CTL_LIST},
    {"$NOERRORPRINT", T_CTL_NOERRORPRINT}, {"$NOLIST", T_CTL_NOLIST},
    {"$NOOBJECT", T_CTL_NOOBJECT}, {"$NOPAGING", T_CTL_NOPAGING}, {"$NOPRINT", T_CTL_NOPRINT},
    {"$NOSYMBOLS", T_CTL_NOSYMBOLS}, {"$NOXREF", T_CTL_NOXREF}, {"$OBJECT", T_CTL_OBJECT},
    {"$PAGELENGTH", T_CTL_PAGELENGTH}, {"$PAGEWIDTH", T_CTL_PAGEWIDTH}, {"$PAGING", T_CTL_PAGING},
    {"$PRINT", T_CTL_PRINT}, {"$RADIX", T_CTL_RADIX}, {"$RESTORE", T_CTL_RESTORE},
    {"$SAVE", T_CTL_SAVE}, {"$SYMBOLS", T_CTL_SYMBOLS}, {"$TITLE", T_CTL_TITLE},
    {"$XREF", T_CTL_XREF}, {"A", T_KW_A}, {"ADD", T_ADD}, {"ADDC", T_ADDC}, {"ADDS", T_ADDS},
    {"ALIGN", T_ALIGN}, {"AND", T_KW_AND}, {"ANL", T_ANL}, {"ASL", T_ASL}, {"ASR", T_ASR},
    {"AT", T_AT}, {"BCC", T_BCC}, {"BCS", T_BCS}, {"BDATASEG", T_BDATASEG}, {"BEQ", T_BEQ},
    {"BG", T_BG}, {"BGE", T_BGE}, {"BGT", T_BGT}, {"BIT", T_BIT}, {"BITA", T_BITA},
    {"BITADDRESSABLE", T_BITA}, {"BITSEG", T_BITSEG}, {"BKPT", T_BKPT}, {"BL", T_BL},
    {"BLE", T_BLE}, {"BLT", T_BLT}, {"BMI", T_BMI}, {"BNE", T_BNE}, {"BNV", T_BNV}, {"BOV", T_BOV},
    {"BPL", T_BPL}, {"BR", T_BR}, {"BSSSEG", T_BSSSEG}, {"BYTE", T_BYTE}, {"C", T_KW_C},
    {"CALL", T_CALL}, {"CJNE", T_CJNE}, {"CLR", T_CLR}, {"CMP", T_CMP}, {"CODE", T_CODE},
    {"CODE0SEG", T_CODE0SEG}, {"CODESEG", T_CODESEG}, {"COMMON", T_COMMON}, {"CPL", T_CPL},
    {"DA", T_DA}, {"DATA", T_DATA}, {"DATASEG", T_DATASEG}, {"DB", T_DB}, {"DBIT", T_DBIT},
    {"DBW", T_DBW}, {"DDATASEG", T_DDATASEG}, {"DDW", T_DDW}, {"DIRECTA", T_DIRECTA},
    {"DIRECTADDRESSABLE", T_DIRECTA}, {"DIV", T_DIV}, {"DIVU", T_DIVU}, {"DJNZ", T_DJNZ},
    {"DPTR", T_DPTR}, {"DW", T_DW}, {"END", T_END}, {"ENDS", T_ENDS}, {"EQ", T_OP_EQ},
    {"EQU", T_EQU}, {"EXTRN", T_EXTRN}, {"FCALL", T_FCALL}, {"FIRST", T_FIRST}, {"FJMP", T_FJMP},
    {"GE", T_OP_GE}, {"GROUP", T_GROUP}, {"GT", T_OP_GT}, {"HIGH", T_OP_HIGH},
    {"HIGHW", T_OP_HIGHW}, {"INDIRECTA", T_INDIRECTA}, {"INDIRECTADDRESSABLE", T_INDIRECTA},
    {"INHUGEPAGE", T_INHUGEPAGE}, {"INMEMPAGE", T_INMEMPAGE}, {"INPAGE", T_INPAGE},
    {"INPARA", T_INPARA}, {"INSEGPAGE", T_INSEGPAGE}, {"JB", T_JB}, {"JBC", T_JBC}, {"JMP", T_JMP},
    {"JNB", T_JNB}, {"JNZ", T_JNZ}, {"JZ", T_JZ}, {"LAST", T_LAST}, {"LE", T_OP_LE},
    {"LEA", T_LEA}, {"LOW", T_OP_LOW}, {"LOWW", T_OP_LOWW}, {"LSL", T_ASL}, {"LSR", T_LSR},
    {"LT", T_OP_LT}, {"MEMPAGE", T_MEMPAGE}, {"MOD", T_OP_MOD}, {"MOV", T_MOV}, {"MOVC", T_MOVC},
    {"MOVS", T_MOVS}, {"MOVX", T_MOVX}, {"MUL", T_MUL}, {"MULU", T_MULU}, {"NAME", T_NAME},
    {"NE", T_OP_NE}, {"NEG", T_NEG}, {"NOP", T_NOP}, {"NORM", T_NORM}, {"NOT", T_OP_NOT},
    {"NUMBER", T_NUMBER}, {"OFFSET", T_OP_OFFSET}, {"OR", T_KW_OR}, {"ORG", T_ORG}, {"ORL", T_ORL},
    {"PAGE", T_PAGE}, {"PAGEZERO", T_PAGEZERO}, {"PARA", T_PARA}, {"PC", T_PC}, {"POP", T_POP},
    {"POPU", T_POPU}, {"PRIVATE", T_PRIVATE}, {"PUBLIC", T_PUBLIC}, {"PUSH", T_PUSH},
    {"PUSHU", T_PUSHU}, {"RESET", T_RESET}, {"RET", T_RET}, {"RETI", T_RETI}, {"RL", T_RL},
    {"RLC", T_RLC}, {"RR", T_RR}, {"RRC", T_RRC}, {"SEG", T_OP_SEG}, {"SEGMENT", T_SEGMENT},
    {"SEGPAGE", T_SEGPAGE}, {"SEGZERO", T_PAGEZERO}, {"SET", T_SET}, {"SETB", T_SETB},
    {"SEXT", T_SEXT}, {"SFR", T_SFR}, {"SHL", T_OP_SHL}, {"SHR", T_OP_SHR}, {"SIZE", T_OP_SIZE},
    {"STACK", T_STACK}, {"SUB", T_SUB}, {"SUBB", T_SUBB}, {"TEXTSEG", T_TEXTSEG}, {"TRAP", T_TRAP},
    {"USP", T_USP}, {"WORD", T_WORD}, {"XCH", T_XCH}, {"XDATA", T_XDATA}, {"XDATASEG", T_XDATASEG},
    {"XOR", T_KW_XOR},
};

// R0 to R15, and the byte halves R0L to R7L and R0H to R7H.
inline constexpr XaWord kXaRegisters[] = {
    {"R0", T_R0}, {"R0H", T_R0H}, {"R0L", T_R0L}, {"R1", T_R1}, {"R10", T_R10}, {"R11", T_R11},
    {"R12", T_R12}, {"R13", T_R13}, {"R14", T_R14}, {"R15", T_R15}, {"R1H", T_R1H}, {"R1L", T_R1L},
    {"R2", T_R2}, {"R2H", T_R2H}, {"R2L", T_R2L}, {"R3", T_R3}, {"R3H", T_R3H}, {"R3L", T_R3L},
    {"R4", T_R4}, {"R4H", T_R4H}, {"R4L", T_R4L}, {"R5", T_R5}, {"R5H", T_R5H}, {"R5L", T_R5L},
    {"R6", T_R6}, {"R6H", T_R6H}, {"R6L", T_R6L}, {"R7", T_R7}, {"R7H", T_R7H}, {"R7L", T_R7L},
    {"R8", T_R8}, {"R9", T_R9},
};

// The token of an upper-cased word in the keyword table or in the register table.
std::optional<int> find_xa_keyword(std::string_view upper);
std::optional<int> find_xa_register(std::string_view upper);

