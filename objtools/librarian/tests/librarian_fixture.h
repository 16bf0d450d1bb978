// The librarian fixture: each test gets its own folder, builds objects there and runs
// commands through the loaded hebrom.so, with the host's callbacks captured.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host_capture.h"
#include "messages.h"
#include "module_builder.h"
#include "records.h"
#include "scratch_dir.h"

namespace librarian {

struct LibOutcome {
    int result;
    unsigned errors;
    unsigned warnings;
};

class LibrarianTest : public ::testing::Test {
protected:
    LibrarianTest();

    std::filesystem::path path(const std::string& name) const { return dir_ / name; }
    // Writes `module` to "<file>" in the test folder and returns its path.
    std::string object(const std::string& file, const ModuleBuilder& module);
    // A module with the given publics, named after `name`, written to "<name>.obj".
    std::string simple_object(const std::string& name, const std::vector<std::string>& publics);

    // A record for `command` on the library "test.lib" with the capturing callbacks.
    LibFileSetStruct record(uint32_t command);
    const AddListNode* add_list(const std::vector<std::string>& objects);
    const NameListNode* module_list(const std::vector<std::string>& modules);

    // Runs one command through hebrom.so, loaded as a host loads it.
    LibOutcome run(const LibFileSetStruct& record);
    LibOutcome create();
    LibOutcome add(const std::vector<std::string>& objects, uint32_t lib_flags = 0);

    std::vector<uint8_t> library_bytes() const { return read_file(library_); }
    // The names in the test folder; a temporary left behind shows here.
    std::vector<std::string> folder() const;

    HostCapture host;
    ScratchDir scratch_;
    std::filesystem::path dir_;
    std::string library_;

private:
    std::deque<std::string> strings_;
    std::deque<AddListNode> add_nodes_;
    std::deque<NameListNode> name_nodes_;
};

}  // namespace librarian
