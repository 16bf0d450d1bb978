// Code labels and jump lists.
#include "codegen/code_labels.h"

#include "memory/tracked_heap.h"
#include "output/asm_writer.h"
#include "run.h"

// Numbers labels from one counter in the run, shared by labels of different kinds, and keeps them
// in singly linked lists. Passing 0 restarts the counter, so the next label gets 1. Each node owns
// a separately allocated label, and label_list_free releases both.
int label_counter(CompileRun& run, int n)
{
    if (n == 0) {
        run.next_label = 0;
        return 0;
    }
    return ++run.next_label;
}

int new_label_number(CompileRun& run) { return label_counter(run, 1); }

CodeLabel new_label(CompileRun& run, int32_t kind) { return {kind, new_label_number(run)}; }

std::string label_text(const CodeLabel& label) { return label_name(label.kind, label.number); }

JumpListNode* label_list_push(CompileRun& run, JumpListNode* list, int32_t kind, int32_t number)
{
    auto* node = static_cast<JumpListNode*>(tracked_calloc(run, 1, sizeof(JumpListNode)));
    node->label = static_cast<CodeLabel*>(tracked_calloc(run, 1, sizeof(CodeLabel)));
    *node->label = {kind, number};
    node->next = list;
    return node;
}

// Relinks the nodes without copying: the last node of first points at second, so afterwards only
// the returned head may be freed. A kind below 1 adds no label.
JumpListNode* label_list_join(CompileRun& run, JumpListNode* first, JumpListNode* second, int32_t kind,
                              int32_t number)
{
    JumpListNode* head = second;
    if (first) {
        JumpListNode* last = first;
        while (last->next)
            last = last->next;
        last->next = second;
        head = first;
    }
    return kind >= 1 ? label_list_push(run, head, kind, number) : head;
}

CodeLabel* label_list_to_array(CompileRun& run, const JumpListNode* list)
{
    std::size_t count = 0;
    for (const JumpListNode* n = list; n; n = n->next) {
        // One unusable label rejects the whole list, before anything is allocated.
        if (!n->label || n->label->kind == label_kind::kPlain)
            return nullptr;
        ++count;
    }
    // Two labels take three entries, and an empty list still takes one. The labels are copied, so
    // the array outlives the list.
    auto* labels = static_cast<CodeLabel*>(tracked_calloc(run, count + 1, sizeof(CodeLabel)));
    std::size_t i = 0;
    for (const JumpListNode* n = list; n; n = n->next)
        labels[i++] = *n->label;
    return labels;   // the end entry is zeroed by the allocation
}

void label_list_free(CompileRun& run, JumpListNode* list)
{
    while (list) {
        JumpListNode* next = list->next;
        if (list->label)
            tracked_free(run, list->label);
        tracked_free(run, list);
        list = next;
    }
}
