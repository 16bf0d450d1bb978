// The map file: the listing of one link, written while the link runs. Every line goes through
// one paginating writer that cuts lines at the page width (the rest follows on a line of its
// own after a "-") and starts a new page with a header every page length lines. The sections
// come in the order of the link: head and input files after pass 4, groups and memory maps
// from the layouts location leaves, the cross reference after them, the symbol table in
// pass 5 and the messages at the end.
//
// The file is written with CR LF line ends. A page width of 0 means no cutting and a page
// length of 0 no paging. It is written through an `OutputTarget` and takes its name when the
// messages section ends it, after a fatal stop too, so a stopped link's map tells why.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "read/modules.h"
#include "write/output_target.h"

struct LinkRun;

class MapFile {
public:
    MapFile() = default;
    MapFile(const MapFile&) = delete;
    MapFile& operator=(const MapFile&) = delete;
    ~MapFile() { flush(); }

    // After pass 4, when the map is on: opens the file and writes the head and the input
    // files. Only a started map takes the cross reference and the symbol table.
    void start(LinkRun& run);
    bool started() const { return started_; }
    bool has_file() const { return static_cast<bool>(file_); }

    // The paginating writer: one counted line per piece of `text`; nothing without a file.
    void print(std::string_view text);
    // Straight to the file, neither cut nor counted.
    void print_raw(std::string_view text);

    // The symbol table lines of one debug-items record of `module`.
    void symbol_items(std::span<const uint8_t> body, const LinkModule& module);

    // At the end of the run, normal or stopped: the messages section, the closing and putting
    // the map in place. A failing close is error 3 and stops the run, with no map of the name
    // left; the map is closed only once all the same.
    void finish(LinkRun& run);

private:
    void write(std::string_view text);
    void flush();
    void page_header();

    OutputTarget file_;
    // The bytes not yet written, with CR LF line ends; they go out in large blocks, since a
    // large map has hundreds of thousands of lines.
    std::string out_;
    std::string item_;  // the symbol table line being put together
    bool started_ = false;
    bool finished_ = false;
    unsigned width_ = 0;
    unsigned length_ = 0;
    long line_count_ = 0;
    int page_ = 1;
    bool symbol_heading_pending_ = true;
    const LinkModule* last_module_ = nullptr;
};

// The byte that holds a bit address, and its text for the symbol table.
uint32_t map_bit_to_byte(uint32_t bits);
std::string map_bit_text(uint32_t bits);

// After location, with the cross-reference flag: every public with the modules it serves.
void write_cross_reference(LinkRun& run);
