// The shape of a generated assembly source, apart from its syntax: a list of line kinds that
// the XA and the x86-64 writers each turn into one line of their own language, so that both
// sources have the same line count and the same mix (labels every 16 lines, short and long
// branches, ALU and move instructions in every addressing mode, data directives, equates,
// public names and externals, a new code segment every 2048 lines).
#pragma once

#include <functional>
#include <string>
#include <vector>

// Which statements the sources may use: the whole instruction mix, or only directives and
// the instructions without operands (for an assembler that does not encode the rest yet).
enum class Mix { Full, Directives };

enum class LineKind {
    // The frame: module name, externals, constants, the directly addressed variables.
    ModuleName,
    ExternCode,      // eight code externals ext<8a> .. ext<8a+7>
    ExternData,      // eight data externals xv<8a> .. xv<8a+7>
    Constant,        // C<a> = a * 16 + 5
    VariablesStart,  // the segment of the direct variables v0 .. v31
    Variable,        // v<a>, one word
    SegmentStart,    // code segment S<a>
    SegmentEnd,
    End,
    // One block of 16 body lines; `a` is the block number, `b` a label number as noted.
    Label,             // L<a>
    ImmediateSymbol,   // R0 := constant expression
    AluRegReg,
    LoadIndirect,      // from [R6]
    LoadOffset8,
    AluRegImm,
    ShortBranch,       // conditional, to L<b> (the next block's label or its own)
    StoreDirect,       // to v<a % 32>
    StoreIndirect,     // to [R5], or an immediate to [R5] in odd blocks
    LoadPostIncrement,
    StoreOffset16,
    CallExternal,      // ext<a % 64>
    ImmediateDirect,   // an immediate to v<a % 32>
    Jump,              // by a % 4: short jump to L<a>, long jump or call to L<b> (the segment's
                       // first label), load of the data external xv<a % 16>
    Data,              // by a % 4: bytes, words, a string, doubles with an external and a label
    Misc,              // by a % 4: an equate, a return, a public name, a short signed move
    Nop,               // filler of a last partial block
};

struct PlannedLine {
    LineKind kind;
    int a = 0;
    int b = 0;
};

// Counts of the frame that the writers declare.
inline constexpr int kCodeExterns = 64;
inline constexpr int kDataExterns = 16;
inline constexpr int kConstants = 64;
inline constexpr int kVariables = 32;
inline constexpr int kBlockLines = 16;
inline constexpr int kSegmentLines = 2048;

// The lines of a source of exactly `lines` lines (at least the frame's size).
std::vector<PlannedLine> plan_source(int lines);

// The instruction mnemonics that cycle through the ALU lines and the conditional branches.
inline constexpr int kAluCount = 7;
inline constexpr int kBranchCount = 8;

// Spelling helpers both languages' writers share.
std::string decimal(int value);
// "<prefix><first>, <prefix><first+1>, ..." for `count` names.
std::string numbered_names(const char* prefix, int first, int count);
// The source text: each planned line spelled by `spell`, one per text line.
std::string spell_source(const std::vector<PlannedLine>& plan,
                         const std::function<std::string(const PlannedLine&)>& spell);
