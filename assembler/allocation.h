// The assembler's guarded block allocation for its fixed work buffers: zero-filled, and refused
// as "Not enough memory" (a fatal stop) for requests above 10000 bytes. The product of count
// and size is taken in 64 bits, so no pair of large factors can wrap below the cap. Strings
// and containers elsewhere grow as their contents need and do not share this cap.
#pragma once

#include <cstdint>
#include <memory>

struct AsmRun;

using AsmBlock = std::unique_ptr<uint8_t[]>;

constexpr int64_t kLargestBlock = 10000;

// A zero-filled block of count x size bytes; a zero request reports message 300 and gives
// null; a request above the cap reports message 500, which never returns.
AsmBlock asm_calloc(AsmRun& run, int32_t count, int32_t size);
