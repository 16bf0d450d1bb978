// What the child that runs mcpp sends back to the preprocessor through a pipe: blocks, each its
// length as eight bytes and then its bytes, moved a piece at a time so that neither side ever
// holds a whole file it need not hold.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace mcpp_pipe {

inline constexpr std::size_t kPieceSize = 65536;

// The descriptor the child writes its blocks to.
inline constexpr int kChildEnd = 3;

// How the child ends when it could not send mcpp's work, told by its exit status: its stack
// or its memory ran out while mcpp was at work (mcpp broke down rather than report it), or a
// write to its files in memory failed (status kWriteFailed plus the errno, as under a limit on
// the size of files). Any other failure ends it with 1, or by the signal that stopped it.
inline constexpr int kStackExhausted = 70;
inline constexpr int kMemoryExhausted = 71;
inline constexpr int kWriteFailed = 72;

// Writes all of `data`; false when the writing fails.
bool write_all(int fd, const char* data, std::size_t size);
// Reads up to `size` bytes; fewer only at the end of the input. -1 when reading fails.
ssize_t read_some(int fd, char* data, std::size_t size);
bool read_exactly(int fd, char* data, std::size_t size);

}  // namespace mcpp_pipe
