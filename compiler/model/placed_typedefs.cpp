// Copies of a pointer typedef's leading nodes, one per space and distance of the object.
#include "model/placed_typedefs.h"

#include "memory/tracked_heap.h"
#include "run.h"

namespace {

// Copies the nodes up to and including `last`; the copy of `last` goes on in the original.
DerivNode* copy_through(CompileRun& run, const DerivNode* chain, const DerivNode* last, int memory_space,
                        int object_distance)
{
    DerivNode* head = nullptr;
    DerivNode** tail = &head;
    // The loop has no test for the chain's end: `last` must be a node of `chain`. Copying a node
    // whole also copies its `next`, which the following round redirects to the new copy, except
    // for the last one, whose link stays in the shared chain.
    for (const DerivNode* n = chain;; n = n->next) {
        auto* node = static_cast<DerivNode*>(tracked_calloc(run, 1, sizeof(DerivNode)));
        *node = *n;
        *tail = node;
        if (n == last) {
            node->memSpace = memory_space;
            node->distance = object_distance;
            return head;
        }
        tail = &node->next;
    }
}

// The nodes each copy has of its own.
int copied_nodes(const DerivNode* derivation)
{
    // For an array of pointers to a function the count is 2, the array node and the pointer node;
    // the function node stays shared. Without a pointer node it is 0.
    int count = 0;
    if (const DerivNode* last = object_space_node(derivation))
        for (const DerivNode* n = derivation; n != last->next; n = n->next)
            ++count;
    return count;
}

}  // namespace

const DerivNode* object_space_node(const DerivNode* derivation)
{
    const DerivNode* node = derivation;
    while (node && node->kind == deriv_kind::kArray)
        node = node->next;
    return node && node->kind == deriv_kind::kPointer ? node : nullptr;
}

void place_typedef_derivations(CompileRun& run, TypeNameEntry& entry)
{
    const DerivNode* last = object_space_node(entry.derivation);
    if (!last)
        return;
    // The pair without space or distance gets no copy, because the entry's own derivation serves
    // for it; placed_derivation falls back to that wherever a slot is null.
    for (int s = space::kNone; s <= space::kBit; ++s)
        for (int d = distance::kNone; d <= distance::kFar; ++d)
            if (s != space::kNone || d != distance::kNone)
                entry.placed[s][d] = copy_through(run, entry.derivation, last, s, d);
}

DerivNode* placed_derivation(const TypeNameEntry& entry, int memory_space, int object_distance)
{
    // The range tests stand first so that the table is never indexed with a value outside it.
    if (memory_space < space::kNone || memory_space > space::kBit || object_distance < distance::kNone ||
        object_distance > distance::kFar || !entry.placed[memory_space][object_distance])
        return entry.derivation;
    return entry.placed[memory_space][object_distance];
}

void free_placed_derivations(CompileRun& run, TypeNameEntry& entry)
{
    // The count is taken from the entry's own derivation, which must therefore still exist here.
    int copied = copied_nodes(entry.derivation);
    for (auto& by_distance : entry.placed)
        for (DerivNode*& copy : by_distance) {
            // Stopping after the copied nodes matters: the last copy links into the original
            // chain, and going on would free nodes shared with the other copies.
            for (int i = 0; i < copied && copy; ++i) {
                DerivNode* next = copy->next;
                tracked_free(run, copy);
                copy = next;
            }
            // After the loop `copy` points into the shared chain, so it is cleared rather than
            // left looking like a copy.
            copy = nullptr;
        }
}
