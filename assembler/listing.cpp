// The listing text.
#include "listing.h"

#include <cstdio>

#include "messages.h"
#include "run.h"
#include "symbols.h"

namespace {

// Builds the listing from pieces that other parts of the assembler hand over during a line, and
// writes it to the listing stream. Source text gathers in the line buffer and the first
// instruction's address and bytes in the code prefix; write_listing_line joins and empties both.
// Data directives go another way: their text and items are collected first, then list_data_items
// prints them together. Finished lines pass through put_line, which expands tabs and turns pages,
// while the symbol table counts its own lines on the same counter.
constexpr std::size_t kExpandedLimit = 711;
constexpr std::size_t kDataTextLimit = 456;
constexpr std::size_t kSymbolLineWidth = 90;

// The result is cut at 127 characters, so patterns must stay short; long text is joined as strings
// instead.
std::string format(const char* pattern, auto... args)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

// Needs an open stream: callers test for one before they get here. A short write is reported as
// message 201.
void write_raw(AsmRun& run, std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), run.listing.stream) != text.size())
        report_asm_message(run, 201, "To List File");
}

// One line of the listing, counted for paging.
void put_line(AsmRun& run, std::string_view text)
{
    write_raw(run, expand_tabs(text));
    write_raw(run, "\n");
    Listing& l = run.listing;
    // The header comes after the line that passes the limit, and the count restarts at 2. With a
    // page length of 60 and the counters just reset, the first page takes 60 lines and later ones
    // 59.
    if (run.options.page_break && ++l.list_line_count > run.options.page_length) {
        list_page_header(run, l.list_page);
        ++l.list_page;
        l.list_line_count = 2;
    }
}

std::string blank_prefix(long line)
{
    // The 25 blanks stand for address, bytes and fixup mark (8 + 2 + 12 + 3), which keeps line
    // numbers in the same column with and without code.
    return std::string(25, ' ') + format("%6ld", line) + std::string(5, ' ');
}

std::string hex_bytes(std::span<const uint8_t> bytes)
{
    std::string text;
    for (uint8_t b : bytes)
        text += format("%02X", b);
    return text;
}

}  // namespace

bool listing_active(const AsmRun& run)
{
    return run.listing.stream != nullptr && run.options.listing_output;
}

void reset_listing_counters(AsmRun& run)
{
    // The title already carries page 1, so the next header is page 2. Symbol table pages are
    // numbered separately from 1.
    run.listing.list_page = 2;
    run.listing.list_line_count = 1;
    run.listing.symbol_page = 1;
}

void write_listing_title(AsmRun& run)
{
    // Tests only the stream, not the listing option, so the title appears even while output is
    // switched off.
    if (!run.listing.stream)
        return;
    std::string title = " Quissel  Relocatable Assembler  -  " + run.list_title + "  -  " + run.list_date;
    write_raw(run, title + (run.options.page_break ? " Page 1\n" : "\n"));
}

void list_page_header(AsmRun& run, int page)
{
    if (!listing_active(run) || !run.options.page_break)
        return;
    write_raw(run, " Quissel  Relocatable Assembler  -  " + run.list_title + "  -  " + run.list_date +
                       "  Page " + std::to_string(page) + "\n\n");
}

void append_listing_text(AsmRun& run, std::string_view text)
{
    Listing& l = run.listing;
    if (l.paused || !listing_active(run))
        return;
    constexpr std::size_t prefix_columns = kCodePrefixWidth + 1;
    // When the new text would reach the limit, the text gathered so far is written without a
    // prefix and the buffer starts again.
    if (l.line.size() + text.size() + prefix_columns >= kListingLineLimit) {
        write_listing_line(run, run.line_number, true);
        l.line.clear();
    }
    // A single piece can be too long even for an empty line; it is cut to stay just below the
    // limit.
    if (text.size() + prefix_columns >= kListingLineLimit)
        text = text.substr(0, kListingLineLimit - prefix_columns - 1);
    l.line += text;
}

