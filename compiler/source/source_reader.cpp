// Lines out of the source, progress, the C line and the bracket balance.
#include "source/source_reader.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "diagnostics/diagnostics.h"
#include "kernel/reporter.h"
#include "run.h"
#include "source/trigraphs.h"

namespace {

void report_error(CompileRun& run, int number)
{
    report_diagnostic(run, number, DiagnosticKind::kSyntaxError);
}

void check_parens(CompileRun& run)
{
    long depth = std::exchange(run.source.brackets.parens, 0);
    if (depth < 0)
        report_error(run, msg::kOpenParenMissing);
    if (depth > 0)
        report_error(run, msg::kCloseParenMissing);
    if (depth != 0 && run.parse.block_level <= 1) {
        report_error(run, msg::kDeclarationSyntax);
        abort_compile(run);
    }
}

void check_braces(CompileRun& run)
{
    long depth = std::exchange(run.source.brackets.braces, 0);
    if (depth < 0) {
        report_error(run, msg::kOpenBraceMissing);
        abort_compile(run);
    }
    if (depth > 0)
        report_error(run, msg::kCloseBraceMissing);
}

void check_squares(CompileRun& run)
{
    if (std::exchange(run.source.brackets.squares, 0) != 0)
        report_error(run, msg::kSquareUnbalanced);
}

// The host hears once per 55 physical lines, however many pieces of the line are read.
void report_line_progress(CompileRun& run)
{
    SourceReader& s = run.source;
    long physical = s.lines.physical;
    if (physical == 1 || physical % kernel::kProgressLines != 0) {
        s.progress_sent = false;
    } else if (physical > 0 && !s.progress_sent) {
        report_progress(run, source_percent(run));
        s.progress_sent = true;
    }
}

// The next physical line, its newline included, into `s.line`; false at the end of the input.
// A NUL byte goes to the scanner like any other, which refuses it where it would change the
// text (dropping it would join the tokens around it). A trigraph never spans a line end.
bool read_line(SourceReader& s)
{
    s.line.clear();
    s.line_offset = 0;
    for (int c = s.text.get(); c >= 0; c = s.text.get()) {
        s.line += static_cast<char>(c);
        if (c == '\n')
            break;
    }
    if (s.raw_c) {
        // The bytes a trigraph gives up count as read, so that the share read still ends at
        // the size of the file.
        std::size_t read = s.line.size();
        replace_trigraphs(s.line);
        s.position += static_cast<long long>(read - s.line.size());
    }
    s.captured += s.line;
    return !s.line.empty();
}

std::size_t end_of_input(CompileRun& run)
{
    run.source.ended = true;
    bracket_count(run, -1);
    report_progress(run, source_percent(run));
    return 0;
}

}  // namespace

bool open_source(CompileRun& run, const std::string& path)
{
    SourceReader& s = run.source;
    if (!s.text.open(path))
        return false;
    // A UTF-8 byte-order mark in front of the first line of a source read without the
    // preprocessor is no text of it.
    s.text.skip_byte_order_mark();
    s.raw_c = (run.params.generalFlags & general_flags::kPreprocessed) == 0;
    std::error_code error;
    auto bytes = std::filesystem::file_size(path, error);
    s.size = error || bytes == 0 ? 1 : static_cast<long long>(bytes);
    return true;
}

std::size_t read_source(CompileRun& run, char* out, std::size_t room)
{
    SourceReader& s = run.source;
    if (s.ended || !s.text.is_open())
        return 0;
    report_line_progress(run);
    if (s.line_offset == s.line.size() && !read_line(s))
        return end_of_input(run);
    std::size_t count = std::min(room, s.line.size() - s.line_offset);
    std::memcpy(out, s.line.data() + s.line_offset, count);
    s.line_offset += count;
    s.position += static_cast<long long>(count);
    return count;
}

long current_source_line(const CompileRun& run)
{
    const LinePosition& l = run.source.lines;
    return l.base + (l.physical - l.base_physical);
}

int source_percent(const CompileRun& run)
{
    const SourceReader& s = run.source;
    if (!s.text.is_open())
        return -1;
    return static_cast<int>(std::min(s.position, s.size) * 100 / s.size);
}

void bracket_count(CompileRun& run, int c)
{
    BracketState& b = run.source.brackets;
    switch (c) {
    case '(': ++b.parens; break;
    case ')': --b.parens; break;
    case '[': ++b.squares; break;
    case ']': --b.squares; break;
    case '{':
        check_squares(run);
        b.semicolon_seen = true;
        ++b.braces;
        break;
    case '}':
        check_squares(run);
        --b.braces;
        break;
    case ';':
        check_squares(run);
        b.semicolon_seen = true;
        break;
    case -1:
        check_parens(run);
        check_squares(run);
        check_braces(run);
        break;
    default:
        break;
    }
}
