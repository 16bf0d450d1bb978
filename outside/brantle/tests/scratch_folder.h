// Test support: a folder of its own for each test, removed again when the test ends.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Gives a test a directory under the system's temporary one, which the constructor empties and
// creates and the destructor deletes with all it holds. Names given to the other methods are
// relative to that directory, so a test can write an input, pass on its full path and read a
// result back.
class ScratchFolder {
public:
    ScratchFolder()
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("brantle_" + std::string(info ? info->name() : "test") + "_" +
                 std::to_string(getpid()));
        // A run that was killed never reached its destructor, and a process id can come round
        // again.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~ScratchFolder()
    {
        // With an error_code a failed removal doesn't throw, which in a destructor would end the
        // program.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::string path(const std::string& name) const { return (root_ / name).string(); }

    // Writes `text` to `name` (creating its folders) and gives the full path.
    std::string write(const std::string& name, const std::string& text) const
    {
        std::filesystem::path file = root_ / name;
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream closes at the end of this statement, before the path is returned.
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

    std::string read(const std::string& name) const
    {
        std::ifstream in(root_ / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(root_ / name); }

private:
    std::filesystem::path root_;
};
