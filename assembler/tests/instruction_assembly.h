// Test support for instruction statements: assembles lines inside a code segment and reads
// back what the object module holds for them: the content bytes in address order, each fixup
// item with its fields, and the messages with their lines.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "records.h"

struct SeenFixup {
    uint8_t type = 0;
    int range_mode = 0;
    bool segment = false;        // the reference is a segment, else an external
    uint16_t reference = 0;
    int bias = 0;
    uint32_t field_offset = 0;   // the patched field's offset in its segment
    std::string steps;           // the operation list as the dumper writes it
};

// Messages as number and line.
using Seen = std::vector<std::pair<int, long>>;

struct Assembled {
    int result = 0;
    std::vector<uint8_t> code;                 // the content of the first code segment
    std::vector<SeenFixup> fixups;
    Seen messages;
    std::string listing;
    std::string dump;                          // the object dumper's text
};

using RecordAdjust = std::function<void(AsmFileSetStruct&)>;

// Assembles `source` as it stands (with a listing) and collects the result.
Assembled assemble_source(const std::string& source, const RecordAdjust& adjust = {});
// Assembles `lines` inside " CODESEG" ... " ENDS", the lines starting at line 2.
Assembled assemble_code(const std::string& lines, const RecordAdjust& adjust = {});

// The value of every label in the listing's symbol table (listingFlags bit 3), by name.
std::map<std::string, long> listed_label_values(const std::string& listing);
// The value of a label in the listing's symbol table, -1 when missing.
long listed_label_value(const std::string& listing, const std::string& upper_name);
// The size in the definition record of segment `id`, -1 when missing.
long defined_segment_size(const std::string& dump, int id);

// "8A 01" -> {0x8A, 0x01}.
std::vector<uint8_t> hex_bytes(const std::string& text);
std::string hex_text(const std::vector<uint8_t>& bytes);

// A line (or lines) of a code segment and the content bytes it assembles to, as hex_text
// writes them.
struct LineBytes {
    const char* line;
    const char* bytes;
};
// Each row assembles to its bytes without a message.
void expect_lines_assemble(std::span<const LineBytes> rows);

// A line of a code segment and the one message it gets.
struct LineMessage {
    const char* line;
    int message;
};
// Each row gets its message at its line, and no other.
void expect_line_messages(std::span<const LineMessage> rows);

// The operations that share the ALU patterns, with the nibble that codes each.
struct AluOperation {
    const char* name;
    unsigned code;
};
inline constexpr AluOperation kAluOperations[] = {
    {"ADD", 0}, {"ADDC", 1}, {"SUB", 2}, {"SUBB", 3}, {"CMP", 4},
    {"AND", 5}, {"OR", 6},   {"XOR", 7}, {"MOV", 8},
};
// Every ALU operation in every form, whose line has "%s" for the mnemonic and whose bytes
// have `marker` for the operation's nibble, assembles to its bytes without a message.
void expect_every_operation_in_forms(std::span<const LineBytes> forms, char marker);

// A line whose one relocatable operand, an external, becomes one fixup item.
struct FixupRow {
    const char* line;
    const char* bytes;
    int type;
    int range_mode;
    uint32_t field;  // the patched field's offset in the segment
    int bias = 0;
};
// Each row, behind the `externs` line, assembles to its bytes and one fixup of external 1.
void expect_external_fixups(const char* externs, std::span<const FixupRow> rows);

// Record flag words.
constexpr uint32_t kNopAlignFlag = 1u << 2;
constexpr uint32_t kOverlapFlag = 1u << 3;
constexpr uint32_t kWordSfrFlag = 1u << 4;
constexpr uint32_t kBranchExpandFlag = 1u << 6;
