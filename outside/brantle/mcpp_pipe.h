// What the child that runs mcpp sends back to the preprocessor through a pipe: blocks, each its
// length as eight bytes and then its bytes, moved a piece at a time so that neither side ever
// holds a whole file it need not hold.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace mcpp_pipe {

inline constexpr std::size_t kPieceSize = 65536;

// The descriptor the child writes the blocks of its first run to; each further run has the
// next one.
inline constexpr int kChildEnd = 3;
// The runs one child may take.
inline constexpr int kMaxRuns = 2;

// Writes all of `data`; false when the writing fails.
bool write_all(int fd, const char* data, std::size_t size);
// Reads up to `size` bytes; fewer only at the end of the input. -1 when reading fails.
ssize_t read_some(int fd, char* data, std::size_t size);
bool read_exactly(int fd, char* data, std::size_t size);

}  // namespace mcpp_pipe
