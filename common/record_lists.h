// Storage for what a host's parameter record points to: strings and list nodes that must stay
// where they are until the tool returns. The host fills a record from one of these and keeps it
// alive across the call.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "records.h"

// A chain of nodes built in order; `head()` goes into the record.
template <typename Node>
class NodeChain {
public:
    const Node* head() const { return head_; }
    void append(Node& node)
    {
        node.next = nullptr;
        if (tail_)
            tail_->next = &node;
        else
            head_ = &node;
        tail_ = &node;
    }

private:
    Node* head_ = nullptr;
    Node* tail_ = nullptr;
};

class RecordStorage {
public:
    // A copy of `text` that stays valid as long as the storage.
    const char* keep(std::string_view text) { return strings_.emplace_back(text).c_str(); }

    void append_name(NodeChain<NameListNode>& chain, std::string_view name)
    {
        chain.append(names_.emplace_back(NameListNode{keep(name), nullptr}));
    }
    void append_range(NodeChain<RangeListNode>& chain, uint32_t start, uint32_t end)
    {
        chain.append(ranges_.emplace_back(RangeListNode{start, end, nullptr}));
    }

private:
    std::deque<std::string> strings_;
    std::deque<NameListNode> names_;
    std::deque<RangeListNode> ranges_;
};
