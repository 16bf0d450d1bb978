// The library search: when externals stay unresolved after pass 4, the driver takes library
// modules one at a time, reads each through passes 0 to 4 and matches again.
//
// A library is read through its header and dictionary only: every member that the dictionary
// names, with its public names. Names meet without regard to letter case, whatever kind of
// module needs them. The search walks the unresolved externals in module-list order, and for
// each one the members of its name in library-list and dictionary order, and takes the first
// member not yet taken.
//
// Members are only ever taken and externals only ever matched, so an external the search has
// passed over (matched, or with no member left for its name) never needs another look, and
// neither does a member once taken: the search keeps its place in both. The dictionaries'
// names sit in one list sorted by name (in search order within a name), built once, so a
// whole link costs time in proportion to its symbols and dictionary entries, save for the
// logarithm of the sort and the look-ups.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modules.h"

struct LinkRun;

class LibrarySearch {
public:
    // Reads the dictionaries of the opened libraries of `run`, once per run, before the
    // first search. A file that is not a library is error 13 and serves nothing.
    void read_dictionaries(LinkRun& run);

    // The next library module that defines a public an unresolved external needs, as a new
    // module that reads from its library, or nothing when no library module serves.
    std::unique_ptr<LinkModule> take_next(LinkRun& run);

private:
    struct MemberRef {
        std::size_t library;
        std::size_t entry;
        bool operator==(const MemberRef&) const = default;
    };
    // A public name of a dictionary, upper-cased (its text in `spellings_`), and the member
    // that defines it.
    struct NameRef {
        std::size_t offset;
        std::size_t length;
        MemberRef member;
    };
    // The members that define one name: names_[begin] up to names_[end], in search order.
    struct Definers {
        std::size_t begin;
        std::size_t end;
    };

    void index_library(std::size_t library_index, const LinkLibrary& library);
    void sort_names();
    std::string_view name_of(const NameRef& ref) const
    {
        return std::string_view(spellings_).substr(ref.offset, ref.length);
    }
    Definers definers_of(std::string_view upper) const;
    const MemberRef* first_untaken(LinkRun& run, Definers definers);
    std::unique_ptr<LinkModule> take(LinkRun& run, const MemberRef& member);
    void warn_about_other_definers(LinkRun& run, const LinkSymbol& external, Definers definers,
                                   const MemberRef& taken);

    std::string spellings_;  // the upper-cased names, one after the other
    std::vector<NameRef> names_;
    // For the first name of each run of equal names: the first of its members that may not
    // be taken yet (those before it all are).
    std::vector<std::size_t> untaken_;
    // Where the walk over the unresolved externals goes on.
    std::size_t module_at_ = 0;
    std::size_t external_at_ = 0;
};

// Reads the header and the dictionary of one library into its entry list (error 13 when it
// is not a library, error 5 "Problems in Lib database" for damaged public-name lists).
void read_library(LinkRun& run, LinkLibrary& library);
