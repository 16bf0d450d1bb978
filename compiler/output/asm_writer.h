// The text primitives with which the compiler writes XA assembly for the assembler: data and
// reservation lines, constants in their formats, segment lines, fixed addresses, external
// declarations, labels, the "@" lines the assembler reads in C mode, inline-assembly frames
// and C source comments. Each prints to the run's current text and never fails; an unknown
// kind or space prints a placeholder ("UNDEF!", "?ERROR") that the assembler rejects.
#pragma once

#include <string>
#include <string_view>

#include "model/records.h"

struct CompileRun;

// Segment kinds for re-opening a segment.
namespace segment_kind {
inline constexpr int kConstants = 1;
inline constexpr int kFunctionCode = 2;
inline constexpr int kInitializers = 3;
inline constexpr int kXdata = 4;
inline constexpr int kBits = 5;
inline constexpr int kBitAddressable = 6;
inline constexpr int kDirectData = 7;
inline constexpr int kUninitialized = 8;
inline constexpr int kData = 9;
}  // namespace segment_kind

// Basic lines.
void asm_newline(CompileRun& run);
void asm_comma(CompileRun& run);
void asm_end(CompileRun& run);
void asm_ends(CompileRun& run);
// To the code text, whatever is current: the text and a newline (a null text: the newline).
void asm_code_line(CompileRun& run, const char* text);
void asm_code_text(CompileRun& run, const char* text);

// Data.
void asm_db_text(CompileRun& run, const char* text);
void asm_dw_offset(CompileRun& run, const char* name);
void asm_dw_offset_seg(CompileRun& run, const char* name);
void asm_dw_sum(CompileRun& run, long value, const char* name);
// A DB line for the unit word "byte", else a DW line; the value follows unless the letter is ' '.
void asm_data_item(CompileRun& run, std::string_view unit, long value, char letter);
void asm_reserve(CompileRun& run, char letter, const char* directive, long count);
void asm_storage(CompileRun& run, const char* name, const char* directive, long count,
                 char letter, bool with_prefix);
// The value in the letter's format; hexadecimal forms by digit count, optionally led by "0".
std::string constant_text(long value, char letter, int digits, bool leading_zero);
void asm_constant(CompileRun& run, long value, char letter, int digits, bool leading_zero);

// Segments and fixed addresses.
const char* segment_name(const CompileRun& run, int kind);
void asm_segment_switch(CompileRun& run, int kind);
void asm_absolute_segment(CompileRun& run, const char* name, int space, const AbsAddress* address,
                          long size);
// A symbol at a fixed address: a C name (with the run's name prefix) or, through
// asm_at_address_name, a name written as it is (the processor's own).
void asm_at_address_symbol(CompileRun& run, int space, const char* name, const AbsAddress* address);
void asm_at_address_name(CompileRun& run, int space, const std::string& name, const AbsAddress* address);
void asm_address(CompileRun& run, const AbsAddress* address, int space);
void asm_file_header(CompileRun& run, const std::string& source_file);

// Symbols and labels.
void asm_extrn(CompileRun& run, int space, const char* name);
// With an owner, "owner?name:" (a function's static local); else the prefix and the name.
void asm_label_def(CompileRun& run, const char* owner, const char* name);
void asm_plain_label(CompileRun& run, const char* name);
std::string label_name(int kind, int number);
void asm_set_equate(CompileRun& run, const char* name, const char* symbol, long value);

// "@" lines; none is written when the output goes through the assembler as plain source.
void asm_file_start(CompileRun& run, const char* name);
void asm_file_finish(CompileRun& run, const char* name);
void asm_debug_block(CompileRun& run, unsigned number);
void asm_block_start(CompileRun& run, const char* name);
void asm_block_finish(CompileRun& run, const char* name);
void asm_line_marker(CompileRun& run, long line);

// Inline assembly and source comments.
void asm_inline_start(CompileRun& run);
void asm_inline_end(CompileRun& run);
void asm_inline_line(CompileRun& run, std::string_view line);
void asm_source_lines(CompileRun& run, std::string_view text, long line);
