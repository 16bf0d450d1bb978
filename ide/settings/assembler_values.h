// The values of the assembler page's General, Advanced and Listing categories as their controls
// show them: loaded from an assembler option set, stored back into it, and set by each
// category's Default button. The Object and Names categories share their values with the
// compiler page. A radio group or list that shows no choice (-1) leaves its field as it was.
#pragma once

#include <string>

#include "assembler_settings.h"

struct AsmGeneralValues {
    int local_override = 0;
    int case_sensitive = 0;
    int nop_elimination = 0;
    int branch_expand = 0;
    int code_model = 0;
    int data_model = 0;
    int chip = 0;
    std::string defines;   // with the edit's LF line ends
};

AsmGeneralValues load_asm_general(const CAssemblerSettings& set);
void store_asm_general(const AsmGeneralValues& values, CAssemblerSettings& set);
// The defaults; the macro definitions stay as typed.
void default_asm_general(AsmGeneralValues& values);

struct AsmAdvancedValues {
    int local_override = 0;
    int word_access_sfr = 0;
    int overlap_code_data = 0;
    int source_options_priority = 0;
    int macro_preprocessor = 0;
    int registers = 0;
};

AsmAdvancedValues load_asm_advanced(const CAssemblerSettings& set);
void store_asm_advanced(const AsmAdvancedValues& values, CAssemblerSettings& set);
// The set's own defaults: the macro preprocessor on, the rest off, 8 registers.
void default_asm_advanced(AsmAdvancedValues& values);

struct AsmListingValues {
    int local_override = 0;
    int generate_listing = 0;
    int list_date = 0;
    int list_symbols = 0;
    int list_xref = 0;
    int page_break = 0;
    std::string title;
    int page_length = 0;   // the spin's position
    int page_width = 0;
};

inline constexpr int kPageLengthMin = 10;
inline constexpr int kPageLengthMax = 100;
inline constexpr int kPageWidthMin = 60;
inline constexpr int kPageWidthMax = 100;

AsmListingValues load_asm_listing(const CAssemblerSettings& set);
void store_asm_listing(const AsmListingValues& values, CAssemblerSettings& set);
// A listing with date, symbols and page breaks, 60 lines of 80 columns, the stored title back.
void default_asm_listing(AsmListingValues& values, const CAssemblerSettings& set);