void format_code_prefix(AsmRun& run, uint32_t address, std::span<const uint8_t> bytes, bool fixup)
{
    Listing& l = run.listing;
    // A finished prefix is longer than 10 characters, so its length shows that one is already
    // present.
    if (l.code_prefix.size() > 10)
        return;  // a later instruction of the same line keeps the first one's prefix
    bool bits = run.current_space == MEM_BIT;
    // Bit addresses are shown as byte and bit: 13 becomes 00000001.5. Both forms take ten columns,
    // so the bytes line up.
    std::string prefix = format("%08X", bits ? address / 8 : address);
    prefix += bits ? format(".%u", address % 8) : "  ";
    // At most six bytes are shown, and shorter code is padded to the same 12 columns.
    std::string code = hex_bytes(bytes.subspan(0, std::min<std::size_t>(bytes.size(), 6)));
    code.resize(12, ' ');
    prefix += code;
    prefix += fixup ? " F " : "   ";
    prefix += format("%6ld", run.line_number) + std::string(5, ' ');
    l.code_prefix = prefix;
}

void write_listing_line(AsmRun& run, long line, bool continuation)
{
    Listing& l = run.listing;
    if (!listing_active(run)) {
        // The buffers are emptied even when nothing is written, or this text would turn up in
        // front of the next listed line.
        l.line.clear();
        l.code_prefix.clear();
        return;
    }
    if (l.code_prefix.empty())
        l.code_prefix = blank_prefix(line);
    std::string out = continuation ? std::string() : l.code_prefix;
    // Must be emptied for each line, since format_code_prefix refuses to replace a finished
    // prefix.
    l.code_prefix.clear();
    out += l.line;
    l.line.clear();
    put_line(run, out);
}

void write_listing_text(AsmRun& run, std::string_view text)
{
    if (listing_active(run))
        write_raw(run, text);
}

void write_listing_message(AsmRun& run, std::string_view full_line)
{
    if (listing_active(run))
        put_line(run, full_line);
}

std::string expand_tabs(std::string_view in)
{
    std::string out;
    // The input is cut before expansion. A tab becomes eight blanks wherever it stands, not a move
    // to the next tab stop, so 100 tabs give 800 characters and meet the second limit below.
    for (char c : in.substr(0, kDataTextLimit)) {
        if (c == '\t')
            out += "        ";
        else
            out += c;
    }
    if (out.size() > kExpandedLimit)
        out.resize(kExpandedLimit);
    return out;
}

void collect_line_text(AsmRun& run, bool reset)
{
    Listing& l = run.listing;
    if (reset) {
        l.data_text.clear();
        l.data_text_full = false;
    }
    // Once a piece does not fit, all later ones are dropped until a reset, even short ones, so the
    // text ends at a piece boundary without a gap in the middle.
    if (!l.data_text_full && l.data_text.size() + l.line.size() < kDataTextLimit)
        l.data_text += l.line;
    else
        l.data_text_full = true;
    l.line.clear();
}

void add_data_item(AsmRun& run, uint32_t address, std::span<const uint8_t> bytes)
{
    DataItem item;
    item.address = address;
    // Keeps its own copy of at most the first eight bytes; the rest of a longer item is not
    // listed.
    item.bytes.assign(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 8));
    run.listing.data_items.push_back(std::move(item));
}

