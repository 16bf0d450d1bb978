// Equates, bit definitions, EXTRN, PUBLIC, NAME and GROUP.
#include "parse/symbol_directives.h"

#include "evaluate/evaluator.h"
#include "parse/instructions.h"
#include "messages.h"
#include "names.h"
#include "evaluate/operand_kinds.h"
#include "run.h"
#include "segments.h"
#include "spaces.h"
#include "symbols.h"
#include "scan/tokens.h"

namespace {

// Turns equates, bit definitions, external and public lists, the module name and groups into
// symbol and module data. For a definition, the name is saved first, the operand is then read into
// eval.current or run.instruction, and a closing function builds a SymbolDefinition from both and
// passes it to define_in_pass. Pass 1 does the defining; pass 2 marks names as seen and repeats
// only SET. EXTRN and PUBLIC instead leave a mode in run.grammar that list_name consults for each
// name.
SymbolDefinition definition(AsmRun& run, int32_t request)
{
    SymbolDefinition def;
    def.request = request;
    def.name = run.grammar.definition_name;
    def.line = static_cast<int32_t>(run.line_number);
    def.block_name = run.grammar.c_scope_name;
    return def;
}

// A definition made in pass 1 only is passed in pass 2; a SET is made again in pass 2.
void define_in_pass(AsmRun& run, const SymbolDefinition& def, bool set)
{
    if (!run.first_pass) {
        // Marking comes before the SET test, so both sorts of definition are marked; SET then goes
        // on, because its value may change from one line to the next.
        mark_symbol_seen(run, def.name);
        if (!set)
            return;
    }
    define_symbol(run, def);
}

// Only reports; the caller defines the symbol whatever is found here.
void check_equate_expression(AsmRun& run, bool set, const AsmOperand& op)
{
    if (!op.simple)
        report_asm_message(run, msg::kNotSimpleRelocatable, "");
    if (set) {
        // SET accepts an expression based on an external symbol, which EQU refuses, and tests for
        // an undefined operand only when the expression is simple.
        if (op.simple && !op.defined)
            report_asm_message(run, msg::kNotPreviouslyDefined, "");
        return;
    }
    if (op.relocatable && !op.segmentRelative)
        report_asm_message(run, msg::kNotSimpleRelocatable, "");  // based on an external symbol
    else if (!op.defined)
        report_asm_message(run, msg::kNotPreviouslyDefined, "");
}

}  // namespace

// Copies the name out of the scanner, whose value changes with later tokens. Definitions and
// groups both read this copy, so it must stay unchanged until the statement ends.
void definition_name(AsmRun& run)
{
    run.grammar.definition_name = run.scanner.value;
}

void define_equate(AsmRun& run, bool set, EquateForm form)
{
    const InstructionState& ins = run.instruction;
    // A register equate takes its number and size from run.instruction and leaves before
    // eval.current is looked at.
    if (form == EquateForm::Register) {
        SymbolDefinition def = definition(run, set ? SYM_SET_REGISTER : SYM_EQU_REGISTER);
        def.number = ins.register_number;
        def.byte_register = ins.byte_register;
        define_in_pass(run, def, set);
        return;
    }
    AsmOperand& op = run.eval.current;
    if (form == EquateForm::Expression) {
        check_equate_expression(run, set, op);
    } else {
        // Here the undefined test is left out; as with EQU expressions, an external base is
        // accepted for SET alone.
        if (!op.simple)
            report_asm_message(run, msg::kNotSimpleRelocatable, "");
        else if (!set && op.relocatable && !op.segmentRelative)
            report_asm_message(run, msg::kNotSimpleRelocatable, "");
    }
    AsmOperand folded = expr_fold_steps(run, op);
    SymbolDefinition def = definition(run, set ? SYM_SET_NUMBER : SYM_EQU_NUMBER);
    def.space = form == EquateForm::RegisterBit ? MEM_BIT : op.space;
    // For a register bit the number is the address that register_bit computed, so that function
    // must have run; otherwise it is the folded expression value.
    def.number = form == EquateForm::RegisterBit ? ins.bit_address : folded.value();
    def.value = def.number;
    def.segment_id = op.reference;
    def.base_name = op.name;
    def.bit_scaled = op.bitScaled;
    define_in_pass(run, def, set);
}

