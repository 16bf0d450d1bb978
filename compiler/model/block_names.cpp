// The block tables: a stack of the names in declaration order, and for each name its entries.
// Since blocks nest, the entries of a closing block are the newest ones, on top of the stack.
#include "model/block_names.h"

void BlockNames::add(std::string_view name, const BlockName& entry)
{
    std::string key(significant(name));
    by_name_[key].push_back(entry);
    order_.push_back(std::move(key));
}

const std::vector<BlockName>* BlockNames::named(std::string_view name) const
{
    auto found = by_name_.find(significant(name));
    return found == by_name_.end() ? nullptr : &found->second;
}

void BlockNames::close(int level, const std::function<void(std::string_view, const BlockName&)>& leave)
{
    while (!order_.empty()) {
        auto bucket = by_name_.find(order_.back());
        if (bucket->second.back().level < level)
            return;
        leave(bucket->first, bucket->second.back());
        bucket->second.pop_back();
        if (bucket->second.empty())
            by_name_.erase(bucket);
        order_.pop_back();
    }
}

void BlockNames::clear()
{
    order_.clear();
    by_name_.clear();
}
