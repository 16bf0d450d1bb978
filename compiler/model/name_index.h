// Indexes by name over the file-level lists: the functions, the globals, the statics and the
// type names, and over the constants of the file-level enumerations. The lists stay the
// records' owners and keep the order the output walks; an index holds, for each name, its
// records in list order (newest first), so that a lookup visits the records of its own name
// only instead of the whole file. The symbol table keeps each index in step with every change
// it makes to its list; an index whose list was changed behind its back (its head is not the
// one it knows) is not used.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/records.h"

// Names are told apart by at most this many characters.
inline constexpr std::size_t kSignificantName = 254;

// The part of a name that tells it apart: the key of every index.
std::string_view significant(std::string_view name);

// Lets the indexes look names up without making a string of each.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

template <typename Record>
using NameBuckets = std::unordered_map<std::string, std::vector<Record*>, NameHash, std::equal_to<>>;

// Where a record stands in its list: records nearer the head compare greater.
struct ListPosition {
    std::uint64_t group = 0;    // a record put at the head opens a new group
    std::uint64_t within = 0;   // behind the head: newer ones stand nearer the head
    auto operator<=>(const ListPosition&) const = default;
};

// The function list: records go in at the head or right behind it, and leave from anywhere.
class FunctionIndex {
public:
    void put_at_head(FunctionRec* f);
    void put_behind_head(FunctionRec* f);
    void remove(const FunctionRec* f);
    void clear();

    // Whether the list still starts as the index knows it (the output reverses the list and
    // puts the implicit declarations in front; after that the list is walked).
    bool follows(const FunctionRec* head) const;
    bool holds(const FunctionRec* f) const { return position_of_.contains(f); }
    // The records of that name, newest first; null when there are none.
    const std::vector<FunctionRec*>* named(std::string_view name) const;
    // The records whose name holds a '?' (the variants of other names), newest first.
    const std::vector<FunctionRec*>& variants() const { return variants_; }
    ListPosition position(const FunctionRec* f) const { return position_of_.at(f); }
    // The record just ahead of `f` in the list; null for the head.
    FunctionRec* ahead_of(const FunctionRec* f) const;
    // The first record behind the head whose level is below `level`; null when none is.
    FunctionRec* first_behind_head_below(int level);

private:
    void put(FunctionRec* f, ListPosition at);

    std::map<ListPosition, FunctionRec*, std::greater<>> in_order_;
    std::unordered_map<const FunctionRec*, ListPosition> position_of_;
    NameBuckets<FunctionRec> by_name_;
    std::vector<FunctionRec*> variants_;
    FunctionRec* head_ = nullptr;
    std::uint64_t groups_ = 0;
    std::uint64_t behind_head_ = 0;
    // The answer of first_behind_head_below, kept until the list changes in a way that may
    // move it.
    FunctionRec* boundary_ = nullptr;
    int boundary_level_ = -1;
};

// A list that grows at its head only and loses records from anywhere: the globals, the
// statics, the file-level type names.
template <typename Record>
class HeadListIndex {
public:
    void put_at_head(Record* r)
    {
        sequence_of_[r] = ++count_;
        in_order_[count_] = r;
        head_ = r;
        if (r->name)
            by_name_[std::string(significant(r->name))].push_back(r);
    }
    // False when `r` is not in the list.
    bool remove(Record* r)
    {
        auto found = sequence_of_.find(r);
        if (found == sequence_of_.end())
            return false;
        in_order_.erase(found->second);
        sequence_of_.erase(found);
        if (head_ == r)
            head_ = r->next;
        if (r->name)
            erase_named(r);
        return true;
    }
    void clear()
    {
        *this = HeadListIndex{};
    }
    bool follows(const Record* head) const { return head == head_; }
    bool holds(const Record* r) const { return sequence_of_.contains(r); }
    // The records of that name, oldest first (the newest at the back); null when none.
    const std::vector<Record*>* named(std::string_view name) const
    {
        auto found = by_name_.find(significant(name));
        return found == by_name_.end() ? nullptr : &found->second;
    }
    // The record just ahead of `r` in the list; null for the head.
    Record* ahead_of(const Record* r) const
    {
        auto newer = in_order_.upper_bound(sequence_of_.at(r));
        return newer == in_order_.end() ? nullptr : newer->second;
    }

private:
    void erase_named(const Record* r)
    {
        auto bucket = by_name_.find(significant(r->name));
        if (bucket == by_name_.end())
            return;
        std::erase(bucket->second, r);
        if (bucket->second.empty())
            by_name_.erase(bucket);
    }

    std::map<std::uint64_t, Record*> in_order_;   // oldest first
    std::unordered_map<const Record*, std::uint64_t> sequence_of_;
    NameBuckets<Record> by_name_;
    Record* head_ = nullptr;
    std::uint64_t count_ = 0;
};

// A constant of a file-level enumeration, with the enumeration's tag entry: the scope of a
// parameter list's enumeration ends with the list, and its entry tells.
struct FileConstant {
    TypeNameEntry* enumeration;
    const EnumConst* constant;
};

// The constants of the file-level enumerations by name, oldest first. Their enumerations stay
// until the unit ends, so the index only grows.
class ConstantIndex {
public:
    void add(std::string_view name, const FileConstant& constant)
    {
        by_name_[std::string(significant(name))].push_back(constant);
    }
    const std::vector<FileConstant>* named(std::string_view name) const
    {
        auto found = by_name_.find(significant(name));
        return found == by_name_.end() ? nullptr : &found->second;
    }
    void clear() { by_name_.clear(); }

private:
    std::unordered_map<std::string, std::vector<FileConstant>, NameHash, std::equal_to<>> by_name_;
};

struct NameIndexes {
    FunctionIndex functions;
    HeadListIndex<SymbolRec> globals;
    HeadListIndex<SymbolRec> statics;
    HeadListIndex<TypeNameEntry> type_names;
    ConstantIndex constants;

    void clear()
    {
        functions.clear();
        globals.clear();
        statics.clear();
        type_names.clear();
        constants.clear();
    }
};
