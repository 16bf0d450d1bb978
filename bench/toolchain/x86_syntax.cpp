// x86-64 spellings: register moves, base, base+disp8, base+disp32 and indexed addressing,
// RIP-relative variables, immediates, near and far jumps and calls.
#include "x86_syntax.h"

#include <string_view>

namespace {

// Spells the benchmark's planned lines, and whole modules, as GNU as text for x86-64. x86_source
// gives spell_source one of two spellers: directive_line handles the kinds it names and passes the
// rest to instruction_line, which passes its own rest to frame_line, where an unnamed kind becomes
// an empty string. A kind is thus spelled by the first switch in that chain that names it.
// x86_module and x86_pulling_program bypass the chain and build their text directly from module
// and function numbers.
constexpr std::string_view kAlu[kAluCount] = {"add", "sub", "and", "or", "xor", "cmp", "adc"};
// Each position holds the counterpart of the XA table's entry, as je for BEQ and jg for BGT, so
// one plan gives matching conditions in both sources. Reorder the two tables together.
constexpr std::string_view kBranch[kBranchCount] = {"je", "jne", "jc", "jnc",
                                                    "js", "jns", "jg", "jl"};

std::string frame_line(const PlannedLine& line)
{
    int a = line.a;
    switch (line.kind) {
    case LineKind::ModuleName: return "\t.file\t\"bench.s\"";
    case LineKind::ExternCode: return "\t.extern\t" + numbered_names("ext", 8 * a, 8);
    case LineKind::ExternData: return "\t.extern\t" + numbered_names("xv", 8 * a, 8);
    case LineKind::Constant: return "\t.set\tC" + decimal(a) + ", " + decimal(a * 16 + 5);
    case LineKind::VariablesStart: return "\t.bss";
    case LineKind::Variable: return "v" + decimal(a) + ":\t.zero\t2";
    case LineKind::SegmentStart: return "\t.section\t.text.S" + decimal(a) + ",\"ax\",@progbits";
    case LineKind::SegmentEnd: return "\t.balign\t2";
    case LineKind::End: return "\t.end";
    case LineKind::Label: return "L" + decimal(a) + ":";
    case LineKind::Nop: return "\tnop";
    default: return "";
    }
}

std::string data_line(int a)
{
    switch (a % 4) {
    // GNU as opens a character constant with one quote and needs no closing one, unlike the XA
    // spelling.
    case 0: return "\t.byte\t" + decimal(a % 256) + ", 1, 2, 'A";
    case 1: return "\t.word\t" + decimal(a % 65536) + ", C" + decimal(a % kConstants);
    case 2: return "\t.ascii\t\"text" + decimal(a % 10) + "\"";
    default: return "\t.long\text" + decimal(a % kCodeExterns) + ", L" + decimal(a);
    }
}

// The planned number a picks operands and variants by remainder, so equal lines give equal text.
// It must not be negative: % would keep the sign and index the mnemonic tables below zero.
std::string instruction_line(const PlannedLine& line)
{
    int a = line.a, b = line.b;
    std::string var = "v" + decimal(a % kVariables) + "(%rip)";
    switch (line.kind) {
    case LineKind::ImmediateSymbol:
        return "\tmov\t$C" + decimal(a % kConstants) + " + " + decimal(a % 7) + ", %eax";
    case LineKind::AluRegReg: return "\t" + std::string(kAlu[a % kAluCount]) + "\t%eax, %ecx";
    case LineKind::LoadIndirect: return "\tmov\t(%rsi), %edx";
    // At most 119, so the displacement fits a signed byte; StoreOffset16 starts at 1000 and
    // cannot.
    case LineKind::LoadOffset8: return "\tmov\t" + decimal(a % 120) + "(%rsi), %ebx";
    case LineKind::AluRegImm:
        // The shift by 3 makes this kind differ from AluRegReg for the same a: a = 0 gives "or"
        // here and "add" there.
        return "\t" + std::string(kAlu[(a + 3) % kAluCount]) + "\t$" + decimal(a % 1000) + ", %edx";
    case LineKind::ShortBranch:
        return "\t" + std::string(kBranch[a % kBranchCount]) + "\tL" + decimal(b);
    case LineKind::StoreDirect: return "\tmov\t%edx, " + var;
    case LineKind::StoreIndirect:
        // An immediate stored to memory implies no size, so movb states it; in the other form %ebx
        // does.
        return a % 2 ? "\tmovb\t$" + decimal(a % 100) + ", (%rdi)" : "\tmov\t%ebx, (%rdi)";
    // A plain mov cannot advance its base register, so an indexed load takes the place of XA's
    // [R6+].
    case LineKind::LoadPostIncrement: return "\tmov\t(%rsi,%rcx,4), %r8d";
    case LineKind::StoreOffset16: return "\tmov\t%ecx, " + decimal(1000 + a % 500) + "(%rdi)";
    case LineKind::CallExternal: return "\tcall\text" + decimal(a % kCodeExterns);
    case LineKind::ImmediateDirect:
        // The parentheses let both arms share the destination; without them only the movw arm
        // would get it.
        return (a % 2 ? "\tmovb\t$" + decimal(a % 100)
                      : "\tmovw\t$" + decimal(a % 1000)) +
               ", " + var;
    case LineKind::Jump:
        switch (a % 4) {
        case 0: return "\tjmp\tL" + decimal(a);
        case 1: return "\tjmp\tL" + decimal(b);
        case 2: return "\tcall\tL" + decimal(b);
        default: return "\tmov\txv" + decimal(a % kDataExterns) + "(%rip), %ecx";
        }
    case LineKind::Data: return data_line(a);
    case LineKind::Misc:
        switch (a % 4) {
        case 0: return "\t.set\tD" + decimal(a) + ", " + decimal(a * 3);
        case 1: return "\tret";
        case 2: return "\t.globl\tL" + decimal(a);
        // Reached only when a % 4 is 3, so a % 8 is 3 or 7 and the value is -1 or 3.
        default: return "\tmov\t$" + decimal(a % 8 - 4) + ", %ebp";
        }
    default: return frame_line(line);
    }
}

std::string directive_line(const PlannedLine& line)
{
    int a = line.a, b = line.b;
    std::string var = "v" + decimal(a % kVariables);
    switch (line.kind) {
    case LineKind::ImmediateSymbol:
        return "\t.word\tC" + decimal(a % kConstants) + " + " + decimal(a % 7);
    case LineKind::AluRegReg: return "\tnop";
    case LineKind::LoadIndirect: return "\t.byte\t" + decimal(a % 256) + ", 1, 2";
    case LineKind::LoadOffset8: return "\t.long\tL" + decimal(a);
    case LineKind::AluRegImm: return "\t.word\t" + decimal(a % 1000);
    case LineKind::ShortBranch: return "\t.long\tL" + decimal(b);
    case LineKind::StoreDirect: return "\t.word\t" + var;
    case LineKind::StoreIndirect: return "\tret";
    case LineKind::LoadPostIncrement: return "\t.ascii\t\"data\"";
    case LineKind::StoreOffset16:
        return "\t.word\t" + decimal(1000 + a % 500) + ", " + decimal(a % 7);
    case LineKind::CallExternal: return "\t.long\text" + decimal(a % kCodeExterns);
    case LineKind::ImmediateDirect: return "\t.word\t" + var + ", " + decimal(a % 200);
    case LineKind::Jump:
        return a % 4 == 3 ? "\t.word\txv" + decimal(a % kDataExterns) : "\t.long\tL" + decimal(b);
    case LineKind::Misc:
        switch (a % 4) {
        case 0: return "\t.set\tD" + decimal(a) + ", " + decimal(a * 3);
        case 1: return "\tret";
        case 2: return "\t.globl\tL" + decimal(a);
        default: return "\tnop";
        }
    default: return instruction_line(line);
    }
}

}  // namespace