void define_address_equate(AsmRun& run, int space_token)
{
    const AsmOperand& op = run.eval.current;
    struct Form {
        int token;
        int32_t kind;
        int32_t space;
        int64_t low, high;
    };
    // The limits are inclusive. SFR shares SYM_DATA_ADDRESS with DATA and differs by its space and
    // its range: 0x3FF is refused and 0x400 accepted.
    static constexpr Form forms[] = {
        {T_CODE, SYM_CODE_ADDRESS, MEM_CODE, 0, 0xFFFFFF},
        {T_DATA, SYM_DATA_ADDRESS, MEM_DATA, 0, 0xFFFFFF},
        {T_XDATA, SYM_XDATA_ADDRESS, MEM_XDATA, 0, 0xFFFF},
        {T_SFR, SYM_DATA_ADDRESS, MEM_SFR, 0x400, 0x7FF},
    };
    // A token that matches no row is treated as CODE.
    const Form* form = &forms[0];
    for (const Form& f : forms)
        if (f.token == space_token)
            form = &f;
    int32_t value = op.value();
    // The chain gives at most one message, and the range is judged only for a simple, defined
    // operand. XDATA with 0x10000 is reported as out of range, yet the symbol is still defined
    // below.
    if (!op.simple)
        report_asm_message(run, msg::kNotSimpleRelocatable, "");
    else if (!op.defined)
        report_asm_message(run, msg::kNotPreviouslyDefined, "");
    else if (value < form->low || value > form->high)
        report_asm_message(run, msg::kExpressionOutOfRange, "");
    SymbolDefinition def = definition(run, form->kind);
    def.space = form->space;
    def.value = def.number = value;
    // An SFR equate drops the segment reference and keeps segment 0, whatever the expression was
    // based on.
    def.segment_id = space_token == T_SFR ? 0 : op.reference;
    def.base_name = op.name;
    def.bit_scaled = op.bitScaled;
    define_in_pass(run, def, false);
}

void bit_definition_start(AsmRun& run)
{
    run.grammar.bit_definition = true;
}

void bit_expression_start(AsmRun& run)
{
    run.eval.current.expectedKind = KIND_BIT;
}

// Fills the same field as register_bit, so define_bit need not know which way the bit was written.
void bit_expression_done(AsmRun& run)
{
    run.instruction.bit_address = run.eval.current.value();
}

// Space and register size are set on the operand before it is handed to bit_address_of_operand,
// which returns the address for this register.
void register_bit(AsmRun& run)
{
    AsmOperand& op = run.eval.current;
    op.space = MEM_BIT;
    op.byteRegister = run.instruction.byte_register;
    run.instruction.bit_address = bit_address_of_operand(run, run.instruction.register_number, op);
}

void define_bit(AsmRun& run)
{
    const AsmOperand& op = run.eval.current;
    SymbolDefinition def = definition(run, SYM_BIT_ADDRESS);
    def.space = MEM_BIT;
    def.value = op.value();
    // The number is the bit address and the value is the operand's own: equal after
    // bit_expression_done, but possibly different after register_bit.
    def.number = run.instruction.bit_address;
    def.segment_id = op.reference;
    def.base_name = op.name;
    def.bit_scaled = op.bitScaled;
    define_in_pass(run, def, false);
    // Flag and expected kind are cleared together, so the next statement is not read as part of a
    // bit definition.
    run.grammar.bit_definition = false;
    run.eval.current.expectedKind = 0;
}

void extrn_start(AsmRun& run)
{
    if (run.grammar.inline_section) {
        report_asm_message(run, msg::kDirectiveNotAllowedInC, "");
        return;
    }
    // The mode is needed in pass 1 only, since list_name returns in pass 2 before it looks at the
    // mode.
    if (run.first_pass)
        run.grammar.directive_mode = SYM_EXTERNAL;
}

void public_start(AsmRun& run)
{
    if (run.grammar.inline_section) {
        report_asm_message(run, msg::kDirectiveNotAllowedInC, "");
        return;
    }
    if (run.first_pass)
        run.grammar.directive_mode = SYM_PUBLIC_REQUEST;
}

// The space holds for every name that follows until it is set again.
void extrn_space(AsmRun& run, int space)
{
    run.grammar.extrn_space = space;
}

void list_name(AsmRun& run)
{
    const std::string& name = run.scanner.value;
    GrammarState& g = run.grammar;
    if (!run.first_pass) {
        mark_symbol_seen(run, name);
        return;
    }
    if (g.directive_mode == SYM_EXTERNAL) {
        SymbolDefinition def;
        def.request = SYM_EXTERNAL;
        def.name = name;
        // Counting up before use gives each external its own number in order of declaration; pass
        // 2 never gets here, so the numbers stay as pass 1 gave them.
        def.segment_id = ++g.external_count;
        def.space = g.extrn_space;
        def.line = static_cast<int32_t>(run.line_number);
        def.block_name = g.c_scope_name;
        define_symbol(run, def);
    } else if (g.directive_mode == SYM_PUBLIC_REQUEST) {
        add_public_name(run, name, g.c_scope_name);
    } else {
        // A name list without EXTRN or PUBLIC in force: an internal error, told at once.
        run.report.count_error();
        run.report.send(
            {MSG_INTERNAL, msg::kUnnumbered, &run.asm_source_name, run.line_number, ""});
    }
}

void name_start(AsmRun& run)
{
    run.scanner.name_mode = true;
}

// Ends the name mode that name_start switched on, even when no name came. An empty name leaves the
// module name as it was; a longer one is cut to kModuleNameLimit.
void name_directive(AsmRun& run)
{
    run.scanner.name_mode = false;
    if (!run.scanner.value.empty())
        run.module_name = cut(run.scanner.value, kModuleNameLimit);
}

void group_start(AsmRun& run)
{
    if (run.first_pass)
        new_group(run, run.grammar.definition_name);
}

// The group is found by definition_name and the member by the scanner's current value, so
// group_start has to run first under the same name.
void group_member(AsmRun& run)
{
    if (run.first_pass)
        add_group_member(run, run.grammar.definition_name, run.scanner.value);
}
