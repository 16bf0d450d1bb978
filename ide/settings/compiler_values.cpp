// Loading, storing and the defaults of the compiler page's own categories.
#include "compiler_values.h"

#include <optional>

#include "defines_text.h"
#include "length_check.h"
#include "spin_position.h"

namespace {

// The typed length when it is within range; otherwise reports it and gives nothing.
std::optional<std::uint32_t> checked_length(const std::string& text, std::uint32_t maximum,
                                            UserPrompt& prompt)
{
    // An empty result means the user has already been told, so callers only need to skip the
    // store.
    std::optional<std::uint32_t> length = length_in_range(text, maximum);
    if (!length)
        prompt.Show(length_range_message(maximum), PromptIcon::Exclamation, PromptButtons::Ok);
    return length;
}

}  // namespace

// Builds the struct by position, so the getters must stay in the order of its members. The
// definitions are turned to LF line ends here, and store_cc_general turns them back.
CcGeneralValues load_cc_general(const CCompilerSettings& set)
{
    return {set.GetGeneralOverride(),   set.GetStrictAnsi(),
            set.GetGenerateAsmSource(), set.GetIgnoreWarnings(),
            set.GetSourceOptionsPriority(), set.GetMacroPreprocessor(),
            set.GetSfrStatic(),         spin_position(set.GetMaxWarnings()),
            spin_position(set.GetMaxErrors()), set.GetChip(),
            defines_for_edit(set.GetDefines())};
}

void store_cc_general(const CcGeneralValues& values, CCompilerSettings& set)
{
    set.SetStrictAnsi(values.strict_ansi);
    set.SetGenerateAsmSource(values.generate_asm_source);
    set.SetIgnoreWarnings(values.ignore_warnings);
    set.SetMacroPreprocessor(values.macro_preprocessor);
    set.SetSfrStatic(values.sfr_static);
    set.SetSourceOptionsPriority(values.source_options_priority);
    // A list without a selection gives -1, which is not a chip; the set then keeps the one it had.
    if (values.chip >= 0)
        set.SetChip(values.chip);
    // The General page builds its spins with a lower limit of 0, so the conversion to unsigned
    // does not wrap. A caller filling the struct by other means must keep to that as well.
    set.SetMaxWarnings(std::uint32_t(values.max_warnings));
    set.SetMaxErrors(std::uint32_t(values.max_errors));
    set.SetGeneralOverride(values.local_override);
    set.SetDefines(defines_for_set(values.defines));
}

// Sets ten of the eleven members and works on values the caller has already filled, so that the
// definitions survive. The limits of 100 warnings and 25 errors lie within the spins' ranges of 0
// to 250 and 0 to 100.
void default_cc_general(CcGeneralValues& values)
{
    values.strict_ansi = 0;
    values.generate_asm_source = 0;
    values.ignore_warnings = 0;
    values.source_options_priority = 0;
    values.macro_preprocessor = 1;
    values.sfr_static = 1;
    values.max_warnings = 100;
    values.max_errors = 25;
    values.chip = 0;
    values.local_override = 0;
}

// The override shown in this category is the model override; the other three categories each have
// one of their own.
CcCodeGenValues load_cc_code_gen(const CCompilerSettings& set)
{
    return {set.GetModelOverride(),  set.GetCharUnsigned(),  set.GetEnumsInt(),
            set.GetConstInCode(),    set.GetConstNumberInt(), set.GetViaAssembler(),
            set.GetAnsiPromotion(),  set.GetCodeModel(),      set.GetDataModel()};
}

void store_cc_code_gen(const CcCodeGenValues& values, CCompilerSettings& set)
{
    set.SetAnsiPromotion(values.ansi_promotion);
    set.SetCharUnsigned(values.char_unsigned);
    set.SetConstNumberInt(values.const_number_int);
    set.SetConstInCode(values.const_in_code);
    set.SetEnumsInt(values.enums_int);
    set.SetViaAssembler(values.via_assembler);
    // Each model is tested separately: with code_model -1 and data_model 2, the code model stays
    // as stored and the data model becomes 2.
    if (values.code_model >= 0)
        set.SetCodeModel(values.code_model);
    if (values.data_model >= 0)
        set.SetDataModel(values.data_model);
    set.SetModelOverride(values.local_override);
}

