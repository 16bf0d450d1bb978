// What every step of one build operation works with: the project, the folder its tools are
// loaded from, the Lib directories of the IDE options, where its lines go, whom a missing
// tool is reported to, its cancel flag and its totals, and what earlier steps leave for later
// ones (the objects to link or archive, the models of the last compiled C source, the names of
// the pre-link step). One object per operation; nothing of a build lives anywhere else.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "build_operation.h"
#include "prj_info.h"
#include "tool_loader.h"
#include "user_prompt.h"

// Errors and warnings of one operation, as the summary line prints them.
struct BuildTotals {
    unsigned errors = 0;
    unsigned warnings = 0;
};

// Where the build finds what is not part of the project.
struct BuildEnvironment {
    std::filesystem::path tool_dir;   // the tool libraries
    std::string lib_dirs;             // the IDE options' Lib directories, separated by ";"
};

// The code and data models as the tools' codes (the compiler record's genCodeModel and
// genDataModel).
struct ModelCodes {
    int code = 0;
    int data = 0;
};

// The files of an Embedded C++ project's pre-link step; empty when it did not run.
struct PrelinkNames {
    std::string source;    // the translator's "_lnk.c" file
    std::string object;
    std::string listing;
};

class BuildContext {
public:
    // `project`, `output` and `prompt` must outlive the context.
    BuildContext(CPrjInfo& project, BuildEnvironment environment, OutputSink& output,
                 UserPrompt& prompt);
    BuildContext(const BuildContext&) = delete;
    BuildContext& operator=(const BuildContext&) = delete;

    CPrjInfo& GetProject() const { return Project; }
    ProjectDirs GetDirs() const { return Project.GetDirs(); }
    const std::filesystem::path& GetToolDir() const { return Environment.tool_dir; }
    const std::string& GetLibDirs() const { return Environment.lib_dirs; }
    OutputSink& GetOutput() const { return Operation.GetOutput(); }
    UserPrompt& GetPrompt() const { return Prompt; }
    // Shows the loader's texts for a missing library or entry.
    const LoaderReport& GetLoaderReport() const { return Report; }
    // The operation the tools' callbacks report to while a step runs.
    BuildOperation& GetOperation() { return Operation; }

    void Cancel() { Operation.Cancel(); }
    bool IsCancelRequested() const { return Operation.IsCancelRequested(); }

    const BuildTotals& GetTotals() const { return Totals; }
    void AddErrors(unsigned count) { Totals.errors += count; }
    void AddWarnings(unsigned count) { Totals.warnings += count; }
    // Adds a finished step's counters: a failing step (result 2 to 5) adds both and at least
    // one error, so that a failure the tool could not count (a missing library, a stop) never
    // reads "0 error(s)"; a successful one adds its warnings.
    void CountStep(int result, unsigned errors, unsigned warnings);

    // A line of the operation's own in the output, without a target.
    void AddLine(std::string text) { GetOutput().AddLine({std::move(text), {}, 0}); }

    // The object files of this operation in project order, full paths.
    std::vector<std::string> Objects;
    // Set each time a C source's compiler record is filled.
    std::optional<ModelCodes> CompiledModels;
    PrelinkNames Prelink;

private:
    CPrjInfo& Project;
    BuildEnvironment Environment;
    UserPrompt& Prompt;
    LoaderReport Report;
    BuildOperation Operation;
    BuildTotals Totals;
};
