// Names the preprocessor cannot take.
#include "names_given.h"

#include <algorithm>

namespace {

constexpr std::string_view kNoLineEnd =
    "holds a line end, which the #line lines of the preprocessed text cannot carry";

// The most of a long name a message shows.
constexpr std::size_t kShownLength = 60;

bool holds_line_end(std::string_view name)
{
    return name.find_first_of("\r\n") != std::string_view::npos;
}

// A folder's name as a message shows it: on one line, and the start of a long one.
std::string shown(std::string_view name)
{
    std::string text;
    for (char c : name.substr(0, kShownLength)) {
        if (c == '\n')
            text += "\\n";
        else if (c == '\r')
            text += "\\r";
        else
            text += c;
    }
    return name.size() > kShownLength ? text + "..." : text;
}

// Why `folder` cannot be searched, or nothing.
std::optional<std::string> folder_refusal(std::string_view folder)
{
    std::string start = "The include folder " + shown(folder) + " is not searched: its name ";
    if (folder.size() > kLongestPath)
        return start + "has " + std::to_string(folder.size()) + " characters, " +
               std::to_string(kLongestPath) + " at most";
    if (holds_line_end(folder))
        return start + std::string(kNoLineEnd);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> source_name_refusal(std::string_view source)
{
    if (holds_line_end(source))
        return "The name of the source " + std::string(kNoLineEnd);
    return std::nullopt;
}

std::vector<std::string> take_unsearchable_folders(std::vector<std::string>& folders)
{
    std::vector<std::string> refusals;
    std::erase_if(folders, [&refusals](const std::string& folder) {
        std::optional<std::string> refusal = folder_refusal(folder);
        if (refusal)
            refusals.push_back(std::move(*refusal));
        return refusal.has_value();
    });
    return refusals;
}
