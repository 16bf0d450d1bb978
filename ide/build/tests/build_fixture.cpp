// The build steps' test project.
#include "build_fixture.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Each prompt is answered with Ok at once, so a step under test does not wait for a user.
PromptAnswer RecordingPrompt::Show(std::string_view text, PromptIcon, PromptButtons)
{
    shown.emplace_back(text);
    if (!watched_library.empty()) {
        // RTLD_NOLOAD only asks whether the library is already in memory and loads nothing. A
        // handle returned here adds a reference, which dlclose gives back; otherwise the check
        // itself would keep the library loaded.
        void* handle = dlopen(watched_library.c_str(), RTLD_NOW | RTLD_NOLOAD);
        loaded.push_back(handle != nullptr);
        if (handle)
            dlclose(handle);
    }
    return PromptAnswer::Ok;
}

// Members are built in the order the class declares them, so scratch must stay before ProjectDir,
// and ProjectDir before OutputDir.
BuildFixture::BuildFixture()
    : ProjectDir((scratch.path() / "p").string()),
      OutputDir(ProjectDir + "/CObject"),
      tools(scratch.path() / "tools"),
      project(ProjectDefaults{"/x/Include;", "/x/Lib", {}})
{
    std::filesystem::create_directories(OutputDir);
    project.SetPath(ProjectDir + "/demo.prx");
    project.SetDir(ProjectDir);
    project.SetOutputDir(OutputDir);
    project.SetAbsFile(ProjectDir + "/demo.abs");
    project.SetHexFile(ProjectDir + "/demo.hex");
    project.SetMapFile(ProjectDir + "/demo.map");
    project.SetFileName("demo", "prx");
}

// Returns the record held in the project, not a copy, so changes made through it reach the build
// steps.
CFileInfo& BuildFixture::AddSource(const std::string& stored, const std::string& text)
{
    write_file(InProject(stored), text);
    project.AppendFile(CFileInfo(stored, project.GetDirs()));
    return project.Files.back();
}

BuildContext& BuildFixture::Build()
{
    // Later calls return the same context, so lib_dirs must be set before the first one.
    if (!Context)
        Context = std::make_unique<BuildContext>(
            project, BuildEnvironment{tools.Path(), lib_dirs}, output, prompt);
    return *Context;
}

std::vector<std::string> BuildFixture::Lines() const
{
    std::vector<std::string> texts;
    for (const OutputLine& line : output.GetLines())
        texts.push_back(line.Text);
    return texts;
}

bool file_exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_file(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the text can be read back on
    // return. Earlier content is replaced.
    std::ofstream(path, std::ios::binary) << text;
}
