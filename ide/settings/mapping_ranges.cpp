// Row checks and row lists of the mapping dialogs.
#include "mapping_ranges.h"

#include "hex_address.h"

namespace {

// Turns rows of text into checked address ranges and map ranges back into rows, and lists the
// block addresses for the picker. The check made as editing ends and the one made on storing both
// go through read_row, so they apply the same rules and give the same messages. Its form check
// comes first, then the comparison of the addresses. An empty message means a good row throughout.
constexpr std::size_t kRowLength = 15;   // 000000h-00FFFFh
constexpr std::uint32_t kBlockSize = 4096;

bool is_hex_digit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

char to_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string check_range(std::uint32_t start, std::uint32_t stop, std::uint32_t maximum,
                        const char* too_high)
{
    // With a maximum of 00FFFFh, 000000h-00FFFFh is good, since the stop may equal the maximum,
    // while 000000h-010000h gets the too_high message. The start needs no test against the
    // maximum, because by then it is known to lie below the stop.
    if (start == stop)
        return "Start address equals to Stop address!";
    if (stop < start)
        return "Start address greater than Stop address!";
    if (stop > maximum)
        return too_high;
    return {};
}

std::string check_space_range(MapSpace space, const CNote& range, std::uint32_t maximum)
{
    return space == MapSpace::Code ? CheckCodeRange(range.GetStart(), range.GetEnd(), maximum)
                                   : CheckDataRange(range.GetStart(), range.GetEnd(), maximum);
}

// The range of a row, or the message that tells what is wrong with it.
std::string read_row(std::string text, MapSpace space, std::uint32_t maximum, CNote& range)
{
    // The check upper-cases this local copy, so the message shows the row in capitals: "12h" is
    // reported as "Invalid range: 12H!Ignored!".
    if (!IsValidRangeText(text))
        return invalid_range_message(text);
    // The result is used without a test, so the form check has to come before it.
    range = *CNote::FromText(text);
    return check_space_range(space, range, maximum);
}

}  // namespace

bool IsValidRangeText(std::string& text)
{
    for (char& c : text)
        c = to_upper(c);
    // The length is tested first because the fixed positions after it, up to 14, exist only in a
    // row of 15 characters. The marks are compared with a capital H since the text has just been
    // upper-cased.
    if (text.size() != kRowLength || text[6] != 'H' || text[7] != '-' || text[14] != 'H')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13})
        if (!is_hex_digit(text[i]))
            return false;
    return true;
}

std::string CheckCodeRange(std::uint32_t start, std::uint32_t stop, std::uint32_t maximum)
{
    return check_range(start, stop, maximum, "Stop address greater than Max CODE address!");
}

std::string CheckDataRange(std::uint32_t start, std::uint32_t stop, std::uint32_t maximum)
{
    return check_range(start, stop, maximum, "Stop address greater than Max DATA address!");
}

std::string invalid_range_message(const std::string& text)
{
    return "Invalid range: " + text + "!Ignored!";
}

bool check_range_row(std::string text, MapSpace space, std::uint32_t maximum,
                     UserPrompt& prompt)
{
    CNote range;
    const std::string message = read_row(std::move(text), space, maximum, range);
    if (message.empty())
        return true;
    prompt.Show(message, PromptIcon::Exclamation, PromptButtons::Ok);
    return false;
}

std::vector<std::string> mapping_rows(const CAddressMap& map, std::uint32_t maximum)
{
    std::vector<std::string> rows;
    for (const CNote& range : map.GetRanges())
        rows.push_back(FormatHexAddress(range.GetStart()) + "-" +
                       FormatHexAddress(range.GetEnd()));
    if (rows.empty())
        rows.push_back(FormatHexAddress(std::uint32_t(0)) + "-" + FormatHexAddress(maximum));
    return rows;
}

void store_mapping_rows(const std::vector<std::string>& rows, MapSpace space,
                        std::uint32_t maximum, UserPrompt& prompt, CAddressMap& map)
{
    // Clearing first makes the rows replace the old ranges instead of adding to them.
    map.RemoveAll();
    for (const std::string& row : rows) {
        CNote range;
        const std::string message = read_row(row, space, maximum, range);
        if (message.empty())
            map.Add(range);
        else
            prompt.Show(message, PromptIcon::Exclamation, PromptButtons::Ok);
    }
}

std::vector<std::string> picker_starts(std::uint32_t maximum)
{
    std::vector<std::string> starts;
    // The counter has 64 bits so that it can pass the largest 32-bit maximum; a 32-bit one would
    // wrap from FFFFF000h to 0 and never end. A maximum of 00FFFFh gives 16 starts, 000000h to
    // 00F000h.
    for (std::uint64_t block = 0; block < maximum; block += kBlockSize)
        starts.push_back(FormatHexAddress(std::uint32_t(block)));
    return starts;
}

std::vector<std::string> picker_stops(std::uint32_t maximum)
{
    std::vector<std::string> stops;
    // Steps exactly as picker_starts does, so entries at the same place in both lists belong to
    // the same block. For 00FFFFh the stops run from 000FFFh to 00FFFFh.
    for (std::uint64_t block = 0; block < maximum; block += kBlockSize)
        stops.push_back(FormatHexAddress(std::uint32_t(block + kBlockSize - 1)));
    return stops;
}
