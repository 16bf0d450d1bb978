// The values of the compiler page's General, Code Generation, Advanced Code Generation and
// Optimization categories as their controls show them: loaded from a compiler option set,
// stored back into it, and set by each category's Default button. A radio group or list that
// shows no choice (-1) leaves its field as it was.
#pragma once

#include <string>

#include "compiler_settings.h"
#include "user_prompt.h"

struct CcGeneralValues {
    int local_override = 0;
    int strict_ansi = 0;
    int generate_asm_source = 0;
    int ignore_warnings = 0;
    int source_options_priority = 0;
    int macro_preprocessor = 0;
    int sfr_static = 0;
    int max_warnings = 0;   // the spins' positions
    int max_errors = 0;
    int chip = 0;
    std::string defines;    // with the edit's LF line ends
};

inline constexpr int kMaxWarningsLimit = 250;
inline constexpr int kMaxErrorsLimit = 100;

CcGeneralValues load_cc_general(const CCompilerSettings& set);
void store_cc_general(const CcGeneralValues& values, CCompilerSettings& set);
// The defaults; the macro definitions stay as typed.
void default_cc_general(CcGeneralValues& values);

struct CcCodeGenValues {
    int local_override = 0;
    int char_unsigned = 0;
    int enums_int = 0;
    int const_in_code = 0;
    int const_number_int = 0;
    int via_assembler = 0;
    int ansi_promotion = 0;
    int code_model = 0;
    int data_model = 0;
};

CcCodeGenValues load_cc_code_gen(const CCompilerSettings& set);
void store_cc_code_gen(const CcCodeGenValues& values, CCompilerSettings& set);
void default_cc_code_gen(CcCodeGenValues& values);

struct CcAdvCodeGenValues {
    int local_override = 0;
    int underscores = 0;
    int interrupt_code = 0;
    int startup_code = 0;
    int module_text_segs = 0;
    int func_text_segs = 0;
    int overlap_code_data = 0;
    int str_pointers_in_code = 0;
    int str_args_in_code = 0;
    int word_access_sfr = 0;
    int registers = 0;
    std::string heap_length;    // the edits' digits
    std::string stack_length;
};

inline constexpr std::uint32_t kHeapLengthMax = 0xFFFFFF;
inline constexpr std::uint32_t kStackLengthMax = 65535;

CcAdvCodeGenValues load_cc_adv_code_gen(const CCompilerSettings& set);
// Checks both lengths first, reporting each one out of range through `prompt`, then stores the
// category; a rejected length keeps its old value, everything else is stored.
void store_cc_adv_code_gen(const CcAdvCodeGenValues& values, CCompilerSettings& set,
                           UserPrompt& prompt);
void default_cc_adv_code_gen(CcAdvCodeGenValues& values);

struct CcOptimizationValues {
    int local_override = 0;
    int basic_opt = 0;
    int nop_elimination = 0;
    int instr_shortening = 0;
    int dead_code_elim = 0;
    int peephole = 0;
};

CcOptimizationValues load_cc_optimization(const CCompilerSettings& set);
void store_cc_optimization(const CcOptimizationValues& values, CCompilerSettings& set);
void default_cc_optimization(CcOptimizationValues& values);
