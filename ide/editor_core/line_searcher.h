// One search text prepared for searching lines: plain text, a set of characters or an
// expression, with the case and whole-word rules of its flags.
#pragma once

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

#include "regexp.h"

struct LineMatch {
    int start = 0;
    int length = 0;
    QStringList captures;   // an expression's match and its groups; empty otherwise
};

class LineSearcher {
public:
    // `text` is the find text after escape processing.
    LineSearcher(const QString& text, std::uint32_t flags);

    // The first match that starts at or after `from` and ends at or before `limit`.
    std::optional<LineMatch> forward(const QString& line, int from, int limit);
    // The match nearest before `end` (it ends at or before `end`), searching backwards.
    std::optional<LineMatch> backward(const QString& line, int end);

private:
    QString searched(const QString& line) const;
    std::optional<LineMatch> regexp_match() const;

    std::uint32_t flags_;
    QString text_;                   // in capitals when case is ignored
    std::optional<Regexp> regexp_;
};
