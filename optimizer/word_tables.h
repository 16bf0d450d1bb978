// The assembler's two word tables as the optimizer reads them: the keywords (mnemonics,
// directives, operand words, segment attributes and operator words) and the register names.
// Both are kept in byte order of their upper-case spellings and searched by binary search.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

// One value per keyword; spellings that the assembler takes as one word share a value.
enum class Keyword {
    Control,  // the "$" control words, listed for completeness; the scanner never looks them up
    A, Add, Addc, Adds, Align, And, Anl, Asl, Asr, At,
    Bcc, Bcs, BdataSeg, Beq, Bg, Bge, Bgt, Bit, BitAddressable, BitSeg, Bkpt, Bl, Ble, Blt,
    Bmi, Bne, Bnv, Bov, Bpl, Br, BssSeg, Byte,
    C, Call, Cjne, Clr, Cmp, Code, Code0Seg, CodeSeg, Common, Cpl,
    Da, Data, DataSeg, Db, Dbit, Dbw, DdataSeg, Ddw, DirectAddressable, Div, Divu, Djnz, Dptr,
    Dw,
    End, Ends, Eq, Equ, Extrn,
    Fcall, First, Fjmp,
    Ge, Group, Gt,
    High, Highw,
    IndirectAddressable, InHugePage, InMemPage, InPage, InPara, InSegPage,
    Jb, Jbc, Jmp, Jnb, Jnz, Jz,
    Last, Le, Lea, Low, Loww, Lsr, Lt,
    MemPage, Mod, Mov, Movc, Movs, Movx, Mul, Mulu,
    Name, Ne, Neg, Nop, Norm, Not, Number,
    Offset, Or, Org, Orl,
    Page, PageZero, Para, Pc, Pop, Popu, Private, Public, Push, Pushu,
    Reset, Ret, Reti, Rl, Rlc, Rr, Rrc,
    Seg, Segment, SegPage, Set, Setb, Sext, Sfr, Shl, Shr, Size, Stack, Sub, Subb,
    TextSeg, Trap,
    Usp,
    Word,
    Xch, Xdata, XdataSeg, Xor,
};

struct KeywordEntry {
    std::string_view spelling;
    Keyword keyword;
};

// A register: word registers R0 to R15 are 0 to 15; byte registers R0L, R0H, R1L ... R7H
// are 0 to 15 with the byte mark (RnL is 2n, RnH is 2n+1).
struct RegisterName {
    int number = 0;
    bool byte = false;

    bool operator==(const RegisterName&) const = default;
};

struct RegisterEntry {
    std::string_view spelling;
    RegisterName reg;
};

std::span<const KeywordEntry> keyword_table();
std::span<const RegisterEntry> register_table();

// Both take the upper-cased word.
std::optional<Keyword> find_keyword(std::string_view upper);
std::optional<RegisterName> find_register(std::string_view upper);
