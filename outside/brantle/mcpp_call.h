// One run of the mcpp library with its output and its diagnostics caught in memory.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct McppOutput {
    bool completed = false;   // false when mcpp failed inside itself (a crash on its input)
    std::string text;         // the preprocessed source as mcpp wrote it
    std::string diagnostics;  // mcpp's diagnostic lines
    // Why the program that runs mcpp could not be started; empty when it was.
    std::string start_failure;
    // When mcpp did not complete: the child's wait status, whose exit statuses tell what ran
    // out (mcpp_pipe.h); -1 when it is not known.
    int end_status = -1;
};

// The address space mcpp may take beyond what the process held when it started. mcpp takes
// about a quarter of a megabyte for each level of nested macro calls, and their expansion
// grows with the square of the depth; a real source needs a small part of this.
inline constexpr std::size_t kMcppMemoryBudget = std::size_t{512} << 20;

// One run of mcpp with `arguments` (without the program name), started when it is made, so
// that two runs may go on at once. mcpp keeps its state in globals of its own and has fixed
// buffers that some inputs overrun, so it runs in a process of its own (the program
// brantle_mcpp beside this library), which may grow by `memory_budget` bytes: each run starts from a fresh state, and a crash on hostile input
// or running out of the budget ends that child only, leaving `completed` false. A run that
// is not finished is ended when the object goes, memory running out in this process while
// it reads (std::bad_alloc) included.
class McppRun {
public:
    explicit McppRun(const std::vector<std::string>& arguments,
                     std::size_t memory_budget = kMcppMemoryBudget);
    ~McppRun();
    McppRun(const McppRun&) = delete;
    McppRun& operator=(const McppRun&) = delete;

    // Waits for mcpp's end and gives what it wrote.
    McppOutput finish();
    // The same, but mcpp's text is handed to `take_text` piece by piece as it comes, never
    // held whole; the result's `text` stays empty. The pieces are all of the text only when
    // the result is `completed`.
    McppOutput finish(const std::function<void(std::string_view)>& take_text);

private:
    bool read_block(std::string& block);
    bool read_block(const std::function<void(std::string_view)>& take);
    bool read_size(uint64_t& size);
    // Whether the child sent nothing more and ended cleanly.
    bool ended_cleanly();
    // The wait status of a child that sent less than it should: it ended, or ends once the
    // pipe is closed.
    int status_after_failure();
    int wait_for_end();

    pid_t pid_ = -1;
    int pipe_ = -1;  // the reading end of the pipe from the child
    int end_status_ = -1;
    std::string start_failure_;
};

// Runs mcpp once and waits for its end.
McppOutput run_mcpp(const std::vector<std::string>& arguments,
                    std::size_t memory_budget = kMcppMemoryBudget);
