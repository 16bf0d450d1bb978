// Runs of the mcpp library with their output and their diagnostics caught in memory.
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
    // When mcpp did not complete: the reason its run gave, the limit it met (mcpp_pipe.h); 0
    // when it gave none. With a reason, where mcpp was: the file as its diagnostics name it
    // (empty when not known) and the line there.
    int failure = 0;
    std::string failure_file;
    long failure_line = 0;
    // When the program's own run (the first) did not complete without a reason: the signal
    // that ended the program, or 0 when none did.
    int end_signal = 0;
    // The seconds of CPU time the run could take (McppBounds).
    unsigned cpu_seconds = 0;
};

// The address space mcpp may take beyond what the process held when it started. mcpp takes
// about a quarter of a megabyte for each level of nested macro calls, and their expansion
// grows with the square of the depth; a real source needs a small part of this.
inline constexpr std::size_t kMcppMemoryBudget = std::size_t{512} << 20;

// The CPU time a run of mcpp may take. mcpp preprocesses a source of thousands of lines in a
// few milliseconds, and the heaviest sources of macro replacement in our tests, hundreds of
// calls deep, in well under a second; a run that goes on for this long is not going to end.
inline constexpr unsigned kMcppCpuSeconds = 20;

// What each run of mcpp may take: the address space beyond what its process held when it
// started, and seconds of CPU time, of which it gets the lower of these and the caller's own
// limit (ulimit -t).
struct McppBounds {
    std::size_t memory_budget = kMcppMemoryBudget;
    unsigned cpu_seconds = kMcppCpuSeconds;
};

// Runs of mcpp, each with its own arguments (without the program name), started when the object
// is made and going on at once: at most mcpp_pipe::kMaxRuns, each finished when its caller wants
// it. mcpp keeps its state in globals of its own and has fixed buffers that some inputs overrun,
// so it runs in a process of its own (the program brantle_mcpp beside this library, started once
// for all the runs, each in a process of its own), within `bounds`: each run starts from a fresh
// state, and a crash on hostile input, running out of the memory budget or of the CPU time
// ends that run only, leaving its `completed` false (and the limit it met in `failure`). Runs
// that are not finished are ended when the object goes, memory running out in this process
// while it reads (std::bad_alloc) included.
class McppRuns {
public:
    explicit McppRuns(const std::vector<std::vector<std::string>>& runs, McppBounds bounds = {});
    ~McppRuns();
    McppRuns(const McppRuns&) = delete;
    McppRuns& operator=(const McppRuns&) = delete;

    // Waits for the end of run `run` (in the order given) and gives what it wrote.
    McppOutput finish(std::size_t run);
    // The same, but mcpp's text is handed to `take_text` piece by piece as it comes, never
    // held whole; the result's `text` stays empty. The pieces are all of the text only when
    // the result is `completed`.
    McppOutput finish(std::size_t run, const std::function<void(std::string_view)>& take_text);

private:
    // A block of `pipe`; false when the pipe ended early or sent a failed run's record, whose
    // reason and place go to `output`.
    bool read_block(int pipe, std::string& block, McppOutput& output);
    bool read_block(int pipe, const std::function<void(std::string_view)>& take,
                    McppOutput& output);
    // The place a failed run's record is followed by.
    static void read_failure_place(int pipe, McppOutput& output);
    // Whether run `run` sent nothing more, and, when it is the last run to end, whether the
    // program ended cleanly.
    bool ended_cleanly(std::size_t run);
    // The signal that ended the program, 0 when none did, once the program has ended; the runs
    // not finished yet are given up.
    int signal_of_end();
    int wait_for_end();

    pid_t pid_ = -1;
    unsigned cpu_seconds_ = 0;  // what each run could take
    std::vector<int> pipes_;  // the reading end of each run's pipe from the child, or -1
    std::string start_failure_;
};

// Runs mcpp once and waits for its end.
McppOutput run_mcpp(const std::vector<std::string>& arguments, McppBounds bounds = {});
