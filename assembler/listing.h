// The listing: a title, each source line of pass 2 with its address, code bytes and line
// number in front, the messages of the line right behind it, data directives item by item,
// page headers when paging is on, and the symbol table at the end. The scanner hands over the
// text of each line piece by piece, the encoders the bytes of each instruction, the grammar
// ends each line. Every operation does nothing while the listing is closed or switched off.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct AsmRun;

struct DataItem {
    uint32_t address = 0;
    std::vector<uint8_t> bytes;  // up to 8
};

struct Listing {
    std::FILE* stream = nullptr;
    std::string line;                // source text of the current line, at most 455 characters
    std::string code_prefix;         // the 36-column prefix; empty until code is given
    std::string data_text;           // source text of a data directive
    bool data_text_full = false;
    std::vector<DataItem> data_items;
    bool first_data_value = false;
    bool line_listing = true;        // off while a "#line" line is read
    bool paused = false;             // the scanner adds no text while set
    int list_page = 2;               // the title is page 1
    int list_line_count = 1;
    int symbol_page = 1;
};

constexpr std::size_t kListingLineLimit = 455;
constexpr std::size_t kCodePrefixWidth = 36;

// True while the listing is open and switched on.
bool listing_active(const AsmRun& run);

void reset_listing_counters(AsmRun& run);
void write_listing_title(AsmRun& run);
void list_page_header(AsmRun& run, int page);

void append_listing_text(AsmRun& run, std::string_view text);
// The prefix of the first instruction of a line: address, up to 6 code bytes, fixup mark.
void format_code_prefix(AsmRun& run, uint32_t address, std::span<const uint8_t> bytes, bool fixup);
void write_listing_line(AsmRun& run, long line, bool continuation);
// Writes a text as it stands (banners, alignment NOP lines).
void write_listing_text(AsmRun& run, std::string_view text);
// A message line behind its source line.
void write_listing_message(AsmRun& run, std::string_view full_line);

std::string expand_tabs(std::string_view in);

void collect_line_text(AsmRun& run, bool reset);
void add_data_item(AsmRun& run, uint32_t address, std::span<const uint8_t> bytes);
// Lists the collected items of a DB (401), DW (402), DDW (403) or DBW (404) directive.
void list_data_items(AsmRun& run, int directive);
void list_symbol_table(AsmRun& run);
