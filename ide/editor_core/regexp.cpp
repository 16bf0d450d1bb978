// The editor's expressions: translation of the user's syntax and matching with limits.
#include "regexp.h"

namespace {

// Engine limits that end a runaway match as "no match": enough for any sensible expression on
// a line, small enough to end within milliseconds.
constexpr const char* kMatchLimits = "(*LIMIT_MATCH=1000000)(*LIMIT_DEPTH=10000)";

constexpr const char* kWordChars = "A-Za-z0-9_";

bool is_class_escape(QChar c)
{
    return c == u'd' || c == u'D' || c == u'w' || c == u'W' || c == u's' || c == u'S';
}

// One character that stands for itself.
QString literal(QChar c)
{
    return QRegularExpression::escape(QString(c));
}

// Copies a "[...]" class from `i` (at the "["); returns the index after its "]", or -1 when it
// is not closed.
qsizetype translate_class(const QString& pattern, qsizetype i, QString& out)
{
    out += u'[';
    ++i;
    if (i < pattern.size() && pattern[i] == u'^') {
        out += u'^';
        ++i;
    }
    bool first = true;
    for (; i < pattern.size(); ++i, first = false) {
        const QChar c = pattern[i];
        if (c == u']' && !first) {
            out += u']';
            return i + 1;
        }
        if (c == u'\\' && i + 1 < pattern.size()) {
            const QChar next = pattern[++i];
            out += is_class_escape(next) ? QString(u'\\') + next : literal(next);
        } else if (c == u'-') {
            out += u'-';   // a range, or a plain "-" at either end as usual
        } else {
            out += literal(c);
        }
    }
    return -1;
}

}  // namespace

// A repeat needs something to repeat: after nothing, "(", "|", "^", "$" or another repeat
// (which the engine would read as a lazy or possessive mark) it stands for itself.
QString translate_pattern(const QString& pattern, bool& ok)
{
    QString out;
    bool atom_before = false;   // the last thing written may be repeated
    ok = true;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'[') {
            i = translate_class(pattern, i, out);
            if (i < 0) {
                ok = false;
                return {};
            }
            atom_before = true;
            continue;
        }
        if (c == u'\\' && i + 1 < pattern.size()) {
            const QChar next = pattern[i + 1];
            out += is_class_escape(next) ? QString(u'\\') + next : literal(next);
            i += 2;
            atom_before = true;
            continue;
        }
        if (c == u'*' || c == u'+' || c == u'?') {
            out += atom_before ? QString(c) : literal(c);
            atom_before = !atom_before;
        } else if (c == u'(' || c == u'|' || c == u'^') {
            out += c;
            atom_before = false;
        } else if (c == u'$') {
            out += QLatin1StringView("\\z");   // the end of the line, never before a line feed
            atom_before = false;
        } else if (c == u'.' || c == u')') {
            out += c;
            atom_before = true;
        } else {
            out += literal(c);
            atom_before = true;
        }
        ++i;
    }
    return out;
}

Regexp::Regexp(const QString& pattern, bool ignore_case, bool whole_word)
{
    bool ok = false;
    translated_ = translate_pattern(pattern, ok);
    if (whole_word)
        translated_ = QStringLiteral("(?<![%1])(?:%2)(?![%1])")
                          .arg(QLatin1StringView(kWordChars), translated_);
    pattern_options_ = ignore_case ? QRegularExpression::CaseInsensitiveOption
                                   : QRegularExpression::NoPatternOption;
    if (ok)
        expression_ = QRegularExpression(QLatin1StringView(kMatchLimits) + translated_,
                                         pattern_options_);
    else
        expression_ = QRegularExpression(QStringLiteral("("));   // invalid: matches nothing
}

const QRegularExpression& Regexp::limited_to(int characters_after)
{
    if (limited_after_ != characters_after) {
        // The match must leave at least this many characters of the subject behind it; the
        // count is split, since the engine repeats a class at most 65535 times.
        QString tail;
        for (int left = characters_after; left > 0; left -= 65535)
            tail += QStringLiteral("[\\s\\S]{%1}").arg(std::min(left, 65535));
        limited_ = QRegularExpression(QLatin1StringView(kMatchLimits) + QStringLiteral("(?:")
                                          + translated_ + QStringLiteral(")(?=") + tail
                                          + QStringLiteral(")"),
                                      pattern_options_);
        limited_after_ = characters_after;
    }
    return limited_;
}

bool Regexp::run(const QString& text, int offset, int end_limit,
                 QRegularExpression::MatchOptions options)
{
    match_ = QRegularExpressionMatch();
    if (!IsValid() || offset < 0 || offset > text.size())
        return false;
    const int after = end_limit < 0 || end_limit >= text.size()
        ? 0 : static_cast<int>(text.size()) - end_limit;
    if (end_limit >= 0 && end_limit < offset)
        return false;
    const QRegularExpression& expression = after == 0 ? expression_ : limited_to(after);
    match_ = expression.match(text, offset, QRegularExpression::NormalMatch, options);
    return match_.hasMatch();
}

bool Regexp::Match(const QString& text, int offset, int end_limit)
{
    return run(text, offset, end_limit, QRegularExpression::NoMatchOption);
}

bool Regexp::MatchAt(const QString& text, int offset, int end_limit)
{
    return run(text, offset, end_limit, QRegularExpression::AnchorAtOffsetMatchOption);
}

int Regexp::SubStart(int n) const
{
    return match_.hasMatch() ? static_cast<int>(match_.capturedStart(n)) : -1;
}

int Regexp::SubLength(int n) const
{
    return match_.hasMatch() && match_.capturedStart(n) >= 0
        ? static_cast<int>(match_.capturedLength(n)) : 0;
}

QString Regexp::operator[](int n) const
{
    return match_.hasMatch() ? match_.captured(n) : QString();
}

QStringList Regexp::Captures() const
{
    QStringList captures;
    for (int n = 0; n <= 9; ++n)
        captures.append(operator[](n));
    return captures;
}

QString Regexp::GetReplaceString(const QString& replacement) const
{
    return expand_replacement(replacement, Captures());
}

QString expand_replacement(const QString& replacement, const QStringList& captures)
{
    const auto capture = [&](qsizetype n) { return n < captures.size() ? captures[n] : QString(); };
    QString out;
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        if (c == u'&') {
            out += capture(0);
            continue;
        }
        if (c == u'\\' && i + 1 < replacement.size()) {
            const QChar next = replacement[i + 1];
            if (next >= u'1' && next <= u'9') {
                out += capture(next.unicode() - u'0');
                ++i;
                continue;
            }
            if (next == u'&' || next == u'\\') {
                out += next;
                ++i;
                continue;
            }
        }
        out += c;   // any other backslash stays as written
    }
    return out;
}
