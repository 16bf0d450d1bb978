// The optimizer's reading of the XA word table: each keyword token gets a name the rules can
// test for, and each register token a register number. The spellings themselves, and which of
// them the assembler takes as one word, come from the shared table alone.
#pragma once

#include <optional>
#include <string_view>

#include "xa_tokens.h"

namespace optimizer {

// X(name, token) for every keyword token of the word table except the "$" control words.
#define OPT_KEYWORD_LIST(X)                                                                    \
    X(A, KW_A) X(Add, ADD) X(Addc, ADDC) X(Adds, ADDS) X(Align, ALIGN) X(And, KW_AND)          \
    X(Anl, ANL) X(Asl, ASL) X(Asr, ASR) X(At, AT)                                              \
    X(Bcc, BCC) X(Bcs, BCS) X(BdataSeg, BDATASEG) X(Beq, BEQ) X(Bg, BG) X(Bge, BGE)            \
    X(Bgt, BGT) X(Bit, BIT) X(BitAddressable, BITA) X(BitSeg, BITSEG) X(Bkpt, BKPT) X(Bl, BL)  \
    X(Ble, BLE) X(Blt, BLT) X(Bmi, BMI) X(Bne, BNE) X(Bnv, BNV) X(Bov, BOV) X(Bpl, BPL)        \
    X(Br, BR) X(BssSeg, BSSSEG) X(Byte, BYTE)                                                  \
    X(C, KW_C) X(Call, CALL) X(Cjne, CJNE) X(Clr, CLR) X(Cmp, CMP) X(Code, CODE)               \
    X(Code0Seg, CODE0SEG) X(CodeSeg, CODESEG) X(Common, COMMON) X(Cpl, CPL)                    \
    X(Da, DA) X(Data, DATA) X(DataSeg, DATASEG) X(Db, DB) X(Dbit, DBIT) X(Dbw, DBW)            \
    X(DdataSeg, DDATASEG) X(Ddw, DDW) X(DirectAddressable, DIRECTA) X(Div, DIV) X(Divu, DIVU)  \
    X(Djnz, DJNZ) X(Dptr, DPTR) X(Dw, DW)                                                      \
    X(End, END) X(Ends, ENDS) X(Eq, OP_EQ) X(Equ, EQU) X(Extrn, EXTRN)                         \
    X(Fcall, FCALL) X(First, FIRST) X(Fjmp, FJMP)                                              \
    X(Ge, OP_GE) X(Group, GROUP) X(Gt, OP_GT)                                                  \
    X(High, OP_HIGH) X(Highw, OP_HIGHW)                                                        \
    X(IndirectAddressable, INDIRECTA) X(InHugePage, INHUGEPAGE) X(InMemPage, INMEMPAGE)        \
    X(InPage, INPAGE) X(InPara, INPARA) X(InSegPage, INSEGPAGE)                                \
    X(Jb, JB) X(Jbc, JBC) X(Jmp, JMP) X(Jnb, JNB) X(Jnz, JNZ) X(Jz, JZ)                        \
    X(Last, LAST) X(Le, OP_LE) X(Lea, LEA) X(Low, OP_LOW) X(Loww, OP_LOWW) X(Lsr, LSR)         \
    X(Lt, OP_LT)                                                                               \
    X(MemPage, MEMPAGE) X(Mod, OP_MOD) X(Mov, MOV) X(Movc, MOVC) X(Movs, MOVS) X(Movx, MOVX)   \
    X(Mul, MUL) X(Mulu, MULU)                                                                  \
    X(Name, NAME) X(Ne, OP_NE) X(Neg, NEG) X(Nop, NOP) X(Norm, NORM) X(Not, OP_NOT)            \
    X(Number, NUMBER)                                                                          \
    X(Offset, OP_OFFSET) X(Or, KW_OR) X(Org, ORG) X(Orl, ORL)                                  \
    X(Page, PAGE) X(PageZero, PAGEZERO) X(Para, PARA) X(Pc, PC) X(Pop, POP) X(Popu, POPU)      \
    X(Private, PRIVATE) X(Public, PUBLIC) X(Push, PUSH) X(Pushu, PUSHU)                        \
    X(Reset, RESET) X(Ret, RET) X(Reti, RETI) X(Rl, RL) X(Rlc, RLC) X(Rr, RR) X(Rrc, RRC)      \
    X(Seg, OP_SEG) X(Segment, SEGMENT) X(SegPage, SEGPAGE) X(Set, SET) X(Setb, SETB)           \
    X(Sext, SEXT) X(Sfr, SFR) X(Shl, OP_SHL) X(Shr, OP_SHR) X(Size, OP_SIZE) X(Stack, STACK)   \
    X(Sub, SUB) X(Subb, SUBB)                                                                  \
    X(TextSeg, TEXTSEG) X(Trap, TRAP)                                                          \
    X(Usp, USP)                                                                                \
    X(Word, WORD)                                                                              \
    X(Xch, XCH) X(Xdata, XDATA) X(XdataSeg, XDATASEG) X(Xor, KW_XOR)

// One value per keyword token: the words the assembler takes as one share a value.
enum class Keyword {
    Control = 0,  // the "$" control words; the scanner reads them as text and never looks them up
#define OPT_KEYWORD_ENUM(name, token) name = T_##token,
    OPT_KEYWORD_LIST(OPT_KEYWORD_ENUM)
#undef OPT_KEYWORD_ENUM
};

// A register: word registers R0 to R15 are 0 to 15; byte registers R0L, R0H, R1L ... R7H
// are 0 to 15 with the byte mark (RnL is 2n, RnH is 2n+1).
struct RegisterName {
    int number = 0;
    bool byte = false;

    bool operator==(const RegisterName&) const = default;
};

// Both take the upper-cased word.
std::optional<Keyword> find_keyword(std::string_view upper);
std::optional<RegisterName> find_register(std::string_view upper);

}  // namespace optimizer
