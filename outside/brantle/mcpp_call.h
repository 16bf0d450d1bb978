// One run of the mcpp library with its output and its diagnostics caught in memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct McppOutput {
    bool completed = false;   // false when mcpp failed inside itself (a crash on its input)
    std::string text;         // the preprocessed source as mcpp wrote it
    std::string diagnostics;  // mcpp's diagnostic lines
};

// The address space mcpp may take beyond what the process held when it started. mcpp takes
// about a quarter of a megabyte for each level of nested macro calls, and their expansion
// grows with the square of the depth; a real source needs a small part of this.
inline constexpr std::size_t kMcppMemoryBudget = std::size_t{512} << 20;

// Runs mcpp once with `arguments` (without the program name). mcpp keeps its state in globals
// of its own and has fixed buffers that some inputs overrun, so it runs in a child process of
// its own, which may grow by `memory_budget` bytes: each run starts from a fresh state, and a
// crash on hostile input or running out of the budget ends that child only, leaving
// `completed` false. Memory running out in this process throws std::bad_alloc, after the
// child has been ended.
McppOutput run_mcpp(const std::vector<std::string>& arguments,
                    std::size_t memory_budget = kMcppMemoryBudget);

// The same run, but mcpp's text is handed to `take_text` piece by piece as it comes, never held
// whole; the result's `text` stays empty. The pieces are all of the text only when the result
// is `completed`.
McppOutput run_mcpp(const std::vector<std::string>& arguments,
                    const std::function<void(std::string_view)>& take_text,
                    std::size_t memory_budget = kMcppMemoryBudget);
