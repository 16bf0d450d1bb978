// The console driver programs' shared start-up checks.
#include "driver_program_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "run_program.h"
#include "scratch_dir.h"

// Runs a driver program with given arguments and compares its exit code and both outputs with the
// texts its caller expects. The checks of refused outputs build a new scratch folder for each
// case, place a link in it, run the program there with TMPDIR inside that folder, and then compare
// the file contents and the names left behind. The expectations do not stop a check, so one
// failing case still lets the later ones run.
void expect_help_prints_usage(const std::filesystem::path& program, const std::string& banner,
                              const std::string& usage)
{
    for (const char* help : {"/h", "/H", "/?", "-h", "-H", "-?"}) {
        SCOPED_TRACE(help);
        ProgramRun run = run_program(program, {help});
        EXPECT_EQ(run.exit_code, 0);
        EXPECT_EQ(run.out, banner + usage);
        EXPECT_EQ(run.err, "");
    }
}

void expect_hint_without_arguments(const std::filesystem::path& program,
                                   const std::string& banner, const std::string& hint)
{
    ProgramRun run = run_program(program, {});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.out, banner);
    EXPECT_EQ(run.err, hint);
}

void expect_wrong_parameters(const std::filesystem::path& program, const std::string& banner,
                             std::initializer_list<WrongParameterCase> cases)
{
    for (const WrongParameterCase& c : cases) {
        SCOPED_TRACE(c.err);
        ProgramRun run = run_program(program, c.args);
        // A wrong parameter ends with 1; the refused outputs and lost messages checked further
        // down end with 2.
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.out, banner);
        EXPECT_EQ(run.err, c.err);
    }
}

namespace {

// Every file under `folder`, by its path relative to it, sorted.
std::vector<std::string> files_under(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // The iterator yields folders as well as files, so "tmp" is listed itself, and a file left in
    // it would appear as tmp/name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    // The iterator's order is unspecified; two lists can be compared only once sorted.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

void expect_outputs_onto_included_files_refused(
    const std::filesystem::path& program, const std::string& banner,
    const std::vector<std::pair<std::string, std::string>>& files,
    std::initializer_list<OutputOntoIncludedCase> cases)
{
    for (const OutputOntoIncludedCase& c : cases) {
        SCOPED_TRACE(c.err);
        ScratchDir folder;
        std::filesystem::create_directory(folder / "tmp");
        for (const auto& [name, text] : files)
            folder.write_text(name, text);
        // Taken before the link is made and the program runs. With the link's name added below, it
        // is exactly what the folder must hold afterwards.
        std::vector<std::string> before = files_under(folder.path());
        // A hard link is made to an existing file, so it needs the target's full path. A symbolic
        // link stores the target as written and is resolved from the link's own folder.
        if (c.hard)
            std::filesystem::create_hard_link(folder / c.target, folder / c.link);
        else
            std::filesystem::create_symlink(std::filesystem::path(c.target), folder / c.link);
        before.push_back(c.link);
        // The link's name was added at the end: a.c, tmp, out.obj must become a.c, out.obj, tmp to
        // match the sorted list taken after the run.
        std::sort(before.begin(), before.end());
        ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
        ProgramRun run = run_program(program, c.args, folder.path(), setting);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.out, banner + c.out);
        EXPECT_EQ(run.err, c.err);
        // A write through the link would change a file's text but leave the names the same, so
        // contents and names are both checked.
        for (const auto& [name, text] : files)
            EXPECT_EQ(folder.read_text(name), text) << name;
        EXPECT_EQ(files_under(folder.path()), before);
    }
}

void expect_lost_messages_fail(const std::filesystem::path& program,
                               const std::vector<std::string>& args,
                               const std::filesystem::path& working_dir)
{
    ProgramSetting lost;
    lost.output_lost = true;
    ProgramRun run = run_program(program, args, working_dir, lost);
    EXPECT_EQ(run.exit_code, 2);
    // Only the beginning is compared; what follows it may vary.
    EXPECT_TRUE(run.err.starts_with("Can't write the messages to the standard output"))
        << run.err;
}

void expect_outputs_onto_sources_refused(const std::filesystem::path& program,
                                         const std::string& banner,
                                         const std::array<std::string, 2>& sources,
                                         const std::string& source_text,
                                         std::initializer_list<OutputOntoSourceCase> cases)
{
    for (const OutputOntoSourceCase& c : cases) {
        SCOPED_TRACE(c.err);
        ScratchDir folder;
        std::filesystem::create_directory(folder / "tmp");
        for (const std::string& source : sources)
            folder.write_text(source, source_text);
        // The target is relative, so the link reaches the source beside it in the scratch folder.
        std::filesystem::create_symlink(c.source, folder / c.link);
        ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
        ProgramRun run = run_program(program, c.args, folder.path(), setting);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.out, banner);
        EXPECT_EQ(run.err, c.err);
        for (const std::string& source : sources)
            EXPECT_EQ(folder.read_text(source), source_text);
        // Besides the two sources only the link and "tmp" may remain, so an object or listing
        // written before the refusal would show up as an extra name.
        std::vector<std::string> entries = {c.link, sources[0], sources[1], "tmp"};
        std::sort(entries.begin(), entries.end());
        EXPECT_EQ(folder.entries(), entries);
        EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
    }
}
