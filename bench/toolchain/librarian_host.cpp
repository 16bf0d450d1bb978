// bench_librarian <library> <list file>: builds a library of the objects named in the list
// file, one a line, through the librarian's entry as a host would call it: a create that
// replaces any old library, then one add with the whole list. Exits 0 when both succeed.
#include <fstream>
#include <string>

#include "record_lists.h"
#include "tool_loader.h"

namespace {

constexpr uint32_t kCreateOverExisting = 0x04;

int ignore_message(MsgType, char*, int, char*, long, char*)
{
    return 0;
}

int call_librarian(LibFileSetStruct record)
{
    unsigned errors = 0, warnings = 0;
    return call_tool_in<LibEntry>(XA_BIN_DIR, tool_bindings::kLibrarian,
                                  [](const std::string&) {}, record, &errors, &warnings);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 1;
    std::ifstream list(argv[2]);
    std::deque<std::string> names;
    std::deque<AddListNode> nodes;
    NodeChain<AddListNode> chain;
    for (std::string name; std::getline(list, name);) {
        if (name.empty())
            continue;
        const char* kept = names.emplace_back(name).c_str();
        chain.append(nodes.emplace_back(AddListNode{kept, 0, nullptr}));
    }
    LibFileSetStruct record{};
    record.msgOut = ignore_message;
    record.libraryFile = argv[1];
    record.libFlags = kCreateOverExisting;
    record.command = LIB_CREATE;
    if (is_failure(call_librarian(record)))
        return 2;
    record.command = LIB_ADD;
    record.addList = chain.head();
    return is_failure(call_librarian(record)) ? 2 : 0;
}
