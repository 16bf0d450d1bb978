// Test support: a tool folder of the test's own, holding copies of the stand-in tool libraries
// (copies, so that each folder's libraries are loaded as libraries of their own and find their
// own script), the script that tells their calls what to do, and the log of those calls.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// One logged call: the library's load name, its number among that library's calls, and the
// words of its record by name ("sourceFile", "objectList[0]", "argv[1]", ...).
struct FakeToolCall {
    std::string tool;
    int index = 0;
    std::map<std::string, std::string> words;

    // The word's logged value; "(missing)" when the record has no such word.
    std::string operator[](const std::string& name) const;
    // The values of "name[0]", "name[1]", ... in order.
    std::vector<std::string> List(const std::string& name) const;
};

class FakeToolFolder {
public:
    // Copies every stand-in library into `folder`, which is created.
    explicit FakeToolFolder(std::filesystem::path folder);

    const std::filesystem::path& Path() const { return Folder; }

    // Appends lines to the script.
    void Script(std::string_view lines) const;
    // Takes the library `tool` ("quissel") away.
    void Remove(std::string_view tool) const;
    // Puts a library without any tool entry in place of `tool`.
    void WithoutEntry(std::string_view tool) const;
    // The library file of `tool` in this folder.
    std::filesystem::path Library(std::string_view tool) const;

    std::vector<FakeToolCall> Calls() const;
    // The load names of the logged calls in call order.
    std::vector<std::string> Tools() const;
    // The calls of one library in order.
    std::vector<FakeToolCall> CallsOf(std::string_view tool) const;

private:
    std::filesystem::path Folder;
};

// The text the stand-ins log for a callback or a number.
std::string logged_pointer(const void* function);
std::string logged_number(unsigned long long value);
