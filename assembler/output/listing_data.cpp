// The listing of initialised data: a data directive's items are collected with their
// addresses while the line is read, then listed at its end, the first item beside the source
// text and each further one on a line of its own. The source text is collected apart from
// the line buffer, so that a long list of items never splits the line.
#include "output/listing.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "output/listing_output.h"
#include "messages.h"
#include "run.h"
#include "scan/tokens.h"

namespace {

constexpr std::size_t kDataTextLimit = 456;
constexpr std::size_t kMaxItemBytes = 8;

// The blanks behind an item's digits that bring every directive's line number to the
// column where an instruction line has it: 15 behind 2 digits, 13 behind 4, 9 behind 8.
int blanks_after_digits(int directive)
{
    switch (directive) {
    case T_DB: return 15;
    case T_DW: case T_DBW: return 13;
    case T_DDW: return 9;
    default: return -1;
    }
}

std::string first_item_line(AsmRun& run, const DataItem& item, int blanks)
{
    char number[32];
    std::snprintf(number, sizeof number, "%4ld", run.line_number);
    Listing& l = run.listing;
    return hex_address(item.address) + "  " + hex_bytes(item.bytes()) + std::string(blanks, ' ') + number +
           std::string(5, ' ') + expand_tabs(l.data_text) + expand_tabs(l.line);
}

std::string next_item_line(const DataItem& item)
{
    return hex_address(item.address) + "  " + hex_bytes(item.bytes());
}

}  // namespace

void collect_line_text(AsmRun& run, bool reset)
{
    Listing& l = run.listing;
    if (reset) {
        l.data_text.clear();
        l.data_text_full = false;
        l.data_items.clear();
    }
    if (!l.data_text_full && l.data_text.size() + l.line.size() < kDataTextLimit)
        l.data_text += l.line;
    else
        l.data_text_full = true;
    l.line.clear();
}

void add_data_item(AsmRun& run, uint32_t address, std::span<const uint8_t> bytes)
{
    if (!listing_active(run))
        return;
    DataItem& item = run.listing.data_items.emplace_back();
    item.address = address;
    item.count = std::min(bytes.size(), kMaxItemBytes);
    std::copy_n(bytes.begin(), item.count, item.stored.begin());
}

void list_data_items(AsmRun& run, int directive)
{
    Listing& l = run.listing;
    // The items are taken, and their list keeps its room for the next data line.
    std::vector<DataItem> items = std::exchange(l.data_items, {});
    auto give_back = [&l, &items] {
        items.clear();
        if (l.data_items.empty())
            l.data_items.swap(items);
    };
    if (!listing_active(run)) {
        l.line.clear();
        l.data_text.clear();
        return give_back();
    }
    int blanks = blanks_after_digits(directive);
    if (items.empty() || blanks < 0) {
        report_asm_message(run, msg::kInternal, "");
        l.line.clear();
        l.data_text.clear();
        return give_back();
    }
    write_counted_line(run, first_item_line(run, items.front(), blanks));
    l.line.clear();
    l.data_text.clear();  // the data line is done
    for (std::size_t i = 1; i < items.size(); ++i)
        write_counted_line(run, next_item_line(items[i]));
    give_back();
}
