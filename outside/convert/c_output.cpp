// Naming and writing the output files.
#include "c_output.h"

#include <filesystem>

#include "output_destination.h"
#include "staged_output.h"

namespace ecpp {

// Works out where each output goes and writes it there through a staged file. The two path
// functions share output_folder and only rearrange text, without touching the disk.
std::string output_folder(const ConvertOptions& options)
{
    if (!options.output_dir.empty())
        return options.output_dir;
    // A bare "a.cpp" has no parent path, so its folder becomes ".".
    std::string parent = std::filesystem::path(options.source).parent_path().string();
    return parent.empty() ? "." : parent;
}

std::string c_file_path(const ConvertOptions& options)
{
    // Only the last extension goes: "src/a.b.cpp" gives "a.b.c".
    std::string stem = std::filesystem::path(options.source).stem().string();
    return (std::filesystem::path(output_folder(options)) / (stem + ".c")).string();
}

std::string link_file_path(const ConvertOptions& options)
{
    // The host hands the project's name; only its last part names the file.
    std::string stem = std::filesystem::path(options.link_stem).filename().string();
    // Dots in the link name stay, since filename() cuts no extension: "out/app.v2" ends as
    // "app.v2_lnk.c".
    return (std::filesystem::path(output_folder(options)) / (stem + "_lnk.c")).string();
}

std::string link_unit_text(const std::string& file_name)
{
    return "#line 1 \"" + file_name + "\"\n"
           "/* The static initialisers to run before main, ended by a null entry. */\n"
           "void (*_inittab[1])(void) = { 0 };\n";
}

bool write_whole_file(const std::string& path, const std::string& text, MessageLog& log)
{
    StagedOutput output(path);
    // The chain stops at the first step that fails, so commit is reached only once the whole text
    // was accepted.
    bool written = output.open() && output.write(text) &&
                   output.commit() == StagedOutput::Commit::Done;
    if (!written)
        log.report_run_failure(Msg::kOutputNotWritten, path, output.failure());
    return written;
}

void remove_older_output(const std::string& path)
{
    remove_earlier_output(path);
}

}  // namespace ecpp