std::string x86_source(const std::vector<PlannedLine>& plan, Mix mix)
{
    return spell_source(plan, mix == Mix::Full ? instruction_line : directive_line);
}

// Symbols of other modules are not declared in the text: GNU as treats an undefined name as
// external.
std::string x86_module(const ModuleRefs& refs)
{
    std::string text = "\t.file\t\"" + module_name(refs.index) + ".s\"\n\t.text\n";
    for (int j = 0; j < kFunctions; ++j)
        text += "\t.globl\t" + function_name(refs.index, j) + "\n";
    for (int j = 0; j < kModuleVariables; ++j)
        text += "\t.globl\t" + variable_name(refs.index, j) + "\n";
    for (int j = 0; j < kFunctions; ++j) {
        const FunctionRefs& f = refs.functions[static_cast<std::size_t>(j)];
        text += function_name(refs.index, j) + ":\n\tnop\n";
        for (int c = 0; c < 2; ++c)
            text += "\tcall\t" + function_name(f.callee_module[c], f.callee_function[c]) + "\n";
        text += "\tmov\t" + variable_name(f.variable_module, f.variable) + "(%rip), %eax\n";
        // The last function calls the first, so these calls form a ring inside the module.
        text += "\tcall\t" + function_name(refs.index, (j + 1) % kFunctions) + "\n\tret\n";
    }
    text += "\t.section\t.rodata.t" + module_name(refs.index) + ",\"a\"\n";
    for (int line = 0; line < kTableLines; ++line) {
        text += "\t.byte\t";
        for (int i = 0; i < 16; ++i)
            text += (i ? ", " : "") + decimal((refs.index * 7 + line * 16 + i) % 256);
        text += "\n";
    }
    text += "\t.bss\n";
    for (int j = 0; j < kModuleVariables; ++j)
        text += variable_name(refs.index, j) + ":\t.zero\t2\n";
    return text;
}

std::string x86_pulling_program(int members)
{
    std::string text = "\t.text\n\t.globl\tstart\nstart:\n";
    for (int i = 0; i < members; ++i)
        text += "\tcall\t" + function_name(i, 0) + "\n";
    return text + "\tret\n";
}
