// Markers of the instruction statements.
#include "parse/statement_markers.h"

#include "encode/encoding.h"
#include "evaluate/evaluator.h"
#include "messages.h"
#include "evaluate/operand_kinds.h"
#include "run.h"
#include "encode/special_encoders.h"
#include "symbols.h"
#include "scan/tokens.h"

namespace {

// Prepares, between two tokens, the state that the rest of an instruction statement is read with.
// The mnemonic and branch markers write run.instruction, and the kind markers read it back to
// choose eval.current.expectedKind, so the mnemonic has to be set first and the kind before the
// expression is classified. When a statement has two expressions, the first is saved, and later
// choices of size or length look in the saved copy for a register alias. Register lists are
// gathered into one set kind and an 8-bit mask.
bool has_special_immediate(int token)
{
    switch (token) {
    case T_MOVS: case T_ADDS: case T_MUL: case T_MULU: case T_DIV: case T_DIVU: case T_ASL:
    case T_ASR: case T_LSR: case T_RL: case T_RLC: case T_RR: case T_RRC:
        return true;
    default:
        return false;
    }
}

// The narrower kind the special mnemonics give their immediates.
int narrowed_kind(int mnemonic, bool byte_destination, bool double_size, int kind)
{
    switch (mnemonic) {
    case T_ADDS: case T_MOVS:
        return KIND_SIGNED4;
    case T_ASL: case T_ASR: case T_LSR:
        // The double suffix widens the shift count only for a non-byte destination: ASL with it
        // gives KIND_UNSIGNED5 on a word register but KIND_UNSIGNED4 on a byte register.
        return double_size && !byte_destination ? KIND_UNSIGNED5 : KIND_UNSIGNED4;
    case T_RL: case T_RLC: case T_RR: case T_RRC: case T_TRAP:
        return KIND_UNSIGNED4;
    case T_DIV:
        if (byte_destination)
            return kind;
        return double_size ? KIND_SIGNED16 : KIND_SIGNED8;
    case T_DIVU:
        if (byte_destination)
            return KIND_UNSIGNED8;
        return double_size ? KIND_UNSIGNED16 : KIND_UNSIGNED8;
    case T_MUL:
        // Only the plain word case changes; a byte MUL keeps KIND_BYTE and a double one KIND_WORD,
        // as passed in.
        return !byte_destination && !double_size ? KIND_SIGNED16 : kind;
    case T_MULU:
        if (byte_destination)
            return KIND_UNSIGNED8;
        return double_size ? kind : KIND_UNSIGNED16;
    default:
        return kind;
    }
}

// Starts from the destination's size and lets narrowed_kind replace it only under special_form:
// ADDS to a byte register goes from KIND_BYTE to KIND_SIGNED4, while MOV stays at KIND_BYTE.
void set_immediate_kind(AsmRun& run, bool byte_destination)
{
    InstructionState& s = run.instruction;
    s.byte_form = byte_destination;
    int kind = byte_destination ? KIND_BYTE : KIND_WORD;
    if (s.special_form)
        kind = narrowed_kind(s.mnemonic, byte_destination, size_suffix(run) == SUFFIX_DOUBLE, kind);
    run.eval.current.expectedKind = kind;
}

void set_branch(AsmRun& run, int mnemonic, int length, int kind)
{
    InstructionState& s = run.instruction;
    s.branch_mnemonic = mnemonic;
    s.branch_length = length;
    s.branch_kind = kind;
}

}  // namespace

// Assigns special_form both ways, so a MOV that follows an ADDS does not inherit the narrowed
// immediate.
void set_mnemonic(AsmRun& run, int token)
{
    run.instruction.mnemonic = token;
    run.instruction.special_form = has_special_immediate(token);
}

// JB, JNB and JBC share length 4, but JBC gets branch kind 0, as CALL, JMP, FCALL and FJMP do,
// while JB and JNB carry their own token as the kind.
void set_branch_mnemonic(AsmRun& run, int token)
{
    run.instruction.mnemonic = token;
    switch (token) {
    case T_BR: set_branch(run, token, 2, T_BR); break;
    case T_CALL: case T_JMP: set_branch(run, token, 3, 0); break;
    case T_FCALL: case T_FJMP: set_branch(run, token, 4, 0); break;
    case T_JB: case T_JNB: set_branch(run, token, 4, token); break;
    case T_JBC: set_branch(run, token, 4, 0); break;
    default: set_branch(run, token, 2, token); break;  // conditional branches, JZ, JNZ
    }
}

void set_transfer_mnemonic(AsmRun& run, int token)
{
    set_branch_mnemonic(run, token);
    // Must come second: target_kind chooses by the branch_mnemonic just stored, and in the other
    // order would use that of an earlier branch.
    target_kind(run);
}

void direct_kind(AsmRun& run)
{
    run.eval.current.expectedKind = KIND_DIRECT;
}

void set_offset_sign(AsmRun& run, bool negative)
{
    run.eval.current.expectedKind = KIND_OFFSET;
    run.instruction.offset_negative = negative;
}

void target_kind(AsmRun& run)
{
    switch (run.instruction.branch_mnemonic) {
    case T_FCALL: case T_FJMP: run.eval.current.expectedKind = KIND_CODE_ADDRESS; break;
    case T_CALL: case T_JMP: run.eval.current.expectedKind = KIND_LONG_TARGET; break;
    // DJNZ and CJNE land here too, since their length markers store those tokens in
    // branch_mnemonic.
    default: run.eval.current.expectedKind = KIND_SHORT_TARGET; break;
    }
}

