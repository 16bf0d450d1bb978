// "#line", "#pragma" and the older line marker.
#include "scan/directive_line.h"

#include <charconv>

#include "diagnostics/diagnostics.h"
#include "output/source_files.h"
#include "run.h"

namespace {

// Applies the directive lines the scanner hands over, so that messages name the right file and
// line of the original source. A "#line" text is split into its number and quoted name, the name
// is checked and stripped of its quotes, and the new file and line base are then stored in the
// run. The older marker changes the file name alone.
constexpr std::string_view kLine = "#line";

bool starts_with(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

void invalid_file(CompileRun& run)
{
    report_diagnostic(run, msg::kInvalidPreprocessedFile, DiagnosticKind::kFatal);
}

struct LineDirective {
    long number = 0;
    std::string name;   // with its quotes
};

// The number stands between the first and the second blank, the quoted name after the second.
LineDirective parse_line_directive(std::string_view text)
{
    LineDirective d;
    std::size_t first = text.find(' ');
    if (first == std::string_view::npos)
        return d;
    std::size_t second = text.find(' ', first + 1);
    std::string_view number = text.substr(first + 1, second == std::string_view::npos
                                                         ? std::string_view::npos
                                                         : second - first - 1);
    std::from_chars(number.data(), number.data() + number.size(), d.number);
    if (second != std::string_view::npos)
        d.name = copy_quoted_name(text.substr(second + 1));
    return d;
}

bool is_quoted(std::string_view name)
{
    return name.size() >= 2 && name.front() == '"' && name.back() == '"';
}

}  // namespace

std::string copy_quoted_name(std::string_view text)
{
    if (text.empty())
        return {};
    // The search starts at 1 because the opening quote at 0 would otherwise end the name at once.
    std::size_t quote = text.find('"', 1);
    return std::string(text.substr(0, quote == std::string_view::npos ? text.size() : quote + 1));
}

bool handle_directive_line(CompileRun& run, std::string_view text)
{
    bool first_line = run.source.lines.physical == 1;
    if (first_line && !starts_with(text, "#line 1"))
        invalid_file(run);
    if (!starts_with(text, kLine)) {
        if (text.find("#pragma") == std::string_view::npos)
            invalid_file(run);
        return false;
    }
    LineDirective d = parse_line_directive(text);
    // The code below relies on this fatal report not returning: with an empty name, substr(1, ...)
    // would throw.
    if (!is_quoted(d.name))
        report_diagnostic(run, msg::kIllegalCppFileName, DiagnosticKind::kFatal,
                          MessageArgs(d.name));
    std::string name = d.name.substr(1, d.name.size() - 2);
    source_file_changed(run, name.c_str());
    run.source.lines.base = d.number;
    run.source.lines.base_physical = run.source.lines.physical + 1;
    run.source.captured.clear();
    return first_line && !name.empty();
}

void handle_line_marker(CompileRun& run, std::string_view text)
{
    std::size_t end = text.find_first_of(" \t\r");
    run.current_file_name = std::string(text.substr(0, end));
}
