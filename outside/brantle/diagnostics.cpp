// Reading and sorting mcpp's diagnostics.
#include "diagnostics.h"

#include <cctype>
#include <charconv>

namespace {

struct KindMarker {
    std::string_view text;
    MsgType kind;
};

constexpr KindMarker kKindMarkers[] = {
    {": warning: ", MSG_WARNING},
    {": error: ", MSG_ERROR},
    {": fatal error: ", MSG_FATAL},
};

constexpr std::string_view kLineEndNote = "Converted [CR+LF] to [LF]";
constexpr std::string_view kUnterminatedCharacter = "Unterminated character constant";
constexpr std::string_view kJoinedString = "Unterminated string literal, catenated to the next line";
constexpr std::string_view kOpenComment = "End of input with unterminated comment";
// mcpp's warning for a null character at the start of a line, after which it reads no more of
// the file: the preprocessor's own error for the file says so.
constexpr std::string_view kNullCharacter = "null character ignored";

// "<file>:<digits>" in front of the marker at `at`: fills the file and line.
bool read_place(std::string_view line, std::size_t at, Diagnostic& diagnostic)
{
    std::string_view head = line.substr(0, at);
    std::size_t colon = head.rfind(':');
    if (colon == std::string_view::npos || colon + 1 == head.size())
        return false;
    std::string_view digits = head.substr(colon + 1);
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(),
                                        diagnostic.line);
    if (error != std::errc() || end != digits.data() + digits.size())
        return false;
    diagnostic.file = head.substr(0, colon);
    return true;
}

Diagnostic parse_line(std::string_view line)
{
    // The earliest marker behind a place wins, so a colon in a file name does no harm.
    for (std::size_t at = line.find(": "); at != std::string_view::npos;
         at = line.find(": ", at + 1)) {
        for (const KindMarker& marker : kKindMarkers) {
            Diagnostic diagnostic;
            if (line.substr(at).starts_with(marker.text) && read_place(line, at, diagnostic)) {
                diagnostic.kind = marker.kind;
                diagnostic.text = line.substr(at + marker.text.size());
                return diagnostic;
            }
        }
    }
    Diagnostic unplaced;
    unplaced.text = line;
    return unplaced;
}

bool is_blank_line(std::string_view line)
{
    for (char c : line)
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// mcpp's closing line "3 errors in preprocessor."
bool is_error_count(std::string_view text)
{
    return text.ends_with(" in preprocessor.") && !text.empty() &&
           std::isdigit(static_cast<unsigned char>(text[0]));
}

// mcpp's warnings about line numbers past 32767, the limit of C90: one when the count of a
// long source passes it, one for each "#line" directive with a greater number. The tools take
// line numbers far beyond it, and long generated sources are common; a number mcpp cannot
// take at all is an error, which stays.
bool is_long_source_warning(const Diagnostic& diagnostic)
{
    return diagnostic.kind == MSG_WARNING && diagnostic.text.starts_with("Line number \"") &&
           (diagnostic.text.ends_with("\" got beyond range") ||
            diagnostic.text.ends_with("\" is out of range of [1,32767]"));
}

bool continues_joined_string(const Diagnostic& diagnostic, const Diagnostic* previous)
{
    return previous && previous->text == kJoinedString && previous->file == diagnostic.file &&
           previous->line + 1 == diagnostic.line;
}

}  // namespace

std::vector<Diagnostic> parse_diagnostics(std::string_view text)
{
    std::vector<Diagnostic> diagnostics;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!is_blank_line(line))
            diagnostics.push_back(parse_line(line));
    }
    return diagnostics;
}

std::vector<Diagnostic> select_diagnostics(const std::vector<Diagnostic>& all,
                                           const DiagnosticContext& context)
{
    std::vector<Diagnostic> selected;
    const Diagnostic* previous = nullptr;
    bool unplaced_seen = false;
    for (const Diagnostic& diagnostic : all) {
        const Diagnostic* before = previous;
        previous = &diagnostic;
        if (diagnostic.file.empty()) {
            if (unplaced_seen || is_error_count(diagnostic.text))
                continue;
            unplaced_seen = true;
        }
        if (diagnostic.text == kLineEndNote || diagnostic.text == kNullCharacter ||
            is_long_source_warning(diagnostic))
            continue;
        if (context.assembly && diagnostic.kind == MSG_WARNING &&
            diagnostic.text.starts_with(kUnterminatedCharacter))
            continue;

        Diagnostic kept = diagnostic;
        if (context.assembly && diagnostic.text == kJoinedString) {
            if (continues_joined_string(diagnostic, before))
                continue;
            kept.kind = MSG_ERROR;
        }
        if (diagnostic.text.starts_with(kOpenComment))
            kept.kind = MSG_ERROR;
        if (kept.file.empty() || kept.file == context.mcpp_main_name) {
            if (kept.file.empty())
                kept.line = 0;
            kept.file = context.source_name;
        }
        selected.push_back(std::move(kept));
    }
    return selected;
}
