// Writing and reading the ";"-separated include path.
#include "include_list.h"

#include <optional>

namespace {

// Joins folder names into one string and splits it again. A name that would be misread, because it
// holds the separator or begins with a quote, is wrapped in quotes with its inner quotes doubled.
// split_include_list undoes this through quoted_entry_at and takes other text as it stands.
constexpr char kSeparator = ';';
constexpr char kQuote = '"';

// The quoted entry that begins at `list[at]` with its double quote: its name, and where the
// next entry begins. Nothing when no closing quote stands right before a ";" or the end.
struct QuotedEntry {
    std::string name;
    std::size_t next;
};

std::optional<QuotedEntry> quoted_entry_at(std::string_view list, std::size_t at)
{
    QuotedEntry entry;
    for (std::size_t i = at + 1; i < list.size(); ++i) {
        if (list[i] != kQuote) {
            entry.name += list[i];
            continue;
        }
        if (i + 1 < list.size() && list[i + 1] == kQuote) {  // a doubled quote stands for one
            entry.name += kQuote;
            ++i;
            continue;
        }
        // A quote followed by other text means the entry was not a quoted one; the caller then
        // takes it as plain text up to the next ";".
        if (i + 1 < list.size() && list[i + 1] != kSeparator)
            return std::nullopt;
        // Skips the quote and the ";": in "a;b";c the closing quote is at 4 and c at 6. After a
        // last entry this passes the end, which stops the caller's loop.
        entry.next = i + 2;
        return entry;
    }
    return std::nullopt;
}

}  // namespace

std::string include_list_entry(std::string_view folder)
{
    if (folder.find(kSeparator) == std::string_view::npos && !folder.starts_with(kQuote))
        return std::string(folder);
    std::string entry(1, kQuote);
    for (char c : folder) {
        entry += c;
        if (c == kQuote)
            entry += kQuote;
    }
    entry += kQuote;
    return entry;
}

void append_include_entries(std::string& list, std::string_view entries)
{
    if (!list.empty() && !list.ends_with(kSeparator))
        list += kSeparator;
    list += entries;
}

void append_include_folder(std::string& list, std::string_view folder)
{
    append_include_entries(list, include_list_entry(folder));
}

std::vector<std::string> split_include_list(std::string_view list)
{
    // Strips trailing line ends, which would otherwise become part of the last folder's name.
    while (!list.empty() && (list.back() == '\n' || list.back() == '\r'))
        list.remove_suffix(1);
    std::vector<std::string> folders;
    std::size_t at = 0;
    while (at < list.size()) {
        if (list[at] == kQuote) {
            if (std::optional<QuotedEntry> quoted = quoted_entry_at(list, at)) {
                if (!quoted->name.empty())
                    folders.push_back(std::move(quoted->name));
                at = quoted->next;
                continue;
            }
        }
        std::size_t end = list.find(kSeparator, at);
        if (end == std::string_view::npos)
            end = list.size();
        // Two separators in a row give no folder.
        if (end > at)
            folders.emplace_back(list.substr(at, end - at));
        at = end + 1;
    }
    return folders;
}
