/*
 * Runs the compiler categories' load, store and default functions on plain values structs, without
 * a window or sheet. A test loads a struct from a CCompilerSettings, overwrites members as typing
 * would, and stores it back. Lengths travel as text and are checked only when stored, each on its
 * own, with complaints going to a RecordingPrompt; the default functions touch the struct alone.
 */
#include "compiler_values.h"

#include <gtest/gtest.h>

#include "changed_fields.h"
#include "recording_prompt.h"

TEST(CompilerValues, HeapAndStackAreStoredUpToTheirLimitsAndReportedBeyond)
{
    // The limits themselves are accepted and one more is refused. An empty text is refused rather
    // than read as 0, and 99999999999 is more than 32 bits hold (4294967295), so it must be caught
    // instead of wrapping.
    const struct {
        const char* heap;
        const char* stack;
        std::uint32_t stored_heap;
        std::uint32_t stored_stack;
        std::vector<std::string> messages;
    } kCases[] = {
        {"16777215", "65535", 16777215, 65535, {}},
        {"16777216", "65535", 7, 65535, {"Please enter an integer between 0 and 16777215."}},
        {"16777215", "65536", 16777215, 9, {"Please enter an integer between 0 and 65535."}},
        {"", "99999999999", 7, 9,
         {"Please enter an integer between 0 and 16777215.",
          "Please enter an integer between 0 and 65535."}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.heap) + " / " + c.stack);
        CCompilerSettings set;
        // 7 and 9 are neither defaults (0 and 256) nor limits, so finding them afterwards proves
        // that a refused length left its field alone.
        set.SetHeapLength(7);
        set.SetStackLength(9);
        CcAdvCodeGenValues values = load_cc_adv_code_gen(set);
        values.heap_length = c.heap;
        values.stack_length = c.stack;
        RecordingPrompt prompt;
        store_cc_adv_code_gen(values, set, prompt);
        EXPECT_EQ(set.GetHeapLength(), c.stored_heap);
        EXPECT_EQ(set.GetStackLength(), c.stored_stack);
        // The sizes must agree before the loop indexes both vectors; on a mismatch ASSERT ends the
        // test, the remaining cases included.
        ASSERT_EQ(prompt.shown.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(prompt.shown[i].text, c.messages[i]);
            EXPECT_EQ(prompt.shown[i].icon, PromptIcon::Exclamation);
        }
    }
}

// A rejected length used to end the category's storing, so the values stored after it were
// lost; now only that length keeps its old value.
TEST(CompilerValues, ARejectedLengthKeepsEveryOtherValueOfTheCategory)
{
    const CCompilerSettings before;
    CCompilerSettings set = before;
    CcAdvCodeGenValues values = load_cc_adv_code_gen(set);
    values.heap_length = "16777216";
    // 512 is not the default 256, so StackLength shows as changed only if storing went on after
    // the refused heap length.
    values.stack_length = "512";
    values.registers = 1;
    values.word_access_sfr = 1;
    values.underscores = 0;
    values.local_override = 1;
    RecordingPrompt prompt;
    store_cc_adv_code_gen(values, set, prompt);
    EXPECT_EQ(changed_fields(before, set),
              (Names{"Registers", "WordAccessSfr", "StackLength", "Underscores",
                     "CodeGenOverride"}));
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST(CompilerValues, DefaultsOfEachCategory)
{
    CCompilerSettings set;
    set.SetDefines("K=1\r\n");
    CcGeneralValues general = load_cc_general(set);
    general.local_override = 1;
    general.max_warnings = 3;
    general.strict_ansi = 1;
    default_cc_general(general);
    EXPECT_EQ(general.max_warnings, 100);
    EXPECT_EQ(general.max_errors, 25);
    // Kept by the Default, and in the edit's LF form, while the set has CR LF.
    EXPECT_EQ(general.defines, "K=1\n");
    EXPECT_EQ(general.local_override, 0);
    EXPECT_EQ(general.strict_ansi, 0);
    EXPECT_EQ(general.macro_preprocessor, 1);
    EXPECT_EQ(general.sfr_static, 1);

    CcCodeGenValues code_gen{1, 1, 1, 1, 1, 1, 0, 0, 0};
    default_cc_code_gen(code_gen);
    EXPECT_EQ(code_gen.ansi_promotion, 1);
    // None of these members is negative, so a sum of 0 means each is 0.
    EXPECT_EQ(code_gen.char_unsigned + code_gen.enums_int + code_gen.const_in_code +
                  code_gen.const_number_int + code_gen.via_assembler + code_gen.local_override,
              0);
    EXPECT_EQ(code_gen.code_model, 1);
    EXPECT_EQ(code_gen.data_model, 2);

    CcAdvCodeGenValues advanced = load_cc_adv_code_gen(set);
    advanced.local_override = 1;
    default_cc_adv_code_gen(advanced);
    EXPECT_EQ(advanced.heap_length, "0");
    EXPECT_EQ(advanced.stack_length, "256");
    EXPECT_EQ(advanced.interrupt_code + advanced.startup_code + advanced.underscores, 3);
    EXPECT_EQ(advanced.registers, 0);
    EXPECT_EQ(advanced.local_override, 0);

    CcOptimizationValues optimization{1, 0, 1, 1, 1, 1};
    default_cc_optimization(optimization);
    EXPECT_EQ(optimization.basic_opt, 1);
    EXPECT_EQ(optimization.nop_elimination + optimization.instr_shortening +
                  optimization.dead_code_elim + optimization.peephole + optimization.local_override,
              0);
}

TEST(CompilerValues, GeneralStoresTheSpinsAndTheDefinesWithCrLf)
{
    CCompilerSettings set;
    CcGeneralValues general = load_cc_general(set);
    general.max_warnings = 250;
    general.max_errors = 0;
    // The last line has no end, and storing adds none: only the break between A and B becomes CR
    // LF.
    general.defines = "A\nB";
    store_cc_general(general, set);
    EXPECT_EQ(set.GetMaxWarnings(), 250u);
    EXPECT_EQ(set.GetMaxErrors(), 0u);
    EXPECT_EQ(set.GetDefines(), "A\r\nB");
}
