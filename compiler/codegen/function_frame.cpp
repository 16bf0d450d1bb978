// Function heads and tails.
#include "codegen/function_frame.h"

#include "codegen/assignments.h"
#include "codegen/code_labels.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "codegen/runtime_routines.h"
#include "output/asm_print.h"
#include "output/asm_writer.h"
#include "source/source_reader.h"

namespace {

constexpr uint32_t kInterruptCode = 1u << 2;       // codeGenFlags: interrupt hand-over code
constexpr uint32_t kTextPerFunction = 1u << 4;     // codeGenFlags: a text segment per function
constexpr uint32_t kStartupCode = 1u << 6;         // codeGenFlags: the start-up code is linked
constexpr uint32_t kTextPerModule = 1u << 12;      // codeGenFlags: a text segment per module
constexpr int kSavedAllBytes = 16;                 // R0 to R7
constexpr int kSavedLowBytes = 8;                  // R0 to R3

const char* text_or_empty(const char* text) { return text ? text : ""; }

bool is_main_kind(int32_t kind)
{
    return kind == function_kind::kMainSystem || kind == function_kind::kMainUser;
}

bool with_comments(const CompileRun& run)
{
    return via_assembler(run) || (run.params.generalFlags & general_flags::kSourceComments) != 0;
}

// The return address: one word when calls are near and data pointers short.
long return_address_bytes(const CompileRun& run)
{
    int data = run.params.dataModel;
    return run.params.codeModel == 2 && (data == 1 || data == 2) ? 2 : 4;
}

// The stack and heap lengths that the start-up code reads, and the stack segment.
void write_main_segments(CompileRun& run, int32_t kind)
{
    const CompileFileSetStruct& p = run.params;
    asm_printf(run, "PUBLIC %s, %s\n", "__stacklen", "__heaplen");
    asm_printf(run, "%s\tSEGMENT\n", text_or_empty(p.codeSegName));
    asm_printf(run, "%s:\n\tDW\t%ld\n", "__stacklen", long{p.stackLength});
    asm_printf(run, "%s:\n\tDDW\t%ld\n", "__heaplen", long{p.heapLength});
    asm_put(run, "\tENDS\n");
    bool in_page = kind == function_kind::kMainUser && p.dataModel >= 3 && p.dataModel <= 5;
    asm_printf(run, in_page ? "%s\tSEGMENT DATA WORD ALIGN 1 INSEGPAGE STACK PUBLIC\n"
                            : "%s\tSEGMENT DATA WORD ALIGN 1 PAGEZERO STACK PUBLIC\n",
               text_or_empty(p.stackSegName));
    if (p.stackLength != 0)
        asm_printf(run, "\tDW\t? %ld\n", long{p.stackLength / 2});
    asm_put(run, "\tENDS\n\n");
}

// The status word the function runs with: bank in bits 12 and 13, priority in bits 8 to 11,
// and for system mode bit 15.
unsigned psw_value(const FunctionHead& head, bool system_mode)
{
    int bank = head.bank + (system_mode ? 8 : 0);
    return static_cast<unsigned>((bank * 16 + head.priority) * 256);
}

void write_psw_symbols(CompileRun& run, const FunctionHead& head)
{
    if (head.kind == function_kind::kInterrupt) {
        asm_printf(run, "PUBLIC ?c_int%d, ?c_psw%d\n", head.vector, head.vector);
        asm_printf(run, "?c_psw%d\tEQU\t0%xh\n", head.vector, psw_value(head, true));
        if (run.params.codeGenFlags & kInterruptCode)
            record_routine(run, ("?c_int" + std::to_string(head.vector) + "_hand").c_str());
    } else if (is_main_kind(head.kind)) {
        asm_put(run, "PUBLIC ?c_psw0\n");
        asm_printf(run, "?c_psw0\tEQU\t0%xh\n", psw_value(head, head.kind == function_kind::kMainSystem));
        if (run.params.codeGenFlags & kStartupCode)
            record_routine(run, "?c_startup");
    }
}

// The function's code goes to the text segment the file header declared: its name, and per
// module the module's name as the run chose it (the source's name when the host gave none).
void write_code_segment(CompileRun& run, const char* name)
{
    const CompileFileSetStruct& p = run.params;
    const char* text = segment_name(run, segment_kind::kFunctionCode);
    if (p.codeGenFlags & kTextPerFunction)
        asm_printf(run, "%s_%s\tSEGMENT CODE WORD ALIGN 2 PUBLIC\n", text, name);
    else if (p.codeGenFlags & kTextPerModule)
        asm_printf(run, "%s_%s\tSEGMENT\n", text, run.module_name.c_str());
    else
        asm_printf(run, "%s\tSEGMENT\n", text);
}

// The register lists of the saves. R7 may stand in the list: PUSH stores it first, with the
// value it had before the list, and POP loads it last, so it comes back to that same value.
void write_saves(CompileRun& run, uint32_t flags, const char* mnemonic)
{
    if (flags & function_head_flags::kSaveAll)
        asm_printf(run, "\t%s\tR0,R1,R2,R3,R4,R5,R6,R7\n", mnemonic);
    else if (flags & function_head_flags::kSaveLow)
        asm_printf(run, "\t%s\tR0,R1,R2,R3\n", mnemonic);
}

long saved_bytes(uint32_t flags)
{
    if (flags & function_head_flags::kSaveAll)
        return kSavedAllBytes;
    return (flags & function_head_flags::kSaveLow) ? kSavedLowBytes : 0;
}

}  // namespace

