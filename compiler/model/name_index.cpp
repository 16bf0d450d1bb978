// The function list's index: besides the names, it keeps every record's place in the list, so
// that the record ahead of one can be found without a walk from the head.
#include "model/name_index.h"

#include <algorithm>
#include <limits>

namespace {

// The head stands ahead of the records put behind it in its group.
constexpr std::uint64_t kHeadWithin = std::numeric_limits<std::uint64_t>::max();

bool holds_variant_mark(const char* name)
{
    return std::string_view(name).find('?') != std::string_view::npos;
}

// Puts `f` into `records`, kept in list order.
void put_in_order(std::vector<FunctionRec*>& records, FunctionRec* f, const FunctionIndex& index)
{
    ListPosition at = index.position(f);
    // The vector runs newest first, so the record goes ahead of the first one with a smaller
    // position. With {3,max} and {1,max} held, {2,max} lands between them.
    auto behind = std::find_if(records.begin(), records.end(),
                               [&](const FunctionRec* other) { return index.position(other) < at; });
    records.insert(behind, f);
}

}  // namespace

std::string_view significant(std::string_view name)
{
    return name.substr(0, std::min(name.size(), kSignificantName));
}

void FunctionIndex::put(FunctionRec* f, ListPosition at)
{
    // The two maps mirror each other; remove looks the position up in one to erase it from the
    // other. An unnamed record gets a position but no name bucket.
    in_order_[at] = f;
    position_of_[f] = at;
    if (!f->name)
        return;
    put_in_order(by_name_[std::string(significant(f->name))], f, *this);
    if (holds_variant_mark(f->name))
        put_in_order(variants_, f, *this);
}

void FunctionIndex::put_at_head(FunctionRec* f)
{
    // The group is counted up before use, so the new head compares greater than everything held.
    // Records put behind it share its group with a smaller number: {2,max}, then {2,2}, {2,1},
    // then the older {1,max}.
    put(f, ListPosition{++groups_, kHeadWithin});
    head_ = f;
    boundary_level_ = -1;
}

void FunctionIndex::put_behind_head(FunctionRec* f)
{
    put(f, ListPosition{position(head_).group, ++behind_head_});
    // A kept answer for level 2 stands when the new record's level is 2 or more, since the walk
    // would pass over it; one at level 1 would end the walk sooner, so the answer is dropped.
    if (f->level < boundary_level_)
        boundary_level_ = -1;
}

void FunctionIndex::remove(const FunctionRec* f)
{
    auto found = position_of_.find(f);
    if (found == position_of_.end())
        return;
    in_order_.erase(found->second);
    position_of_.erase(found);
    // Taking out the head moves the start of the walk, and taking out the kept answer would leave
    // boundary_ pointing at a record that has left the list.
    if (head_ == f || boundary_ == f)
        boundary_level_ = -1;
    // The record's own link gives the new head, so `next` and `name` must still be intact when
    // this is called.
    if (head_ == f)
        head_ = f->next;
    if (!f->name)
        return;
    std::erase(variants_, f);
    auto bucket = by_name_.find(significant(f->name));
    if (bucket == by_name_.end())
        return;
    std::erase(bucket->second, f);
    if (bucket->second.empty())
        by_name_.erase(bucket);
}

void FunctionIndex::clear()
{
    *this = FunctionIndex{};
}

bool FunctionIndex::follows(const FunctionRec* head) const
{
    if (head != head_)
        return false;
    if (!head)
        return true;
    // Greater positions sort first, so the head is the map's first entry and its link must lead to
    // the second, or be null when there is none.
    auto behind = std::next(in_order_.begin());
    return head->next == (behind == in_order_.end() ? nullptr : behind->second);
}

const std::vector<FunctionRec*>* FunctionIndex::named(std::string_view name) const
{
    auto found = by_name_.find(significant(name));
    return found == by_name_.end() ? nullptr : &found->second;
}

FunctionRec* FunctionIndex::ahead_of(const FunctionRec* f) const
{
    // position throws for a record the index doesn't hold, so ask holds first when in doubt.
    auto it = in_order_.find(position(f));
    return it == in_order_.begin() ? nullptr : std::prev(it)->second;
}

FunctionRec* FunctionIndex::first_behind_head_below(int level)
{
    // Level -1 marks that no answer is kept. A null answer is kept like any other, so a search
    // that found nothing isn't repeated.
    if (boundary_level_ != level) {
        boundary_ = head_ ? head_->next : nullptr;
        while (boundary_ && boundary_->level >= level)
            boundary_ = boundary_->next;
        boundary_level_ = level;
    }
    return boundary_;
}
