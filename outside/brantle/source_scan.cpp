// Reading a file a piece at a time; of each line only its start is kept, enough to see a
// "#line" directive behind any blanks a real source puts in front of it.
#include "source_scan.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include "line_directive_guard.h"
#include "regular_input.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kLineStartKept = 4096;

class Scanner {
public:
    explicit Scanner(SourceScan& scan) : scan_(scan) {}

    // A line may span pieces, so `line_start_` and `line_` carry over between calls: "#li" at the
    // end of one piece and "ne 5" at the start of the next are joined before the line is judged.
    void read(std::string_view piece)
    {
        while (!piece.empty()) {
            std::size_t end = piece.find('\n');
            std::string_view part = piece.substr(0, end);
            // Looks at the whole part, before the cut below, so a null far along a long line is
            // still found.
            note_null(part);
            if (line_start_.size() < kLineStartKept)
                line_start_.append(part.substr(0, kLineStartKept - line_start_.size()));
            if (end == std::string_view::npos)
                return;
            end_line();
            piece.remove_prefix(end + 1);
        }
    }

    // Judges a last line that has no line end; call it once, after the last piece.
    void finish()
    {
        if (!line_start_.empty())
            end_line();
    }

private:
    void note_null(std::string_view part)
    {
        // Lines count from 1, so 0 means none found yet, and only the first null's line is kept.
        if (scan_.null_line == 0 && part.find('\0') != std::string_view::npos)
            scan_.null_line = line_;
    }

    void end_line()
    {
        scan_.line_directives = scan_.line_directives || has_line_directives(line_start_);
        line_start_.clear();
        ++line_;
    }

    SourceScan& scan_;
    std::string line_start_;
    long line_ = 1;
};

}  // namespace

SourceScan scan_source(const std::string& path)
{
    SourceScan scan;
    std::FILE* file = open_file_input(path);
    if (!file)
        return scan;
    Scanner scanner(scan);
    char piece[65536];
    bool first = true;
    std::size_t count = 0;
    while ((count = std::fread(piece, 1, sizeof piece, file)) > 0) {
        std::string_view text(piece, count);
        if (first && text.starts_with(kByteOrderMark)) {
            scan.byte_order_mark = true;
            text.remove_prefix(kByteOrderMark.size());
        }
        first = false;
        scanner.read(text);
    }
    // The error state must be asked for before fclose ends the stream.
    scan.read = !std::ferror(file);
    std::fclose(file);
    scanner.finish();
    return scan;
}
