// Test support: a library made by the real librarian, loaded from the build's folder as a host
// loads it, for the tests of the programs that read libraries (the linker, its console driver,
// the end-to-end runs).
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "records.h"
#include "tool_contract.h"
#include "tool_loader.h"

// Creates `library` with the librarian of `bin_dir` and adds the object files `members` to it,
// in that order, in one add command. `lib_flags` goes to both calls; `msg_out` receives the
// librarian's messages (none are passed on when it is null). Gives the result of the first call
// that fails, otherwise that of the add.
inline int make_library_with_librarian(const std::filesystem::path& bin_dir,
                                       const std::string& library,
                                       const std::vector<std::string>& members,
                                       uint32_t lib_flags = 0, MsgOutCallback msg_out = nullptr)
{
    std::deque<AddListNode> nodes;  // a deque never moves the nodes the list points into
    const AddListNode* first = nullptr;
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        first = &nodes.emplace_back(AddListNode{it->c_str(), 0, first});
    int result = EXIT_FATAL;
    for (uint32_t command : {LIB_CREATE, LIB_ADD}) {
        LibFileSetStruct record{};
        record.msgOut = msg_out;
        record.libraryFile = library.c_str();
        record.libFlags = lib_flags;
        record.command = command;
        record.addList = command == LIB_ADD ? first : nullptr;
        unsigned errors = 0, warnings = 0;
        result = call_tool_in<LibEntry>(bin_dir, tool_bindings::kLibrarian,
                                        [](const std::string&) {}, record, &errors, &warnings);
        if (is_failure(result))
            break;
    }
    return result;
}
