// Regular expressions for the editor's searches, over QRegularExpression.
//
// The user's expressions know ".", "[...]", "[^...]", "^", "$", "(...)" (a tagged group), "|",
// "*", "+" and "?", and the classes "\d", "\w", "\s" and their capitals; every other character,
// and any other character after a backslash, stands for itself. The pattern is translated into
// that subset of the engine's syntax, so no user text reaches the engine's back references,
// lookarounds, counted repeats or verbs. "^" and "$" are the start and end of the whole subject
// (a line), also when matching starts at an offset. A backtracking engine can still take
// exponential time on nested repeats such as "(a*)*b"; every compiled expression therefore
// carries a match limit and a depth limit, and a match that reaches them ends as no match.
//
// A pattern that does not translate or compile is kept as an invalid expression that matches
// nothing.
#pragma once

#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringList>

class Regexp {
public:
    // `whole_word`: a match must not be part of a longer word (ASCII letters, digits and '_'
    // around it do not belong to the match and must not touch it).
    Regexp(const QString& pattern, bool ignore_case, bool whole_word = false);

    bool IsValid() const { return expression_.isValid(); }

    // The leftmost match in `text` that starts at or after `offset` and ends at or before
    // `end_limit` (-1: the end of the text). Lookarounds still see the whole text, so "$" and
    // the word rule keep their meaning at the limit.
    bool Match(const QString& text, int offset = 0, int end_limit = -1);
    // Like `Match`, but the match must start exactly at `offset`.
    bool MatchAt(const QString& text, int offset, int end_limit = -1);

    // Start and length of the whole match (0) or of a tagged group (1..9) of the last match;
    // -1 and 0 for a group that took no part.
    int SubStart(int n) const;
    int SubLength(int n) const;
    // The text of the whole match (0) or of a group.
    QString operator[](int n) const;
    // The texts of the whole match and groups 1..9, for expanding a replacement later.
    QStringList Captures() const;

    // The replacement with "&" standing for the whole match and "\1".."\9" for the groups;
    // "\&" and "\\" give "&" and "\".
    QString GetReplaceString(const QString& replacement) const;

private:
    bool run(const QString& text, int offset, int end_limit,
             QRegularExpression::MatchOptions options);
    const QRegularExpression& limited_to(int characters_after);

    QString translated_;                 // the engine's pattern without limits
    QRegularExpression::PatternOptions pattern_options_;
    QRegularExpression expression_;
    QRegularExpression limited_;         // `translated_` that leaves `limited_after_` characters
    int limited_after_ = -1;
    QRegularExpressionMatch match_;
};

// Expands "&", "\1".."\9", "\&" and "\\" in `replacement` from `captures` (the whole match
// first, then the groups); a group that is missing gives nothing.
QString expand_replacement(const QString& replacement, const QStringList& captures);

// The user's pattern in the engine's syntax; an empty result means it cannot be translated
// (an unclosed "[").
QString translate_pattern(const QString& pattern, bool& ok);
