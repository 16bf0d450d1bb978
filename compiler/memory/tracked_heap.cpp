// The run's heap and the reporting allocation calls on it.
#include "memory/tracked_heap.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "diagnostics/diagnostics.h"
#include "run.h"

namespace {

// The place numbers that internal error 605 names.
constexpr long kNullFreePlace = 686;

}  // namespace

void* TrackedHeap::allocate(std::size_t size)
{
    void* block = std::calloc(1, size);
    if (block)
        blocks_.insert(block);
    return block;
}

void* TrackedHeap::resize(void* block, std::size_t size)
{
    if (!block)
        return allocate(size);
    void* moved = std::realloc(block, size);
    if (!moved)
        return nullptr;
    blocks_.erase(block);
    blocks_.insert(moved);
    return moved;
}

bool TrackedHeap::release(void* block)
{
    if (blocks_.erase(block) == 0)
        return false;
    std::free(block);
    return true;
}

void TrackedHeap::free_all()
{
    for (void* block : blocks_)
        std::free(block);
    blocks_.clear();
}

void* tracked_calloc(CompileRun& run, std::size_t count, std::size_t size)
{
    if (size == 0)
        report_diagnostic(run, msg::kNullSizeAllocation, DiagnosticKind::kFatal);
    if (count > std::numeric_limits<std::size_t>::max() / size)
        report_diagnostic(run, msg::kNoMoreMemory, DiagnosticKind::kFatal);
    void* block = run.heap.allocate(count * size);
    if (!block)
        report_diagnostic(run, msg::kNoMoreMemory, DiagnosticKind::kFatal);
    return block;
}

void* tracked_realloc(CompileRun& run, void* block, std::size_t size)
{
    if (size == 0)
        report_diagnostic(run, msg::kNullSizeAllocation, DiagnosticKind::kFatal);
    void* moved = run.heap.resize(block, size);
    if (!moved)
        report_diagnostic(run, msg::kNoMoreMemory, DiagnosticKind::kFatal);
    return moved;
}

void tracked_free_block(CompileRun& run, void** block)
{
    if (!*block) {
        report_diagnostic(run, msg::kAllocationMisuse, DiagnosticKind::kInternal,
                          MessageArgs::place(kNullFreePlace));
        return;
    }
    run.heap.release(*block);
    *block = nullptr;
}

char* tracked_strdup(CompileRun& run, std::string_view text)
{
    auto* copy = static_cast<char*>(tracked_calloc(run, text.size() + 1, 1));
    std::memcpy(copy, text.data(), text.size());
    return copy;
}

void abort_if_null(CompileRun& run, const void* pointer)
{
    if (!pointer)
        report_diagnostic(run, msg::kCascadeErrors, DiagnosticKind::kFatal);
}
