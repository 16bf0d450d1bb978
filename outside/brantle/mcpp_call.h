// One run of the mcpp library with its output and its diagnostics caught in memory.
#pragma once

#include <string>
#include <vector>

struct McppOutput {
    bool completed = false;   // false when mcpp failed inside itself (a crash on its input)
    std::string text;         // the preprocessed source as mcpp wrote it
    std::string diagnostics;  // mcpp's diagnostic lines
};

// Runs mcpp once with `arguments` (without the program name). mcpp keeps its state in globals
// of its own and has fixed buffers that some inputs overrun, so it runs in a child process of
// its own: each run starts from a fresh state, and a crash on hostile input ends that child
// only, leaving `completed` false.
McppOutput run_mcpp(const std::vector<std::string>& arguments);
