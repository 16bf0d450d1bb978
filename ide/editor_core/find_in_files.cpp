// Searching files line by line. Each file is read whole and decoded as UTF-8 (Latin-1 when it
// is not valid UTF-8); lines end at a line feed, with one carriage return before it dropped.
// A line is searched whole and reported once, as the 999-character piece of it that holds the
// match's start, with control characters shown as blanks.
#include "find_in_files.h"

#include <optional>

#include <QFile>
#include <QStringDecoder>

#include "regexp.h"
#include "search_flags.h"
#include "search_text.h"

namespace {

constexpr int kPieceLength = 999;

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QStringList split_lines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    // Text after the last line feed is a line of its own only when there is some.
    const bool last_unended = !lines.back().isEmpty();
    if (!last_unended)
        lines.removeLast();
    const qsizetype ended = last_unended ? lines.size() - 1 : lines.size();
    for (qsizetype i = 0; i < ended; ++i)
        if (lines[i].endsWith(u'\r'))
            lines[i].chop(1);
    return lines;
}

// The find text prepared once per file: an expression with its escapes processed, or the
// plain text as entered.
class FileSearcher {
public:
    FileSearcher(const QString& text, std::uint32_t flags) : flags_(flags)
    {
        const bool ignore_case = !(flags & kFindMatchCase);
        if (flags & kFindRegExp)
            regexp_.emplace(process_escapes(text), ignore_case, (flags & kFindWholeWord) != 0);
        else
            text_ = ignore_case ? fold_case(text) : text;
    }

    // The start of the first match in the line, of any length, or -1.
    int find(const QString& line)
    {
        if (regexp_)
            return regexp_->Match(line) ? regexp_->SubStart(0) : -1;
        const QString searched = flags_ & kFindMatchCase ? line : fold_case(line);
        return find_plain(searched, text_, (flags_ & kFindWholeWord) != 0);
    }

private:
    std::uint32_t flags_;
    QString text_;
    std::optional<Regexp> regexp_;
};

QString blank_controls(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            c = u' ';
    return text;
}

void ReportMatch(const QString& path, const QString& piece, int line_number, LineSink& sink)
{
    sink.AddLine(path + QStringLiteral("(%1):    ").arg(line_number) + blank_controls(piece),
                 path, line_number);
}

}  // namespace

bool SearchFile(const QString& text, const QString& path, std::uint32_t flags, LineSink& sink,
                int& match_count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        sink.AddLine(QStringLiteral("Cannot open file %1: %2").arg(path, file.errorString()),
                     QString(), 0);
        return false;
    }
    const QStringList lines = split_lines(decode(file.readAll()));
    FileSearcher searcher(text, flags);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int start = searcher.find(lines[i]);
        if (start < 0)
            continue;
        const int piece_start = start / kPieceLength * kPieceLength;
        ReportMatch(path, lines[i].mid(piece_start, kPieceLength), static_cast<int>(i + 1),
                    sink);
        ++match_count;
    }
    return true;
}

int FindInFiles(const QString& text, const QStringList& masks, const QString& folder,
                std::uint32_t flags, LineSink& sink, const CancelCheck& cancelled)
{
    const QStringList files = CollectFiles(masks, folder, flags);
    sink.Clear();
    sink.AddLine(QStringLiteral("Searching for '") + text + QStringLiteral("' ..."), QString(), 0);
    int match_count = 0;
    for (const QString& path : files) {
        if (cancelled && cancelled())
            break;
        SearchFile(text, path, flags, sink, match_count);
    }
    if (match_count == 0)
        sink.AddLine(QStringLiteral("Cannot find the string '") + text + QStringLiteral("'."),
                     QString(), 0);
    else
        sink.AddLine(QStringLiteral("%1 occurrence(s) have been found.").arg(match_count),
                     QString(), 0);
    return match_count;
}
