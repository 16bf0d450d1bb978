// XA spellings of the planned lines and of the modules.
#include "xa_syntax.h"

#include <string_view>

namespace {

// Spells the same planned lines and module graph in XA assembly. xa_source picks a speller by mix,
// and an unmatched kind falls from directive_line to instruction_line to frame_line, which answers
// an empty string when it does not name the kind either. xa_module and xa_pulling_program write
// whole sources themselves, in the order NAME, EXTRN, PUBLIC, segments, END, with name_list
// breaking the external names into lines of eight. The remainders taken of a match those in the
// x86 spellings, so a change on one side has to be made on the other to keep the inputs
// comparable.
constexpr std::string_view kAlu[kAluCount] = {"ADD", "SUB", "AND", "OR", "XOR", "CMP", "ADDC"};
constexpr std::string_view kBranch[kBranchCount] = {"BEQ", "BNE", "BCS", "BCC",
                                                    "BMI", "BPL", "BGT", "BLT"};

// Up to `count` names from `from` on, separated by ", ".
std::string name_list(const std::vector<std::string>& names, std::size_t from, std::size_t count)
{
    std::string text;
    // Stops at the end of the list, so the last group may be short: ten names give eight from 0
    // and two from 8. A start at or past the end gives an empty string.
    for (std::size_t i = from; i < from + count && i < names.size(); ++i)
        text += (i == from ? "" : ", ") + names[i];
    return text;
}

std::string frame_line(const PlannedLine& line)
{
    int a = line.a;
    switch (line.kind) {
    case LineKind::ModuleName: return "\tNAME\tbench";
    case LineKind::ExternCode: return "\tEXTRN\tCODE (" + numbered_names("ext", 8 * a, 8) + ")";
    case LineKind::ExternData: return "\tEXTRN\tDATA (" + numbered_names("xv", 8 * a, 8) + ")";
    case LineKind::Constant: return "C" + decimal(a) + "\tEQU\t" + decimal(a * 16 + 5);
    case LineKind::VariablesStart: return "DV\tSEGMENT\tDATA DIRECTA";
    case LineKind::Variable: return "v" + decimal(a) + ":\tDW\t?";
    case LineKind::SegmentStart: return "S" + decimal(a) + "\tSEGMENT\tCODE";
    case LineKind::SegmentEnd: return "\tENDS";
    case LineKind::End: return "\tEND";
    case LineKind::Label: return "L" + decimal(a) + ":";
    case LineKind::Nop: return "\tNOP";
    default: return "";
    }
}

std::string data_line(int a)
{
    switch (a % 4) {
    case 0: return "\tDB\t" + decimal(a % 256) + ", 1, 2, 'A'";
    case 1: return "\tDW\t" + decimal(a % 65536) + ", C" + decimal(a % kConstants);
    case 2: return "\tDB\t'text" + decimal(a % 10) + "'";
    default: return "\tDDW\text" + decimal(a % kCodeExterns) + ", L" + decimal(a);
    }
}

// Serves Mix::Full directly, and the directive mix only through directive_line's default, so Data
// and the frame kinds read the same in both.
std::string instruction_line(const PlannedLine& line)
{
    int a = line.a, b = line.b;
    std::string var = "v" + decimal(a % kVariables);
    switch (line.kind) {
    case LineKind::ImmediateSymbol:
        return "\tMOV\tR0, #C" + decimal(a % kConstants) + " + " + decimal(a % 7);
    case LineKind::AluRegReg: return "\t" + std::string(kAlu[a % kAluCount]) + "\tR1, R0";
    case LineKind::LoadIndirect: return "\tMOV\tR2, [R6]";
    // 0 to 119 fits an 8-bit offset, while the 1000 to 1499 of StoreOffset16 needs the wider form.
    case LineKind::LoadOffset8: return "\tMOV\tR3, [R6+" + decimal(a % 120) + "]";
    case LineKind::AluRegImm:
        return "\t" + std::string(kAlu[(a + 3) % kAluCount]) + "\tR2, #" + decimal(a % 1000);
    case LineKind::ShortBranch:
        return "\t" + std::string(kBranch[a % kBranchCount]) + "\tL" + decimal(b);
    case LineKind::StoreDirect: return "\tMOV\t" + var + ", R2";
    case LineKind::StoreIndirect:
        // Neither [R5] nor the immediate tells the size, so .b is spelled out, and a % 100 stays
        // within a byte.
        return a % 2 ? "\tMOV.b\t[R5], #" + decimal(a % 100) : "\tMOV\t[R5], R3";
    case LineKind::LoadPostIncrement: return "\tMOV\tR4, [R6+]";
    case LineKind::StoreOffset16: return "\tMOV\t[R5+" + decimal(1000 + a % 500) + "], R1";
    case LineKind::CallExternal: return "\tFCALL\text" + decimal(a % kCodeExterns);
    case LineKind::ImmediateDirect:
        return a % 2 ? "\tMOV.b\t" + var + ", #" + decimal(a % 100)
                     : "\tMOV\t" + var + ", #" + decimal(a % 1000);
    case LineKind::Jump:
        switch (a % 4) {
        case 0: return "\tBR\tL" + decimal(a);
        case 1: return "\tJMP\tL" + decimal(b);
        case 2: return "\tCALL\tL" + decimal(b);
        // Not a jump: this remainder reads an external variable, and directive_line keeps the same
        // remainder for its DW of xv.
        default: return "\tMOV\tR1, xv" + decimal(a % kDataExterns);
        }
    case LineKind::Data: return data_line(a);
    case LineKind::Misc:
        switch (a % 4) {
        // The number is part of the name, so lines with different a define different symbols: a =
        // 8 gives D8 EQU 24.
        case 0: return "D" + decimal(a) + "\tEQU\t" + decimal(a * 3);
        case 1: return "\tRET";
        case 2: return "\tPUBLIC\tL" + decimal(a);
        // Only a % 4 == 3 arrives here, so the value is -1 or 3, within the signed 4-bit immediate
        // that MOVS takes.
        default: return "\tMOVS\tR5, #" + decimal(a % 8 - 4);
        }
    default: return frame_line(line);
    }
}

// The same line with directives and operand-less instructions only.
std::string directive_line(const PlannedLine& line)
{
    int a = line.a, b = line.b;
    std::string var = "v" + decimal(a % kVariables);
    switch (line.kind) {
    case LineKind::ImmediateSymbol:
        return "\tDW\tC" + decimal(a % kConstants) + " + " + decimal(a % 7);
    case LineKind::AluRegReg: return "\tNOP";
    case LineKind::LoadIndirect: return "\tDB\t" + decimal(a % 256) + ", 1, 2";
    case LineKind::LoadOffset8: return "\tDDW\tL" + decimal(a);
    case LineKind::AluRegImm: return "\tDW\t" + decimal(a % 1000);
    case LineKind::ShortBranch: return "\tDDW\tL" + decimal(b);
    case LineKind::StoreDirect: return "\tDW\t" + var;
    case LineKind::StoreIndirect: return "\tRET";
    case LineKind::LoadPostIncrement: return "\tDB\t'data'";
    case LineKind::StoreOffset16: return "\tDW\t" + decimal(1000 + a % 500) + ", " + decimal(a % 7);
    case LineKind::CallExternal: return "\tDDW\text" + decimal(a % kCodeExterns);
    case LineKind::ImmediateDirect: return "\tDW\t" + var + ", " + decimal(a % 200);
    case LineKind::Jump:
        // Remainders 0 to 2 all become the address of the label numbered b, even where
        // instruction_line's BR uses a.
        return a % 4 == 3 ? "\tDW\txv" + decimal(a % kDataExterns) : "\tDDW\tL" + decimal(b);
    case LineKind::Misc:
        switch (a % 4) {
        case 0: return "D" + decimal(a) + "\tEQU\t" + decimal(a * 3);
        case 1: return "\tRET";
        case 2: return "\tPUBLIC\tL" + decimal(a);
        default: return "\tNOP";
        }
    default: return instruction_line(line);
    }
}

}  // namespace

