// The fixture of a driver's pipeline tests: the pipeline runs in a scratch folder of its own,
// seen as the current directory as by a user running the driver there, and a test sees what
// it printed and its exit code.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "scratch_dir.h"

struct PipelineOutcome {
    int exit_code;
    std::string out;
    std::string err;
};

class PipelineFolderTest : public testing::Test {
protected:
    // The run's temporary folder ($TMPDIR) lies inside the scratch folder, as "tmp", where a
    // test can see that nothing is left.
    void SetUp() override
    {
        previous_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(folder.path());
        std::filesystem::create_directory(folder / "tmp");
        const char* tmp = std::getenv("TMPDIR");
        previous_tmp_ = tmp ? std::optional<std::string>(tmp) : std::nullopt;
        ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    }
    void TearDown() override
    {
        if (previous_tmp_)
            ::setenv("TMPDIR", previous_tmp_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        std::filesystem::current_path(previous_dir_);
    }

    bool temporary_folder_empty() const { return std::filesystem::is_empty(folder / "tmp"); }

    void write(const std::string& name, const std::string& text) const
    {
        folder.write_text(name, text);
    }
    std::string read(const std::string& name) const { return folder.read_text(name); }
    static bool exists(const std::string& name) { return std::filesystem::exists(name); }

    // The argument vector of `words`, which must outlive it.
    static std::vector<char*> argument_vector(std::vector<std::string>& words)
    {
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        return argv;
    }

    // Runs `pipeline` with its standard output and error captured.
    static PipelineOutcome captured(const std::function<int()>& pipeline)
    {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        int exit_code = pipeline();
        std::string out = testing::internal::GetCapturedStdout();
        return {exit_code, out, testing::internal::GetCapturedStderr()};
    }

    ScratchDir folder;

private:
    std::filesystem::path previous_dir_;
    std::optional<std::string> previous_tmp_;
};
