// Test support for the build manager: managers of the fixture's project (a fresh one for each
// operation, as the runner makes them) sharing one build lock, and the Build list read from a
// given line on.
#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "build_fixture.h"
#include "build_manager.h"

class ManagerFixture {
public:
    // A manager of the project, its project and its Build list the fixture's.
    std::unique_ptr<CBuildManager> Manager()
    {
        auto manager = std::make_unique<CBuildManager>(
            fixture.project, BuildEnvironment{fixture.tools.Path(), fixture.lib_dirs},
            fixture.output, fixture.prompt, build_lock);
        manager->SetProject(&fixture.project);
        return manager;
    }

    // The Build list's texts from line `first` on.
    std::vector<std::string> LinesFrom(std::size_t first) const
    {
        std::vector<std::string> lines = fixture.Lines();
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(
                                                       std::min(first, lines.size())));
        return lines;
    }

    BuildFixture fixture;
    std::mutex build_lock;
};

// The three lines that end an operation: an empty line, `summary`, an empty line.
inline std::vector<std::string> summary_lines(const std::string& summary)
{
    return {"", summary, ""};
}
