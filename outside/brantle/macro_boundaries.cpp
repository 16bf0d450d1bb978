// Reading mcpp's marked output beside its plain one: the characters of each, blanks and line
// markers left out, must be the same; a mark's comment or a blank between two characters of
// the marked output where the plain one has them side by side is a boundary.
#include "macro_boundaries.h"

#include "line_rewriter.h"

namespace {

bool is_space_between_tokens(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool is_marker_line(std::string_view line)
{
    LineMarker marker;
    return parse_line_marker(line, marker);
}

}  // namespace

MacroBoundaries::MacroBoundaries(std::string_view plain) : plain_(plain)
{
}

void MacroBoundaries::read(std::string_view piece)
{
    while (!piece.empty() && !differ_) {
        std::size_t end = piece.find('\n');
        if (end == std::string_view::npos) {
            line_.append(piece);
            return;
        }
        if (line_.empty()) {
            read_line(piece.substr(0, end));
        } else {
            line_.append(piece.substr(0, end));
            read_line(line_);
            line_.clear();
        }
        piece.remove_prefix(end + 1);
    }
}

std::optional<std::vector<std::size_t>> MacroBoundaries::finish()
{
    if (!line_.empty())
        read_line(line_);
    line_.clear();
    if (differ_ || next_plain_character() != std::string_view::npos)
        return std::nullopt;
    return offsets_;
}

// A mark is a comment: mcpp writes none of the source's, so every "/*" outside a literal
// opens one. A literal ends with its line, as mcpp writes an unclosed one.
void MacroBoundaries::read_line(std::string_view line)
{
    if (differ_)
        return;
    if (!in_mark_ && is_marker_line(line)) {
        apart_ = true;
        return;
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        bool comment_mark = i + 1 < line.size() && line[i + 1] == '*' && c == '/';
        if (in_mark_) {
            if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
                in_mark_ = false;
                ++i;
            }
        } else if (is_space_between_tokens(c)) {
            apart_ = true;
            escaped_ = false;
        } else if (quote_ != 0) {
            read_character(c);
            if (escaped_)
                escaped_ = false;
            else if (c == '\\')
                escaped_ = true;
            else if (c == quote_)
                quote_ = 0;
        } else if (comment_mark) {
            in_mark_ = true;
            apart_ = true;
            ++i;
        } else {
            if (c == '"' || c == '\'')
                quote_ = c;
            read_character(c);
        }
    }
    quote_ = 0;
    escaped_ = false;
    apart_ = true;
}

void MacroBoundaries::read_character(char c)
{
    std::size_t at = next_plain_character();
    if (at == std::string_view::npos || plain_[at] != c) {
        differ_ = true;
        return;
    }
    if (apart_ && last_matched_ != std::string_view::npos && at == last_matched_ + 1)
        offsets_.push_back(at);
    last_matched_ = at;
    apart_ = false;
}

std::size_t MacroBoundaries::next_plain_character()
{
    while (plain_at_ < plain_.size()) {
        if (plain_line_start_) {
            plain_line_start_ = false;
            std::size_t end = plain_.find('\n', plain_at_);
            std::size_t length = end == std::string_view::npos ? end : end - plain_at_;
            if (is_marker_line(plain_.substr(plain_at_, length))) {
                plain_at_ = end == std::string_view::npos ? plain_.size() : end + 1;
                plain_line_start_ = true;
                continue;
            }
        }
        char c = plain_[plain_at_];
        if (c == '\n')
            plain_line_start_ = true;
        if (c != '\n' && !is_space_between_tokens(c))
            return plain_at_++;
        ++plain_at_;
    }
    return std::string_view::npos;
}
