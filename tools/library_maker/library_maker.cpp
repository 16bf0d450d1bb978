// Build-time librarian host: makes a library of object files with the librarian library of a
// given folder, as the project's build needs it for the run-time libraries.
//
//     xa_library_maker <tool folder> <library> <object> [object ...]
//
// The library is created anew (an older file of the name is replaced) and the objects are added
// in the order given. The librarian's messages go to the error output; the exit code is 0 when
// both steps succeeded, 2 otherwise, 1 on a wrong call.
#include <cstdio>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "records.h"
#include "tool_contract.h"
#include "tool_loader.h"

namespace {

constexpr uint32_t kCaseSensitive = 1u << 1;
constexpr uint32_t kCreateOverExisting = 1u << 2;

int print_message(MsgType type, char* tool, int number, char* file, long line, char* text)
{
    std::fprintf(stderr, "%d %s:%d %s(%ld): %s\n", static_cast<int>(type), tool ? tool : "",
                 number, file ? file : "", line, text ? text : "");
    return 0;
}

void print_report(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

int call_librarian(const std::filesystem::path& tools, const std::string& library,
                   uint32_t command, const AddListNode* members)
{
    LibFileSetStruct record{};
    record.msgOut = print_message;
    record.libraryFile = library.c_str();
    record.libFlags = kCaseSensitive | kCreateOverExisting;
    record.command = command;
    record.addList = members;
    unsigned errors = 0, warnings = 0;
    return call_tool_in<LibEntry>(tools, tool_bindings::kLibrarian, print_report, record,
                                  &errors, &warnings);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: xa_library_maker <tool folder> <library> <object>...\n");
        return 1;
    }
    const std::filesystem::path tools = argv[1];
    const std::string library = argv[2];
    std::error_code ignored;
    std::filesystem::remove(library, ignored);
    // The add list runs in the order given; a deque never moves the nodes it links.
    std::deque<AddListNode> nodes;
    const AddListNode* first = nullptr;
    for (int i = argc - 1; i >= 3; --i)
        first = &nodes.emplace_back(AddListNode{argv[i], 0, first});
    if (is_failure(call_librarian(tools, library, LIB_CREATE, nullptr)) ||
        is_failure(call_librarian(tools, library, LIB_ADD, first)))
        return 2;
    return 0;
}