std::string xa_source(const std::vector<PlannedLine>& plan, Mix mix)
{
    return spell_source(plan, mix == Mix::Full ? instruction_line : directive_line);
}

std::string xa_module(const ModuleRefs& refs, Mix mix)
{
    std::string text = "\tNAME\t" + module_name(refs.index) + "\n";
    std::vector<std::string> code(refs.code_externals.begin(), refs.code_externals.end());
    std::vector<std::string> data(refs.data_externals.begin(), refs.data_externals.end());
    // Step and count must stay equal, or names would be skipped or declared twice. With no
    // externals there is no EXTRN line.
    for (std::size_t i = 0; i < code.size(); i += 8)
        text += "\tEXTRN\tCODE (" + name_list(code, i, 8) + ")\n";
    for (std::size_t i = 0; i < data.size(); i += 8)
        text += "\tEXTRN\tDATA (" + name_list(data, i, 8) + ")\n";
    for (int j = 0; j < kFunctions; ++j)
        text += "\tPUBLIC\t" + function_name(refs.index, j) + "\n";
    for (int j = 0; j < kModuleVariables; ++j)
        text += "\tPUBLIC\t" + variable_name(refs.index, j) + "\n";

    // One code segment per block keeps each below the 64K of its default page.
    text += "CODE" + decimal(refs.block) + "\tSEGMENT\tCODE\n";
    std::string call = mix == Mix::Full ? "\tFCALL\t" : "\tDDW\t";
    for (int j = 0; j < kFunctions; ++j) {
        const FunctionRefs& f = refs.functions[static_cast<std::size_t>(j)];
        text += function_name(refs.index, j) + ":\n\tNOP\n";
        // Both arrays are read at the same c, so a module number stays with its function number.
        for (int c = 0; c < 2; ++c)
            text += call + function_name(f.callee_module[c], f.callee_function[c]) + "\n";
        std::string variable = variable_name(f.variable_module, f.variable);
        // The full mix puts the variable's address in R6 and then reads through it, so the symbol
        // itself appears once, as it does in the directive mix.
        text += mix == Mix::Full ? "\tMOV\tR6, #" + variable + "\n\tMOV\tR0, [R6]\n"
                                 : "\tDW\t" + variable + "\n";
        // This callee lies in the same segment, so CALL replaces the FCALL of the loop above. The
        // remainder makes the last function call the first.
        text += (mix == Mix::Full ? "\tCALL\t" : "\tDDW\t") +
                function_name(refs.index, (j + 1) % kFunctions) + "\n\tRET\n";
    }
    // The code segment is closed before the table opens one of its own, named after the module.
    text += "\tENDS\nT" + module_name(refs.index) + "\tSEGMENT\tCODE BYTE\n";
    for (int line = 0; line < kTableLines; ++line) {
        text += "\tDB\t";
        for (int i = 0; i < 16; ++i)
            text += (i ? ", " : "") + decimal((refs.index * 7 + line * 16 + i) % 256);
        text += "\n";
    }
    text += "\tENDS\n?DA\tSEGMENT\tDATA\n";
    for (int j = 0; j < kModuleVariables; ++j)
        text += variable_name(refs.index, j) + ":\tDW\t?\n";
    return text + "\tENDS\n\tEND\n";
}

std::string xa_pulling_program(int members, Mix mix)
{
    // The names are gathered once and used for both the EXTRN lines and the calls, so each called
    // function is declared. Ten members give two EXTRN lines; zero members leave just start and
    // its RET.
    std::vector<std::string> callees;
    for (int i = 0; i < members; ++i)
        callees.push_back(function_name(i, 0));
    std::string text = "\tNAME\tmain\n";
    for (std::size_t i = 0; i < callees.size(); i += 8)
        text += "\tEXTRN\tCODE (" + name_list(callees, i, 8) + ")\n";
    text += "\tPUBLIC\tstart\n?CO\tSEGMENT\tCODE\nstart:\n";
    for (const std::string& callee : callees)
        text += (mix == Mix::Full ? "\tFCALL\t" : "\tDDW\t") + callee + "\n";
    return text + "\tRET\n\tENDS\n\tEND\n";
}

std::string xa_probe_source()
{
    return "\tNAME\tprobe\nS\tSEGMENT\tCODE\n\tMOV\tR0, R1\n\tENDS\n\tEND\n";
}
