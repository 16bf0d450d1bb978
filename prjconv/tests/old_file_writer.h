// Test support: project files of the previous format, written group by group from values a
// test sets. Every field has a distinct default, so one file shows where each value lands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct CompilerGroups {   // C1 to C6
    std::uint32_t general_flags = 0x2A;   // flags 0, 2, 4
    std::uint32_t max_errors = 0x10019;
    std::uint32_t max_warnings = 0x20007;
    std::uint32_t chip = 4;
    std::string defines = "DEBUG=1";
    std::uint32_t general_override = 1;
    std::uint32_t model_flags = 0x54;     // flags 1, 3, 5
    std::uint32_t code_model = 3;
    std::uint32_t data_model = 0;
    std::uint32_t model_override = 0;
    std::uint32_t codegen_flags = 0x2002; // flags 0 (ignored) and 12
    std::uint32_t heap_length = 0x11234;
    std::uint32_t stack_length = 0x20100;
    std::uint8_t registers = 12;
    std::uint32_t codegen_override = 1;
    std::uint32_t opt_flags = 0x0C;       // flags 1, 2
    std::uint32_t opt_override = 0;
    std::uint32_t object_flags = 0x12;    // flags 0, 3
    std::string object_file;
    std::uint32_t object_override = 1;
    std::array<std::string, 15> names = {"mod", "text", "code", "data", "ddata", "bdata",
                                         "xdata", "bit", "bss", "n10", "n11", "n12", "n13",
                                         "farcode", "fardata"};
    std::uint32_t names_override = 0;
};

struct AssemblerGroups {  // A1 to A5
    std::uint32_t general_flags = 0x0A;   // flags 0, 2
    std::uint32_t code_model = 5;
    std::uint32_t data_model = 4;
    std::uint32_t chip = 2;
    std::string defines = "ASM=2";
    std::uint32_t general_override = 0;
    std::uint32_t advanced_flags = 0x14;  // flags 1, 3
    std::uint8_t registers = 16;
    std::uint32_t advanced_override = 1;
    std::uint32_t listing_flags = 0x2A;   // flags 0, 2, 4
    std::string title = "Listing";
    std::uint8_t page_width = 99;
    std::uint32_t page_length = 0x10042;
    std::uint32_t listing_override = 1;
    std::uint32_t object_flags = 0x04;    // flag 1
    std::string object_file = "asmobj";
    std::uint32_t object_override = 0;
    std::array<std::string, 15> names = {"amod", "atext", "acode", "adata", "addata", "abdata",
                                         "axdata", "abit", "abss", "", "", "", "",
                                         "afarcode", "afardata"};
    std::uint32_t names_override = 1;
};

struct LinkerGroups {     // L1 to L4
    std::uint32_t general_flags = 0x12;   // flags 0, 3
    std::array<std::uint32_t, 4> maxima = {0x1FFFF, 0x2FFFF, 0x3FFFF, 0x4FF};
    std::string code_ranges = "000000h - 00FFFFh\n010000h - 01FFFFh";
    std::string data_ranges = "0x100-0x1FF";
    std::array<std::string, 4> segments = {"?CODE(1000h),MYSEG(2000h.2FFFh),OTHER", "DSEG", "",
                                           "LSEG(100h)"};
    std::string attributes;
    std::uint32_t abs_flags = 0x16;       // flags 0, 1, 3
    std::uint32_t format = 2;
    std::string abs_name = "out.abs";
    std::uint32_t map_flags = 0x42;       // flags 0, 5
    std::uint8_t page_width = 120;
    std::uint32_t page_length = 0x10030;
};

struct FileRecord {
    std::string text = "!0 main.c";
    CompilerGroups compiler;
    AssemblerGroups assembler;
};

struct OldProject {
    std::vector<FileRecord> files = {FileRecord{}};
    CompilerGroups compiler;
    LinkerGroups linker;
    AssemblerGroups assembler;
    std::uint32_t librarian_flags = 0x0A; // flags 0, 2
    std::uint32_t make_flags = 0x02;      // flag 0
    std::uint32_t break_on = 3;
    std::uint32_t after_compile = 2;
    std::array<std::string, 4> dirs = {"/inc", "/lib", "out", "src"};
};

// The whole file: signature, checksum, header, count, records, project settings.
std::vector<std::uint8_t> build_old_file(const OldProject& project);

// The file's body from offset 5 on given a signature and checksum in front: the checksum is
// the byte sum minus one, or the plain sum when `plain_sum` is set.
std::vector<std::uint8_t> with_head(const std::vector<std::uint8_t>& body, bool plain_sum = false);
