// Rewriting mcpp's line markers. The writer keeps the place (file and number) that the next
// line of its output will have; a marker is written only in front of a content line and only
// when it names another place, so markers that mcpp writes one after another, or that repeat
// the place already reached, collapse into one or none.
//
// mcpp names the source and the files found in include directories by their full paths, but a
// file found beside the file that includes it by its name relative to that file's folder
// ("c.inc", "../x/d.inc"). Such a name opens nothing for the readers, so the rewriter follows
// the nesting of the files, which mcpp's flags on the markers that enter and leave an include
// give, and writes every file by its full path (the source by the host's name). A file that a
// "#line" directive names is written as the directive names it, whatever gives the name (a
// string, a macro, __FILE__) and whatever the line.
//
// In assembler-source mode mcpp writes an unknown directive line as it reads it, out of turn:
// its numbering of the output goes on as if the line were not there. Such a line is written
// with a marker of its own true place (which mcpp's warning about it names), and mcpp's empty
// stand-in for it afterwards is left out.
#include "line_rewriter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <vector>

#include "blanks.h"
#include "line_directive_guard.h"

namespace {

// The files mcpp is reading, outermost first, by mcpp's name and by the name written.
class FileStack {
public:
    FileStack(std::string_view source_name, std::string_view main_alias)
        : source_name_(source_name), main_alias_(main_alias)
    {
    }

    // Follows the marker and gives the name to write for its file. mcpp's flag tells an include
    // (entered, its name relative to the includer's folder) and the way back to the includer;
    // any other marker stays in the current file, and one that names another file comes from a
    // "#line" directive, which renames the current file: it is written as the directive wrote
    // it, and its includes are still found beside the file read.
    std::string follow(const LineMarker& marker)
    {
        if (files_.empty()) {
            const std::string& mcpp_name = marker.file;
            files_.push_back({mcpp_name, absolute(mcpp_name), std::string(source_name_)});
        } else if (marker.flag == LineMarker::kEnter) {
            std::string full = resolve(marker.file);
            if (std::find(entered_.begin(), entered_.end(), full) == entered_.end())
                entered_.push_back(full);
            files_.push_back({marker.file, full, full});
        } else if (marker.flag == LineMarker::kReturn) {
            if (files_.size() > 1)
                files_.pop_back();
        } else if (!names_current(marker.file)) {
            files_.back().mcpp_name = marker.file;
            files_.back().written = marker.file;
        }
        return files_.back().written;
    }

    // The full paths of the files entered after the source, each once, in the order first
    // entered.
    const std::vector<std::string>& entered() const { return entered_; }

    const std::string& current() const { return files_.back().written; }

    // Whether `name`, mcpp's name for a file in its diagnostics (a full path where its markers
    // may give a relative one), is the file being read.
    bool current_is(const std::string& name) const
    {
        const File& file = files_.back();
        if (name == file.mcpp_name || absolute(name) == file.full ||
            (files_.size() == 1 && is_alias(name)))
            return true;
        std::error_code ignored;
        return std::filesystem::equivalent(name, file.full, ignored);
    }

    bool empty() const { return files_.empty(); }

private:
    struct File {
        std::string mcpp_name;
        std::string full;     // its full path, to which its includes' names are relative
        std::string written;  // the name in the output
    };

    static std::string absolute(const std::string& name)
    {
        return std::filesystem::absolute(name).lexically_normal().string();
    }

    std::string resolve(const std::string& mcpp_name) const
    {
        std::filesystem::path name(mcpp_name);
        if (name.is_absolute())
            return name.lexically_normal().string();
        std::filesystem::path folder = std::filesystem::path(files_.back().full).parent_path();
        return (folder / name).lexically_normal().string();
    }

    // Whether mcpp's `mcpp_name` is its name for the current file. (The name a copy of the
    // source gives itself in its first line is the source's as the host named it: written
    // as a rename, it is the same name.)
    bool names_current(const std::string& mcpp_name) const
    {
        return mcpp_name == files_.back().mcpp_name;
    }

    bool is_alias(const std::string& mcpp_name) const
    {
        return !main_alias_.empty() && mcpp_name == main_alias_;
    }

    std::string_view source_name_;
    std::string_view main_alias_;
    std::vector<File> files_;
    std::vector<std::string> entered_;
};

class MarkerWriter {
public:
    // Writes the first marker: the readers require it as the very first line.
    MarkerWriter(std::string& out, const std::string& first_file) : out_(out)
    {
        write_marker(1, first_file);
        next_line_ = line_;
        next_file_ = file_;
    }

