// One run of the mcpp library with its output and its diagnostics caught in memory.
#pragma once

#include <string>
#include <vector>

struct McppOutput {
    std::string text;         // the preprocessed source as mcpp wrote it
    std::string diagnostics;  // mcpp's diagnostic lines
};

// Runs mcpp once with `arguments` (without the program name). mcpp keeps its state in globals
// of its own; every run starts by resetting what a previous run in this process left behind.
McppOutput run_mcpp(const std::vector<std::string>& arguments);
