// Guarded allocation.
#include "allocation.h"

#include <new>

#include "messages.h"

// Turns a count and a size into a byte total, checks it, and allocates with the non-throwing new
// so that failure becomes a message.
AsmBlock asm_calloc(AsmRun& run, int32_t count, int32_t size)
{
    int64_t bytes = static_cast<int64_t>(count) * static_cast<int64_t>(size);
    // A negative product counts by its magnitude: -3 by 4 asks for 12 bytes.
    if (bytes < 0)
        bytes = -bytes;
    if (bytes > kLargestBlock)
        report_asm_message(run, msg::kNotEnoughMemory, "");
    if (count == 0 || size == 0) {
        report_asm_message(run, msg::kInternal, "");
        return nullptr;
    }
    AsmBlock block(new (std::nothrow) uint8_t[static_cast<std::size_t>(bytes)]());
    if (!block)
        report_asm_message(run, msg::kNotEnoughMemory, "");
    return block;
}