    // The place of the next line, as a marker announced it.
    void announce(long line, std::string file)
    {
        next_line_ = line;
        next_file_ = std::move(file);
    }

    void write_content(std::string_view text)
    {
        // An empty line for a place already written is mcpp's stand-in for a directive line
        // that it wrote out of turn; it carries nothing, so it is left out.
        if (text.empty() && next_file_ == file_ && next_line_ < line_) {
            ++next_line_;
            return;
        }
        if (next_line_ != line_ || next_file_ != file_)
            write_marker(next_line_, next_file_);
        write_line(text);
        ++next_line_;
    }

    // A line that mcpp wrote out of turn: it stands on `line` of `file`, and mcpp's own
    // numbering of the lines around it goes on as if it were not there.
    void write_out_of_turn(std::string_view text, long line, const std::string& file)
    {
        if (line != line_ || file != file_)
            write_marker(line, file);
        write_line(text);
    }

private:
    void write_marker(long line, const std::string& file)
    {
        out_ += "#line " + std::to_string(line) + " \"" + file + "\"\n";
        line_ = line;
        file_ = file;
    }

    void write_line(std::string_view text)
    {
        out_.append(text);
        out_.push_back('\n');
        ++line_;
    }

    std::string& out_;
    long line_ = 0;  // the place the readers give the next line written
    std::string file_;
    long next_line_ = 0;  // the place mcpp gives its next line
    std::string next_file_;
};

// Whether the output line `text` is the passed directive `directive`, which mcpp names in the
// file it is reading.
bool is_passed_line(std::string_view text, const PassedDirective& directive,
                    const FileStack& files)
{
    return !files.empty() && is_directive_line(text, directive) &&
           files.current_is(directive.file);
}

}  // namespace

bool parse_line_marker(std::string_view text, LineMarker& marker)
{
    if (!text.starts_with('#'))
        return false;
    text = skip_blanks(text.substr(1));
    if (text.starts_with("line") && text.size() > 4 && is_blank(text[4]))
        text = skip_blanks(text.substr(4));
    const char* end = text.data() + text.size();
    auto [rest, error] = std::from_chars(text.data(), end, marker.line);
    if (error != std::errc() || rest == text.data())
        return false;
    text = skip_blanks(text.substr(static_cast<std::size_t>(rest - text.data())));
    marker.file.clear();
    marker.flag = LineMarker::kNoFlag;
    if (text.empty())
        return true;
    std::size_t close = text.rfind('"');
    if (!text.starts_with('"') || close == 0)
        return false;
    marker.file = text.substr(1, close - 1);
    std::string_view flags = skip_blanks(text.substr(close + 1));
    if (flags.starts_with('1') || flags.starts_with('2'))
        marker.flag = flags.front() == '1' ? LineMarker::kEnter : LineMarker::kReturn;
    return true;
}

bool is_pragma_line(std::string_view text)
{
    if (!text.starts_with('#'))
        return false;
    text = skip_blanks(text.substr(1));
    return text.starts_with("pragma") &&
           (text.size() == 6 || std::isspace(static_cast<unsigned char>(text[6])));
}

RewrittenOutput rewrite_output(std::string_view mcpp_text, std::string_view source_name,
                               bool assembly, const std::vector<PassedDirective>& passed,
                               std::string_view main_alias)
{
    RewrittenOutput result;
    MarkerWriter writer(result.text, std::string(source_name));
    FileStack files(source_name, main_alias);
    std::size_t next_passed = 0;  // the first passed directive not yet met in the output
    while (!mcpp_text.empty()) {
        std::size_t end = mcpp_text.find('\n');
        std::string_view line = mcpp_text.substr(0, end);
        mcpp_text.remove_prefix(end == std::string_view::npos ? mcpp_text.size() : end + 1);

        LineMarker marker;
        if (parse_line_marker(line, marker)) {
            if (files.empty())
                result.mcpp_main_name = marker.file;
            if (marker.file.empty() && !files.empty())
                writer.announce(marker.line, files.current());
            else
                writer.announce(marker.line, files.follow(marker));
            continue;
        }
        if (is_place_pragma(line))
            continue;
        if (next_passed < passed.size() && is_passed_line(line, passed[next_passed], files)) {
            writer.write_out_of_turn(line, passed[next_passed].line, files.current());
            ++next_passed;
        } else if (assembly && is_pragma_line(line)) {
            writer.write_content("");
        } else {
            writer.write_content(line);
        }
    }
    result.files_entered = files.entered();
    return result;
}