void default_cc_code_gen(CcCodeGenValues& values)
{
    // By position this gives ansi_promotion 1, code_model 1 and data_model 2, and clears the rest.
    // A member added in the middle of the struct would shift these values.
    values = {0, 0, 0, 0, 0, 0, 1, 1, 2};
}

// Turns the two lengths into decimal text, because the edits may hold input that is not a valid
// number until it is stored.
CcAdvCodeGenValues load_cc_adv_code_gen(const CCompilerSettings& set)
{
    return {set.GetCodeGenOverride(),     set.GetUnderscores(),
            set.GetInterruptCode(),       set.GetStartupCode(),
            set.GetModuleTextSegs(),      set.GetFuncTextSegs(),
            set.GetOverlapCodeData(),     set.GetStrPointersInCode(),
            set.GetStrArgsInCode(),       set.GetWordAccessSfr(),
            set.GetRegisters(),           std::to_string(set.GetHeapLength()),
            std::to_string(set.GetStackLength())};
}

void store_cc_adv_code_gen(const CcAdvCodeGenValues& values, CCompilerSettings& set,
                           UserPrompt& prompt)
{
    // Both lengths are checked before anything is stored, so a rejected one costs nothing but
    // itself.
    const std::optional<std::uint32_t> heap =
        checked_length(values.heap_length, kHeapLengthMax, prompt);
    // Checked even when the heap length has failed, so two bad entries give two messages in one
    // go.
    const std::optional<std::uint32_t> stack =
        checked_length(values.stack_length, kStackLengthMax, prompt);
    set.SetStrArgsInCode(values.str_args_in_code);
    set.SetInterruptCode(values.interrupt_code);
    set.SetOverlapCodeData(values.overlap_code_data);
    set.SetStartupCode(values.startup_code);
    set.SetStrPointersInCode(values.str_pointers_in_code);
    set.SetFuncTextSegs(values.func_text_segs);
    set.SetModuleTextSegs(values.module_text_segs);
    set.SetUnderscores(values.underscores);
    set.SetWordAccessSfr(values.word_access_sfr);
    if (values.registers >= 0)
        set.SetRegisters(values.registers);
    // With a heap length of 16777216, one above the maximum, and a stack length of 256, the heap
    // keeps its old value while the stack becomes 256.
    if (heap)
        set.SetHeapLength(*heap);
    if (stack)
        set.SetStackLength(*stack);
    set.SetCodeGenOverride(values.local_override);
}

void default_cc_adv_code_gen(CcAdvCodeGenValues& values)
{
    // The three ones are underscores, interrupt_code and startup_code. The lengths are given as
    // text, like the edits hold them, and pass the range check when stored.
    values = {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, "0", "256"};
}

CcOptimizationValues load_cc_optimization(const CCompilerSettings& set)
{
    return {set.GetOptOverride(),       set.GetBasicOpt(),    set.GetNopElimination(),
            set.GetInstrShortening(),   set.GetDeadCodeElim(), set.GetPeephole()};
}

// Writes the four dependent switches whatever basic_opt is: with basic_opt 0 and peephole 1, both
// go into the set as they are.
void store_cc_optimization(const CcOptimizationValues& values, CCompilerSettings& set)
{
    set.SetBasicOpt(values.basic_opt);
    set.SetDeadCodeElim(values.dead_code_elim);
    set.SetInstrShortening(values.instr_shortening);
    set.SetNopElimination(values.nop_elimination);
    set.SetPeephole(values.peephole);
    set.SetOptOverride(values.local_override);
}

void default_cc_optimization(CcOptimizationValues& values)
{
    // Only basic_opt is on; the override is cleared along with the four others.
    values = {0, 1, 0, 0, 0, 0};
}
