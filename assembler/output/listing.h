// The listing: a title, each source line of pass 2 with its address, code bytes and line
// number in front, the messages of the line right behind it, data directives item by item,
// page headers when paging is on, and the symbol table at the end. The scanner hands over the
// text of each line piece by piece, the encoders the bytes of each instruction, the grammar
// ends each line. Every operation does nothing while the listing is closed or switched off.
//
// Paging counts the lines really written to the listing (source lines, continuation lines,
// data lines, message lines, alignment NOP lines, include banners) in `list_line_count`. The
// grammar's line numbering, which a "#line" line sets back, is the source line number and
// never moves the page fill, and pass 1, which writes nothing, counts nothing.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "checked_writer.h"

struct AsmRun;

struct DataItem {
    uint32_t address = 0;
    std::array<uint8_t, 8> stored{};  // up to 8 bytes
    std::size_t count = 0;
    std::span<const uint8_t> bytes() const { return {stored.data(), count}; }
};

struct Listing {
    std::FILE* stream = nullptr;
    CheckedWriter checked;           // every line goes out through it
    bool write_failed = false;       // reported once; later failures add nothing
    std::string line;                // source text of the current line, at most 455 characters
    std::string code_prefix;         // the 36-column prefix; empty until code is given
    std::string data_text;           // source text of a data directive not yet listed
    bool data_text_full = false;
    std::vector<DataItem> data_items;  // the items of the current data directive
    bool line_listing = true;        // off while a "#line" line is read
    int list_page = 2;               // the page number of the next source page; the title is page 1
    int list_line_count = 1;         // lines on the current page; the title is the first
    int symbol_page = 1;             // the page number of the next symbol-table page
};

constexpr std::size_t kListingLineLimit = 455;
constexpr std::size_t kCodePrefixWidth = 36;

// True while the listing is open and switched on.
bool listing_active(const AsmRun& run);

void reset_listing_counters(AsmRun& run);
// The first line, written when the listing opens after pass 1.
void write_listing_title(AsmRun& run);
// With paging: the header of a new page and an empty line.
void list_page_header(AsmRun& run, int page);

// A piece of the current source line. A line that would outgrow the listing's line is
// written so far as a continuation first; a piece longer than a whole line is cut.
void append_listing_text(AsmRun& run, std::string_view text);
// The prefix of the first instruction of a line: address, up to 6 code bytes, fixup mark.
// Later calls for the same line leave it as it is.
void format_code_prefix(AsmRun& run, uint32_t address, std::span<const uint8_t> bytes, bool fixup);
// Writes the collected line behind its prefix (a blank one with the line number when the line
// gave no code). A continuation is written without prefix, and the prefix waits for the rest
// of the line.
void write_listing_line(AsmRun& run, long line, bool continuation);
// True while the current line holds text or code that has not been written.
bool listing_line_pending(const AsmRun& run);
// Writes complete lines as they stand (include banners, alignment NOP lines); each counts
// toward the page fill.
void write_listing_text(AsmRun& run, std::string_view text);
// A message line behind its source line.
void write_listing_message(AsmRun& run, std::string_view full_line);

// Tabs as 8 blanks; at most 456 characters are read and 711 written.
std::string expand_tabs(std::string_view in);

// Moves the collected source text into the data directive's text. With `reset` a new data
// line starts: its text and its items begin empty.
void collect_line_text(AsmRun& run, bool reset);
void add_data_item(AsmRun& run, uint32_t address, std::span<const uint8_t> bytes);
// Lists the collected items of a DB (401), DW (402), DDW (403) or DBW (404) directive: the
// first beside the source text, each further one on a line of its own.
void list_data_items(AsmRun& run, int directive);

// The symbol table at the end of the run, newest symbol first.
void list_symbol_table(AsmRun& run);

// Checks at the end of the run that everything written reached the listing file; a failure
// not yet reported is message 201.
void check_listing_written(AsmRun& run);
