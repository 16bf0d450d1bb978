// The listing's source lines: title and page headers, the page fill, the collected text of
// each line with its code prefix, and the lines written as they stand (messages, banners).
#include "output/listing.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "output/listing_output.h"
#include "messages.h"
#include "run.h"

namespace {

constexpr std::size_t kTabsInputLimit = 456;
constexpr std::size_t kTabsOutputLimit = 711;
constexpr std::size_t kMaxPrefixBytes = 6;
constexpr std::size_t kCodeColumns = 12;

std::string title_text(const AsmRun& run)
{
    return " Quissel  Relocatable Assembler  -  " + run.list_title + "  -  " + run.list_date;
}

// Line number in columns 25-30 and five blanks: the end of every prefix.
std::string line_number_columns(long line)
{
    char number[32];
    std::snprintf(number, sizeof number, "%6ld", line);
    return number + std::string(5, ' ');
}

std::string blank_prefix(long line)
{
    return std::string(25, ' ') + line_number_columns(line);
}

}  // namespace

void write_listing_raw(AsmRun& run, std::string_view text)
{
    Listing& l = run.listing;
    if (l.checked.write(l.stream, text) || l.write_failed)
        return;
    l.write_failed = true;
    report_write_failure(run, run.options.list_file, l.checked.failure());
}

void write_counted_line(AsmRun& run, std::string_view text)
{
    write_listing_raw(run, text);
    write_listing_raw(run, "\n");
    Listing& l = run.listing;
    if (run.options.page_break && ++l.list_line_count > run.options.page_length) {
        list_page_header(run, l.list_page);
        ++l.list_page;
        l.list_line_count = 2;  // the header and its empty line
    }
}

std::string hex_address(uint32_t address)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(address));
    return digits;
}

std::string hex_bytes(std::span<const uint8_t> bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0F];
    }
    return text;
}

bool listing_active(const AsmRun& run)
{
    return run.listing.stream != nullptr && run.options.listing_output;
}

void reset_listing_counters(AsmRun& run)
{
    run.listing.list_page = 2;
    run.listing.list_line_count = 1;
    run.listing.symbol_page = 1;
}

void write_listing_title(AsmRun& run)
{
    if (!run.listing.stream)
        return;
    write_listing_raw(run, title_text(run) + (run.options.page_break ? " Page 1\n" : "\n"));
}

void list_page_header(AsmRun& run, int page)
{
    if (!listing_active(run) || !run.options.page_break)
        return;
    write_listing_raw(run, title_text(run) + "  Page " + std::to_string(page) + "\n\n");
}

void append_listing_text(AsmRun& run, std::string_view text)
{
    Listing& l = run.listing;
    if (!listing_active(run))
        return;
    constexpr std::size_t prefix_columns = kCodePrefixWidth + 1;
    if (l.line.size() + text.size() + prefix_columns >= kListingLineLimit)
        write_listing_line(run, run.line_number, true);
    if (text.size() + prefix_columns >= kListingLineLimit)
        text = text.substr(0, kListingLineLimit - prefix_columns - 1);
    l.line += text;
}

void format_code_prefix(AsmRun& run, uint32_t address, std::span<const uint8_t> bytes, bool fixup)
{
    Listing& l = run.listing;
    if (!listing_active(run) || l.code_prefix.size() > 10)
        return;  // a later instruction of the same line keeps the first one's prefix
    // In a bit-addressable segment the location counts bits: byte address, ".", bit number.
    bool bits = run.current_space == MEM_BIT;
    std::string prefix = hex_address(bits ? address / 8 : address);
    prefix += bits ? "." + std::to_string(address % 8) : "  ";
    std::string code = hex_bytes(bytes.first(std::min(bytes.size(), kMaxPrefixBytes)));
    code.resize(kCodeColumns, ' ');
    prefix += code;
    prefix += fixup ? " F " : "   ";
    prefix += line_number_columns(run.line_number);
    l.code_prefix = prefix;
}

void write_listing_line(AsmRun& run, long line, bool continuation)
{
    Listing& l = run.listing;
    if (!listing_active(run)) {
        l.line.clear();
        l.code_prefix.clear();
        return;
    }
    if (continuation) {
        // The prefix, with the code of an instruction already encoded, stays for the last
        // part of the line, so no code bytes are lost to a long line.
        write_counted_line(run, expand_tabs(l.line));
        l.line.clear();
        return;
    }
    std::string prefix = l.code_prefix.empty() ? blank_prefix(line) : std::move(l.code_prefix);
    l.code_prefix.clear();
    // A data line broken off by an error ends here: its text collected so far comes back in
    // front of the rest, and its items are not listed.
    std::string text = std::exchange(l.data_text, {}) + l.line;
    l.data_items.clear();
    write_counted_line(run, expand_tabs(prefix + text));
    l.line.clear();
}

bool listing_line_pending(const AsmRun& run)
{
    return !run.listing.line.empty() || !run.listing.code_prefix.empty();
}

void write_listing_text(AsmRun& run, std::string_view text)
{
    if (!listing_active(run))
        return;
    for (std::size_t end; (end = text.find('\n')) != std::string_view::npos; text.remove_prefix(end + 1))
        write_counted_line(run, text.substr(0, end));
    if (!text.empty())
        write_listing_raw(run, text);
}

void write_listing_message(AsmRun& run, std::string_view full_line)
{
    if (listing_active(run))
        write_counted_line(run, full_line);
}

std::string expand_tabs(std::string_view in)
{
    std::string out;
    for (char c : in.substr(0, kTabsInputLimit)) {
        if (c == '\t')
            out += "        ";
        else
            out += c;
    }
    if (out.size() > kTabsOutputLimit)
        out.resize(kTabsOutputLimit);
    return out;
}

void check_listing_written(AsmRun& run)
{
    Listing& l = run.listing;
    if (!l.stream || l.write_failed)
        return;
    if (!l.checked.flush(l.stream)) {
        l.write_failed = true;
        report_write_failure(run, run.options.list_file, l.checked.failure());
    }
}
