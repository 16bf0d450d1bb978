// Test support for the build steps: a project "demo" in a scratch folder (<scratch>/p/demo.prx,
// output directory <scratch>/p/CObject, include directories "/x/Include;"), a tool folder of
// stand-ins beside it, the Build list collected, and a prompt that records what it was shown
// together with whether the tool library it names was still loaded then.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "build_context.h"
#include "collected_output.h"
#include "fake_tool_folder.h"
#include "prj_info.h"
#include "scratch_dir.h"

class RecordingPrompt : public UserPrompt {
public:
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override;

    std::vector<std::string> shown;
    // Set before a call: the library whose loaded state each text records in `loaded`.
    std::string watched_library;
    std::vector<bool> loaded;
};

class BuildFixture {
public:
    BuildFixture();

    // Writes the source `stored` (relative to the project directory) and adds its record.
    CFileInfo& AddSource(const std::string& stored, const std::string& text = "source\n");
    // The operation's context, made on first use with `lib_dirs` as the Lib directories.
    BuildContext& Build();

    std::string InProject(const std::string& name) const { return ProjectDir + "/" + name; }
    std::string InOutput(const std::string& name) const { return OutputDir + "/" + name; }
    // The Build list's texts.
    std::vector<std::string> Lines() const;

    ScratchDir scratch;
    std::string ProjectDir;
    std::string OutputDir;
    std::string lib_dirs;
    FakeToolFolder tools;
    CPrjInfo project;
    CollectedOutput output;
    RecordingPrompt prompt;

private:
    std::unique_ptr<BuildContext> Context;
};

bool file_exists(const std::string& path);
std::string file_text(const std::string& path);
void write_file(const std::string& path, const std::string& text);