void gen_function_prologue(CompileRun& run, const FunctionHead& head, const OperandDesc& returns)
{
    CodeGenState& g = run.codegen;
    gen_reset_regs(run);
    g.push_depth = 0;
    g.entry_offset = 0;
    g.frame_size_label = new_label(run, label_kind::kFrameSize).number;
    g.return_label = new_label(run, label_kind::kReturn).number;
    g.call_model = head.callModel;
    g.entry_offset = return_address_bytes(run) + (returns.typeCode == operand_type::kStruct ? 2 : 0);
    const char* name = text_or_empty(head.name);
    if (is_main_kind(head.kind))
        write_main_segments(run, head.kind);
    if (with_comments(run))
        asm_printf(run, ";Begining of Function: %s\n", name);
    write_psw_symbols(run, head);
    write_code_segment(run, name);
    asm_printf(run, "%s:\n", name);
    if (head.kind == function_kind::kInterrupt) {
        asm_printf(run, "?c_int%d:\n", head.vector);
        if (run.params.genCodeModel == 4)
            asm_printf(run, "\tMOV.b\t%s,# SEG %s\n", "?C_CS", text_or_empty(run.params.codeSegName));
    }
    asm_block_start(run, name);
    asm_source_lines(run, run.source.captured, current_source_line(run));
    run.source.captured.clear();
    write_saves(run, head.flags, "PUSH");
    g.entry_offset += saved_bytes(head.flags);
    gen_frame_adjust(run, -1, label_name(label_kind::kFrameSize, g.frame_size_label).c_str());
}

void gen_narrow_parameter(CompileRun& run, const OperandDesc& parameter)
{
    OperandDesc promoted = parameter;
    promoted.typeCode = operand_type::kDouble;
    promoted.size = operand_type_size(operand_type::kDouble);
    OperandDesc narrowed = cast_to(run, promoted, parameter);
    gen_store(run, &narrowed, &parameter);
    operand_release_reg(run, narrowed);
}

void gen_function_epilogue(CompileRun& run, const FunctionHead& head, long frame_size)
{
    const char* name = text_or_empty(head.name);
    std::string frame_symbol = label_name(label_kind::kFrameSize, run.codegen.frame_size_label);
    gen_place_label(run, {label_kind::kReturn, run.codegen.return_label});
    gen_frame_adjust(run, 1, frame_symbol.c_str());
    write_saves(run, head.flags, "POP");
    asm_put(run, "\tRET\n");
    asm_block_finish(run, name);
    asm_put(run, "\tENDS\n");
    asm_printf(run, "%s\tEQU\t%ld\n", frame_symbol.c_str(), frame_size);
    if (with_comments(run))
        asm_put(run, ";End of function\n\n");
    asm_put(run, "\n");
}
