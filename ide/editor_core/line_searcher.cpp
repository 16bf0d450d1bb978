// Searching one line in either direction. Plain texts and character sets compare the line in
// capitals when case is ignored; expressions ignore case by their own option and always see the
// whole line, so that "^" and "$" keep meaning the line's start and end wherever the search
// starts or must stop.
#include "line_searcher.h"

#include "search_flags.h"
#include "search_text.h"

LineSearcher::LineSearcher(const QString& text, std::uint32_t flags) : flags_(flags)
{
    const bool ignore_case = !(flags & kFindMatchCase);
    if (flags & kFindRegExp)
        regexp_.emplace(text, ignore_case, (flags & kFindWholeWord) != 0);
    else
        text_ = ignore_case ? fold_case(text) : text;
}

QString LineSearcher::searched(const QString& line) const
{
    return flags_ & kFindMatchCase ? line : fold_case(line);
}

std::optional<LineMatch> LineSearcher::regexp_match() const
{
    return LineMatch{regexp_->SubStart(0), regexp_->SubLength(0), regexp_->Captures()};
}

std::optional<LineMatch> LineSearcher::forward(const QString& line, int from, int limit)
{
    if (regexp_) {
        if (!regexp_->Match(line, from, limit))
            return std::nullopt;
        return regexp_match();
    }
    const QString text = searched(line);
    if (flags_ & kFindAnyChar) {
        for (int i = from; i < limit; ++i)
            if (text_.contains(text[i]))
                return LineMatch{i, 1, {}};
        return std::nullopt;
    }
    const int at = find_plain(text, text_, (flags_ & kFindWholeWord) != 0, from);
    if (at < 0 || at + text_.size() > limit)
        return std::nullopt;   // a later occurrence would end later still
    return LineMatch{at, static_cast<int>(text_.size()), {}};
}

std::optional<LineMatch> LineSearcher::backward(const QString& line, int end)
{
    if (regexp_) {
        // The leftmost match, if any, bounds the search; then the match starting nearest
        // before `end` is the first anchored one found going left.
        if (!regexp_->Match(line, 0, end))
            return std::nullopt;
        const int lowest = regexp_->SubStart(0);
        for (int start = end - 1; start > lowest; --start)
            if (regexp_->MatchAt(line, start, end))
                return regexp_match();
        regexp_->MatchAt(line, lowest, end);
        return regexp_match();
    }
    const QString text = searched(line);
    if (flags_ & kFindAnyChar) {
        for (int i = end - 1; i >= 0; --i)
            if (text_.contains(text[i]))
                return LineMatch{i, 1, {}};
        return std::nullopt;
    }
    const int at = find_plain_backwards(text, text_, (flags_ & kFindWholeWord) != 0, end);
    if (at < 0)
        return std::nullopt;
    return LineMatch{at, static_cast<int>(text_.size()), {}};
}
