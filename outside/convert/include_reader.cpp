// Reading the source and its includes, depth first, in place.
#include "include_reader.h"

#include <filesystem>

#include "kernel/paths.h"
#include "kernel/text_source.h"
#include "parser.h"

namespace ecpp {
namespace {

// Turns a source file and what it includes into one flat token list closed by a single End token.
// read scans a file and hands its directives to expand, which calls read again for a header it
// finds, so the tokens land where the include stood. A ".hpp" file replaces its include line,
// while other headers keep the line and have their tokens set between two markers. The set of
// included paths, shared by all levels, keeps a header from being read twice and ends include
// cycles.
struct IncludeLine {
    std::string name;
    bool quoted = false;
};

// The file an "#include" line names, or nothing for any other directive.
std::optional<IncludeLine> include_target(const std::string& line)
{
    // Skips the '#', which the text has to start with: on an empty string the compare below would
    // start past the end and throw.
    std::size_t i = 1;
    auto skip_blanks = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
    };
    skip_blanks();
    if (line.compare(i, 7, "include") != 0)
        return std::nullopt;
    i += 7;
    skip_blanks();
    // Also turns away #include_next and an include that names a macro, which then pass through
    // like other directives.
    if (i >= line.size() || (line[i] != '"' && line[i] != '<'))
        return std::nullopt;
    char closer = line[i] == '"' ? '"' : '>';
    std::size_t end = line.find(closer, i + 1);
    if (end == std::string::npos)
        return std::nullopt;
    // For #include "a.hpp" the opening quote is at 9 and the closing one at 15, so 5 characters
    // from 10 on are the name.
    return IncludeLine{line.substr(i + 1, end - i - 1), closer == '"'};
}

// The case of the extension does not matter, and a bare ".hpp" does not count.
bool is_hpp(const std::string& name)
{
    return name.size() > 4 && kernel::lower_ascii(name.substr(name.size() - 4)) == ".hpp";
}

std::optional<std::string> find_include(const std::string& name, const std::string& includer,
                                        const std::vector<std::string>& dirs)
{
    namespace fs = std::filesystem;
    // With an error code, a path that cannot be examined counts as not found instead of throwing.
    std::error_code ignored;
    // The includer's own directory comes first, for <> as well as for quotes; after it the given
    // directories are tried in order. The result is a full path because the included set is keyed
    // by those.
    fs::path beside = fs::path(includer).parent_path() / name;
    if (fs::is_regular_file(beside, ignored))
        return kernel::full_path(beside.string());
    for (const std::string& dir : dirs) {
        fs::path candidate = fs::path(dir) / name;
        if (fs::is_regular_file(candidate, ignored))
            return kernel::full_path(candidate.string());
    }
    return std::nullopt;
}

// Serves one unit. It holds references to the directories, file records and log, which must
// outlive it.
class IncludeReader {
public:
    IncludeReader(const std::vector<std::string>& dirs, SourceFiles& files, MessageLog& log)
        : dirs_(dirs), files_(files), log_(log)
    {
    }

    // Appends the tokens of `path` (End left out) to `out`; false when it cannot be read.
    bool read(const std::string& path, BranchPathPtr outer, std::vector<Token>& out)
    {
        std::optional<std::string> text = kernel::read_text_file(path.c_str());
        if (!text)
            return false;
        // Recorded before the includes are expanded, so a header that includes itself, directly or
        // through others, is not entered again.
        files_.included.insert(kernel::full_path(path));
        // Token places point to this string, so the elements of names must stay where they are as
        // more files are added.
        const std::string* name = &files_.names.emplace_back(path);
        std::vector<Token> tokens = scan_text(*text, name, std::move(outer), counter_, log_);
        tokens.pop_back();
        for (Token& token : tokens) {
            // True from expand means that `out` already holds whatever is to stand for the
            // directive.
            if (token.kind == TokenKind::Directive && expand(token, path, out))
                continue;
            out.push_back(std::move(token));
        }
        return true;
    }

private:
    // True when the directive was replaced by a ".hpp" file's tokens.
    bool expand(const Token& directive, const std::string& includer, std::vector<Token>& out)
    {
        std::optional<IncludeLine> target = include_target(directive.text);
        if (!target)
            return false;
        std::optional<std::string> found = find_include(target->name, includer, dirs_);
        // The line is dropped in each case here: the file is inlined, was inlined earlier, or is
        // reported as not found.
        if (is_hpp(target->name)) {
            if (!found)
                log_.report(Msg::kIncludeNotFound, directive.place, target->name);
            else if (!files_.included.count(*found) && !read(*found, directive.branches, out))
                log_.report(Msg::kIncludeNotFound, directive.place, target->name);
            return true;
        }
        out.push_back(directive);
        if (!found) {
            // A missing <> header goes unreported, since the C compiler may know where it is.
            if (target->quoted)
                log_.report(Msg::kHeaderNotFound, directive.place, target->name);
            return true;
        }
        // A repeated include keeps its line but adds no second copy of the tokens.
        if (files_.included.count(*found))
            return true;
        out.push_back({TokenKind::Punct, std::string(kCHeaderBegin), directive.place, directive.branches});
        // The end marker follows whatever this returns, so the markers stay paired.
        read(*found, directive.branches, out);
        out.push_back({TokenKind::Punct, std::string(kCHeaderEnd), directive.place, directive.branches});
        return true;
    }

    const std::vector<std::string>& dirs_;
    SourceFiles& files_;
    MessageLog& log_;
    // One counter serves all files of the unit, as nested reads run on the same reader.
    ConditionalCounter counter_;
};

}  // namespace

std::optional<std::vector<Token>> read_unit_tokens(const std::string& path,
                                                   const std::vector<std::string>& include_dirs,
                                                   SourceFiles& files, MessageLog& log)
{
    std::vector<Token> tokens;
    IncludeReader reader(include_dirs, files, log);
    if (!reader.read(path, nullptr, tokens))
        return std::nullopt;
    // The source itself, as read records a file's name before going into its includes; this needs
    // names to be empty at the start.
    const std::string* last = &files.names.front();
    tokens.push_back({TokenKind::End, "", {last, tokens.empty() ? 1 : tokens.back().place.line}, nullptr});
    return tokens;
}

}  // namespace ecpp
