// What the child that runs mcpp sends back to the preprocessor through a pipe: blocks, each its
// length as eight bytes and then its bytes, moved a piece at a time so that neither side ever
// holds a whole file it need not hold.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>

namespace mcpp_pipe {

inline constexpr std::size_t kPieceSize = 65536;

// The descriptor the child writes the blocks of its first run to; each further run has the
// next one.
inline constexpr int kChildEnd = 3;
// The runs one child may take.
inline constexpr int kMaxRuns = 2;

// A run that could not send mcpp's work sends, where its first block's length would stand, one
// record of eight bytes in place of its blocks: kRunFailed with the reason in its low bits, and
// then one block that says where mcpp was: the line as eight bytes, then the name of the file
// as mcpp's diagnostics give it (nothing, and line 0, when no place is known). The
// reasons: its stack or its memory ran out while mcpp was at work (mcpp broke down rather than
// report it), it used up the CPU time it may take while mcpp was at work, or a write to its
// files in memory failed (kWriteFailed plus the errno, as under a limit on the size of files).
// A run that broke down otherwise sends nothing more: its pipe ends early, with no reason
// given. Each run tells its own end so on its own pipe, the forked ones as the first; the
// program's exit status only adds a bit for each run that failed.
inline constexpr uint64_t kRunFailed = uint64_t{1} << 63;
inline constexpr uint64_t kReasonBits = 0xffffffff;
inline constexpr int kStackExhausted = 70;
inline constexpr int kMemoryExhausted = 71;
inline constexpr int kCpuTimeExhausted = 72;
inline constexpr int kWriteFailed = 73;

// Writes all of `data`; false when the writing fails.
bool write_all(int fd, const char* data, std::size_t size);
// Reads up to `size` bytes; fewer only at the end of the input. -1 when reading fails.
ssize_t read_some(int fd, char* data, std::size_t size);
bool read_exactly(int fd, char* data, std::size_t size);
// The longest file name a failed run's place carries; a longer one is cut.
inline constexpr std::size_t kMaxPlaceName = 4096;

// Writes the record of a failed run for `reason` and its place, `file` (may be null) at `line`
// (above); false when the writing fails. Safe in a signal handler.
bool send_failure(int fd, int reason, const char* file = nullptr, long line = 0);

}  // namespace mcpp_pipe
