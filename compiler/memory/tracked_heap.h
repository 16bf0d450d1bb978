// Checked allocation of the compiler's records. Every block is known to the run's heap, so a
// run that ends early, through the fatal path or otherwise, frees what it allocated. Running
// out of memory, a size of zero and a size that overflows are fatal; freeing a null pointer is
// an internal error and the compile goes on.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <utility>

struct CompileRun;

class TrackedHeap {
public:
    TrackedHeap() = default;
    TrackedHeap(const TrackedHeap&) = delete;
    TrackedHeap& operator=(const TrackedHeap&) = delete;
    ~TrackedHeap() { free_all(); }

    // A zero-filled block of `size` bytes; null when memory runs out.
    void* allocate(std::size_t size);
    // `block` (null: a new block) resized to `size`; null, and `block` kept, when memory runs out.
    void* resize(void* block, std::size_t size);
    // Frees `block` if this heap holds it; false when it does not.
    bool release(void* block);
    void free_all();

    std::size_t block_count() const { return blocks_.size(); }

private:
    std::unordered_set<void*> blocks_;
};

// A zero-filled block of count x size bytes. Size 0 is fatal 505; a product that does not fit
// and memory running out are fatal 507.
void* tracked_calloc(CompileRun& run, std::size_t count, std::size_t size);
// `block` resized to `size` bytes (new bytes unset); failure is fatal 507.
void* tracked_realloc(CompileRun& run, void* block, std::size_t size);
// Frees `*block` and clears the caller's pointer; a null pointer is internal error 605.
void tracked_free_block(CompileRun& run, void** block);
// A tracked copy of `text`, zero-terminated, of any length.
char* tracked_strdup(CompileRun& run, std::string_view text);
// A null pointer is fatal 512: a cascade of earlier errors left nothing to work on.
void abort_if_null(CompileRun& run, const void* pointer);

template <typename T>
void tracked_free(CompileRun& run, T*& block)
{
    void* untyped = block;
    tracked_free_block(run, &untyped);
    block = nullptr;
}

constexpr long round_up_even(long n)
{
    return n % 2 != 0 ? n + 1 : n;
}

// Frees a chain of records: the chain is detached from `head` first, so that a message raised
// while freeing never walks it again; `free_entry` then frees each entry (and what it owns),
// `link` naming the field that leads on to the next one.
template <class Node, class FreeEntry>
void free_chain(Node*& head, Node* Node::*link, FreeEntry free_entry)
{
    for (Node* entry = std::exchange(head, nullptr); entry;) {
        Node* following = entry->*link;
        free_entry(entry);
        entry = following;
    }
}