void register_imm_kind(AsmRun& run)
{
    set_immediate_kind(run, run.instruction.byte_register);
}

void memory_imm_kind(AsmRun& run)
{
    // Whatever is not SUFFIX_BYTE counts as word, the same rule as in cjne_indirect_length, so the
    // immediate and the length agree.
    set_immediate_kind(run, size_suffix(run) == SUFFIX_BYTE);
}

void direct_imm_kind(AsmRun& run)
{
    // A register alias in the direct position makes this the register form, whose
    // immediate has the register's size.
    const AsmOperand& destination = run.instruction.first_operand;
    if (destination.registerSymbol)
        set_immediate_kind(run, destination.byteRegister);
    else
        memory_imm_kind(run);
}

void reclassify(AsmRun& run)
{
    // The new kind must already be in eval.current, because that operand is pushed as it stands;
    // the expression is then ended a second time without its tokens being read again.
    operand_push(run.eval, run.eval.current);
    expression_end(run);
}

// Must run before a second expression replaces eval.current. direct_imm_kind and
// djnz_direct_length test the saved registerSymbol to tell an alias from an address.
void save_first_operand(AsmRun& run)
{
    InstructionState& s = run.instruction;
    s.first_operand = run.eval.current;
    s.first_kind = run.eval.current_kind;
    s.first_size_class = run.eval.size_class;
    s.first_name = run.eval.plain_name;
}

// has_special_immediate does not list T_TRAP, so special_form is set by hand; narrowed_kind then
// gives KIND_UNSIGNED4 for either destination size.
void trap_start(AsmRun& run)
{
    run.instruction.mnemonic = T_TRAP;
    run.instruction.special_form = true;
}

void register_position(AsmRun& run)
{
    run.scanner.bracket_open = true;
}

void djnz_register_length(AsmRun& run)
{
    set_branch(run, T_DJNZ, 3, BRANCH_DJNZ_REGISTER);
}

void djnz_direct_length(AsmRun& run)
{
    // A register alias in the direct position makes this the register form.
    if (run.instruction.first_operand.registerSymbol)
        djnz_register_length(run);
    else
        set_branch(run, T_DJNZ, 4, BRANCH_DJNZ_DIRECT);
}

void cjne_direct_length(AsmRun& run)
{
    set_branch(run, T_CJNE, 4, BRANCH_CJNE_DIRECT);
}

void cjne_indirect_length(AsmRun& run)
{
    if (size_suffix(run) == SUFFIX_BYTE)
        set_branch(run, T_CJNE, 4, BRANCH_CJNE_INDIRECT_BYTE);
    else
        set_branch(run, T_CJNE, 5, BRANCH_CJNE_INDIRECT_WORD);
}

void cjne_immediate_length(AsmRun& run)
{
    // Relies on byte_register from the register just read, or from cjne_symbol when the register
    // was given by name.
    if (run.instruction.byte_register)
        set_branch(run, T_CJNE, 4, BRANCH_CJNE_BYTE_IMMEDIATE);
    else
        set_branch(run, T_CJNE, 5, BRANCH_CJNE_WORD_IMMEDIATE);
}

// Looks the scanned name up and leaves its number and size in run.instruction. A name that is no
// register alias yields word register 0, so parsing can go on.
int cjne_symbol(AsmRun& run)
{
    InstructionState& s = run.instruction;
    AsmSymbol* symbol = find_symbol(run, run.scanner.value);
    bool register_alias = symbol && (symbol->kind == SYM_EQU_REGISTER || symbol->kind == SYM_SET_REGISTER);
    s.register_number = 0;
    s.byte_register = false;
    if (register_alias) {
        s.register_number = symbol->listed_value;
        s.byte_register = symbol->byte_register;
    } else if (symbol || !run.first_pass) {
        // An unknown name is passed over in pass 1 and reported in pass 2; a known symbol of
        // another kind is reported in both.
        report_asm_message(run, msg::kWrongOperands, "");
    }
    return s.register_number;
}

void list_start(AsmRun& run)
{
    run.instruction.list_kind = LIST_NONE;
    run.instruction.list_mask = 0;
}

void list_register(AsmRun& run, int number, bool byte_register)
{
    InstructionState& s = run.instruction;
    int kind = byte_register ? (number < 8 ? LIST_LOW_BYTES : LIST_HIGH_BYTES)
                             : (number < 8 ? LIST_LOW_WORDS : LIST_HIGH_WORDS);
    if (s.list_kind == LIST_NONE)
        s.list_kind = kind;
    else if (s.list_kind != kind)
        report_asm_message(run, msg::kRegisterSetsMixed, "");
    // The mask numbers the registers within the list's own set.
    bool upper_set = s.list_kind == LIST_HIGH_WORDS || s.list_kind == LIST_HIGH_BYTES;
    // Word register 9 in a high list becomes bit 1, mask 0x02.
    int bit = upper_set ? number - 8 : number;
    // After a mixed-set message the number may not fit the list's set: 9 in a low list gives bit
    // 9, and 3 in a high list gives -5. Neither may reach the shift.
    if (bit < 0 || bit > 7)
        return;
    auto flag = static_cast<uint8_t>(1u << bit);
    if (s.list_mask & flag)
        report_asm_message(run, msg::kRegisterTwiceInList, "");
    s.list_mask |= flag;
}
