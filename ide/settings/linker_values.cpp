// The linker page's values, checks and list texts.
#include "linker_values.h"

#include <cstdio>

#include "hex_address.h"
#include "spin_position.h"

namespace {

// Moves the linker options between the settings and the plain value structs that pages show and
// edit. Each category has a load and a store, and General, Absolute and Listing also have a
// default that changes the struct alone. Addresses and lists travel as text: loading formats them,
// and storing checks them before they reach the settings. Bad input does not stop a store; an
// address falls back to a maximum and a list keeps its old entries, while the remaining values are
// still stored.
constexpr std::size_t kLongestAddress = 7;   // six digits and "H"

bool is_hex_digit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

char to_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

std::string lower_hex(std::uint32_t value)
{
    // Eight hexadecimal digits at most for 32 bits, plus the null. There is no padding, so 0x2fff
    // gives "2fff" and 0 gives "0".
    char digits[9];
    std::snprintf(digits, sizeof digits, "%x", unsigned(value));
    return digits;
}

// The value of a checked address text: its digits up to the "H".
std::uint32_t address_value(const std::string& text)
{
    std::uint32_t value = 0;
    for (char c : text) {
        if (c == 'H')
            break;
        // Relies on upper-case digits: 'A' gives 10, but 'a' would give 42. "10H" goes through 1
        // to 16.
        value = value * 16 + std::uint32_t(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    return value;
}

std::uint32_t checked_address(std::string text, std::uint32_t maximum, UserPrompt& prompt)
{
    // The check changes text to upper case even when it fails, so the message uses this copy to
    // show what the user typed: "12g4h" is reported as such, and the maximum is returned.
    const std::string typed = text;
    if (IsValidHexAddress(text))
        return address_value(text);
    prompt.Show("Invalid address: " + typed, PromptIcon::Exclamation, PromptButtons::Ok);
    return maximum;
}

std::string format_location(const CAddr& entry)
{
    std::string text = entry.Name;
    // Start and end both 0 mean that no location was given, and the name stands alone.
    if (entry.Start == 0 && entry.End == 0)
        return text;
    text += "(" + lower_hex(entry.Start) + "h";
    if (entry.End != 0)
        text += "." + lower_hex(entry.End) + "h";
    return text + ")";
}

const char* word_of(std::int32_t code, std::initializer_list<const char*> words, int first)
{
    // The index is signed so that a code below first gives a negative number and an empty word,
    // not a read outside the list. The words are string literals, so the returned pointer stays
    // valid after the list is gone.
    const int index = code - first;
    if (index < 0 || index >= int(words.size()))
        return "";
    return words.begin()[index];
}

std::string format_attributes(const CAttr& entry)
{
    std::string text = entry.Name;
    // A presence bit decides whether an attribute is written, so a stored value without its bit is
    // left out. Each word brings its own leading blank. A segment S with alignment 2, in-page 2
    // and address 0x100 gives "S WORD INPAGE AT 100h".
    if (entry.Presence & CAttr::kAlignmentGiven)
        text += word_of(entry.Alignment,
                        {" BIT", " BYTE", " WORD", " PARA", " PAGE", " MEMPAGE", " SEGPAGE"}, 0);
    // Counted from 1, as is the position below, while the alignment above counts from 0.
    if (entry.Presence & CAttr::kInPageGiven)
        text += word_of(entry.InPage, {" INPARA", " INPAGE", " INMEMPAGE", " INSEGPAGE"}, 1);
    if (entry.Presence & CAttr::kPositionGiven)
        text += word_of(entry.Position, {" FIRST", " LAST", " STACK"}, 1);
    if (entry.Presence & CAttr::kZeroPageGiven)
        text += entry.ZeroPageKind == CAttr::SEGZERO ? " SEGZERO" : " PAGEZERO";
    if (entry.Presence & CAttr::kAddressGiven)
        text += " AT " + lower_hex(entry.Address) + "h";
    return text;
}

// Replaces `list` with the entries of a text that passes its check; an empty text empties it.
template <class List>
void store_list_text(const std::string& text, List& list, UserPrompt& prompt)
{
    if (text.empty()) {
        list.RemoveAll();
        return;
    }
    // The text is parsed into a separate list, and the real one is replaced only after the check
    // passes. A rejected text thus leaves the earlier entries as they were.
    const List parsed(text);
    if (parsed.ValidateText(text, prompt))
        list = parsed;
}

}  // namespace

bool IsValidHexAddress(std::string& text)
{
    for (char& c : text)
        c = to_upper(c);
    if (text.empty() || text.size() > kLongestAddress || text.back() != 'H')
        return false;
    // Stops before the last character, the "H" already checked. For "H" alone the loop does not
    // run and the text passes.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (!is_hex_digit(text[i]))
            return false;
    return true;
}

std::string FormatSegAddrList(const CSegAddrList& list)
{
    std::string text;
    bool first = true;
    for (const CAddr& entry : list.GetEntries()) {
        // The separator goes before every entry but the first, so there is no trailing comma and a
        // single entry has none.
        if (!first)
            text += ",";
        text += format_location(entry);
        first = false;
    }
    return text;
}

std::string FormatAttrList(const CAttrList& list)
{
    std::string text;
    bool first = true;
    for (const CAttr& entry : list.GetEntries()) {
        if (!first)
            text += "\n";   // a line break ends each statement, so each stands on its own line
        text += format_attributes(entry);
        first = false;
    }
    return text;
}

LinkerGeneralValues load_linker_general(const CLinkerSettings& set)
{
    return {set.GetCaseSensitive(),
            set.GetWarnDuplicateLibSymbols(),
            set.GetBestFit(),
            set.GetOverlapCodeData(),
            FormatHexAddress(set.GetMaxCode()),
            FormatHexAddress(set.GetMaxData()),
            FormatHexAddress(set.GetMaxXData()),
            FormatHexAddress(set.GetMaxDataOnChip())};
}

// The flags are fixed, with only case sensitivity on; the addresses come from the caller's maxima,
// the same numbers that store_linker_general falls back to.
void default_linker_general(LinkerGeneralValues& values, const AddressMaxima& maxima)
{
    values.best_fit = 0;
    values.case_sensitive = 1;
    values.overlap_code_data = 0;
    values.warn_duplicates = 0;
    values.max_code = FormatHexAddress(maxima.code);
    values.max_data = FormatHexAddress(maxima.data);
    values.max_xdata = FormatHexAddress(maxima.xdata);
    values.max_on_chip_data = FormatHexAddress(maxima.on_chip_data);
}

void store_linker_general(const LinkerGeneralValues& values, CLinkerSettings& set,
                          const AddressMaxima& maxima, UserPrompt& prompt)
{
    set.SetBestFit(values.best_fit);
    set.SetCaseSensitive(values.case_sensitive);
    set.SetOverlapCodeData(values.overlap_code_data);
    set.SetWarnDuplicateLibSymbols(values.warn_duplicates);
    // The four addresses are checked one by one, so two bad texts bring two messages, in the order
    // CODE, DATA, XDATA, on-chip.
    set.SetMaxCode(checked_address(values.max_code, maxima.code, prompt));
    set.SetMaxData(checked_address(values.max_data, maxima.data, prompt));
    set.SetMaxXData(checked_address(values.max_xdata, maxima.xdata, prompt));
    set.SetMaxDataOnChip(checked_address(values.max_on_chip_data, maxima.on_chip_data, prompt));
}

LinkerLocationTexts load_linker_locations(const CLinkerSettings& set)
{
    // The getters return pointers to the set's own lists, which must not be null. The order is
    // that of LinkerLocationTexts, with the attributes last.
    return {FormatSegAddrList(*set.GetCodeSegs()), FormatSegAddrList(*set.GetDataSegs()),
            FormatSegAddrList(*set.GetXDataSegs()), FormatSegAddrList(*set.GetLinkCodeSegs()),
            FormatAttrList(*set.GetAttrList())};
}

void store_linker_locations(const LinkerLocationTexts& texts, CLinkerSettings& set,
                            UserPrompt& prompt)
{
    // Each list is checked and replaced on its own, in place in the set, so one rejected text does
    // not hold back the other four.
    store_list_text(texts.attributes, *set.GetAttrList(), prompt);
    store_list_text(texts.code, *set.GetCodeSegs(), prompt);
    store_list_text(texts.data, *set.GetDataSegs(), prompt);
    store_list_text(texts.link_code, *set.GetLinkCodeSegs(), prompt);
    store_list_text(texts.xdata, *set.GetXDataSegs(), prompt);
}

LinkerAbsoluteValues load_linker_absolute(const CLinkerSettings& set)
{
    return {set.GetAbsFormat(),       set.GetAbsAutoDependency(), set.GetAbsDebugInfo(),
            set.GetAbsPublicSymbols(), set.GetAbsLocalSymbols(),  set.GetAbsLineNumbers()};
}

void default_linker_absolute(LinkerAbsoluteValues& values)
{
    // Format 0 is the first radio button, OMF-XA, the form to which the five include flags apply;
    // they are set to 1.
    values = {0, 1, 1, 1, 1, 1};
}

void store_linker_absolute(const LinkerAbsoluteValues& values, CLinkerSettings& set)
{
    // The include flags are stored whatever the format is, so they survive a change to another
    // format and back.
    set.SetAbsAutoDependency(values.auto_dependency);
    set.SetAbsDebugInfo(values.debug_info);
    set.SetAbsLineNumbers(values.line_numbers);
    set.SetAbsLocalSymbols(values.local_symbols);
    set.SetAbsPublicSymbols(values.public_symbols);
    set.SetAbsFormat(values.format);
}

LinkerListingValues load_linker_listing(const CLinkerSettings& set)
{
    return {set.GetGenerateListing(),
            set.GetListMemoryMap(),
            set.GetListPublicSymbols(),
            set.GetListLocalSymbols(),
            set.GetListLineNumbers(),
            set.GetListXref(),
            spin_position(set.GetPageLength()),
            spin_position(set.GetPageWidth())};
}

void default_linker_listing(LinkerListingValues& values)
{
    // By position: listing and memory map on, public symbols off, then local symbols, line numbers
    // and cross references on, with a page length of 60 and a width of 80.
    values = {1, 1, 0, 1, 1, 1, 60, 80};
}

void store_linker_listing(const LinkerListingValues& values, CLinkerSettings& set)
{
    set.SetGenerateListing(values.generate_listing);
    set.SetListXref(values.xref);
    set.SetListMemoryMap(values.memory_map);
    set.SetListLineNumbers(values.line_numbers);
    set.SetListLocalSymbols(values.local_symbols);
    set.SetListPublicSymbols(values.public_symbols);
    // The page values are signed and the settings unsigned. A negative number would wrap to a huge
    // one, so callers must pass values that are not below 0.
    set.SetPageLength(std::uint32_t(values.page_length));
    set.SetPageWidth(std::uint32_t(values.page_width));
}
