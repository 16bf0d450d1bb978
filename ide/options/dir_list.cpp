// The list text is split piece by piece; a piece is compared with the rows already taken, never
// cut out of the rest of the text, so "inc;../inc" keeps both folders whole.
#include "dir_list.h"

#include <algorithm>

namespace {

bool holds(const std::vector<std::string>& rows, const std::string& row)
{
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

}  // namespace

void add_dir_rows(std::vector<std::string>& rows, const std::string& text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find(';', start);
        const bool last = end == std::string::npos;
        const std::string piece = text.substr(start, last ? std::string::npos : end - start);
        if (!holds(rows, piece) && !(last && piece.empty()))
            rows.push_back(piece);
        if (last)
            break;
        start = end + 1;
    }
}

std::vector<std::string> split_dir_list(const std::string& text)
{
    std::vector<std::string> rows;
    add_dir_rows(rows, text);
    return rows;
}

std::string join_dir_list(const std::vector<std::string>& rows)
{
    std::string text;
    for (const std::string& row : rows) {
        if (&row != &rows.front())
            text += ';';
        text += row;
    }
    return text;
}