void list_data_items(AsmRun& run, int directive)
{
    Listing& l = run.listing;
    // Takes the items out at once, so that every return below leaves the list empty for the next
    // directive.
    std::vector<DataItem> items = std::exchange(l.data_items, {});
    if (items.empty()) {
        report_asm_message(run, 300, "");
        return;
    }
    // Digits and blanks add up to 17 columns (2 + 15, 4 + 13, 8 + 9), which puts the source text
    // at column 36, as on instruction lines.
    std::size_t blanks;
    switch (directive) {
    case 401: blanks = 15; break;             // DB: 2 digits
    case 402: case 404: blanks = 13; break;   // DW, DBW: 4 digits
    case 403: blanks = 9; break;              // DDW: 8 digits
    default:
        report_asm_message(run, 300, "");
        return;
    }
    if (!listing_active(run)) {
        l.line.clear();
        return;
    }
    const DataItem& first = items.front();
    std::string text = format("%08X", first.address) + "  " + hex_bytes(first.bytes) + std::string(blanks, ' ') +
                       format("%4ld", run.line_number) + std::string(5, ' ') + l.data_text + l.line;
    l.line.clear();
    put_line(run, text);
    // Only the first item carries the line number and source text; the others follow with address
    // and bytes alone.
    for (std::size_t i = 1; i < items.size(); ++i)
        put_line(run, format("%08X", items[i].address) + "  " + hex_bytes(items[i].bytes));
}

namespace {

char space_letter(AsmRun& run, const AsmSymbol& s)
{
    static const char letters[] = "CDXBS";
    if (s.space >= 0 && s.space <= 4)
        return letters[s.space];
    report_asm_message(run, 300, s.name);
    return ' ';
}

void place(std::string& field, std::size_t column, std::string_view text)
{
    // Text that runs past the end of the field is cut, so the line keeps its fixed width.
    for (std::size_t i = 0; i < text.size() && column + i < field.size(); ++i)
        field[column + i] = text[i];
}

std::string symbol_line(AsmRun& run, const AsmSymbol& s)
{
    std::string field(kSymbolLineWidth, ' ');
    // Seventeen characters leave column 17 blank before the space letter.
    place(field, 0, std::string_view(s.name).substr(0, 17));
    bool label = s.kind == SYM_CODE_LABEL || s.kind == SYM_DATA_LABEL;
    bool number = s.kind == SYM_EQU_NUMBER || s.kind == SYM_SET_NUMBER;
    // A range test, so the address kinds must stay next to each other in the enum.
    bool address = s.kind >= SYM_CODE_ADDRESS && s.kind <= SYM_XDATA_ADDRESS;
    if (label)
        field[18] = space_letter(run, s);
    if (number)
        place(field, 21, "NUMB");
    else if (s.kind == SYM_EQU_REGISTER || s.kind == SYM_SET_REGISTER)
        place(field, 21, " REG");
    else if (label)
        place(field, 21, "ADDR");
    if (number || label)
        field[58] = s.segment_id > 0 ? 'R' : 'A';
    // Numbers and addresses print listed_value, labels print value; register symbols leave the
    // column blank.
    if (number || address)
        place(field, 33, std::to_string(s.listed_value));
    else if (label)
        place(field, 33, std::to_string(s.value));
    if (s.scope == SCOPE_PUBLIC)
        place(field, 61, "PUB");
    else if (s.scope == SCOPE_EXTERNAL)
        place(field, 61, "EXT");
    if (run.options.line_number_column)
        place(field, 81, std::to_string(s.def_line));
    return field;
}

}  // namespace

void list_symbol_table(AsmRun& run)
{
    if (!listing_active(run))
        return;
    std::string header = "\n\n\n      NAME           TYPE               VALUE            ATTRIBUTES";
    if (run.options.line_number_column)
        header += "    LINE_NUMBER";
    write_raw(run, header + "\n");
    Listing& l = run.listing;
    run.symbols.for_each_newest_first([&](const AsmSymbol& s) {
        write_raw(run, symbol_line(run, s) + "\n");
        // These lines bypass put_line and must be counted here. The count carries on from the
        // source lines, so the first page turn may come early; after it the count restarts at 0.
        if (run.options.page_break && ++l.list_line_count > run.options.page_length) {
            l.list_line_count = 0;
            list_page_header(run, l.symbol_page);
            ++l.symbol_page;
        }
    });
}
