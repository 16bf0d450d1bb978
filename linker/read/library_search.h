// The library search: when externals stay unresolved after pass 4, the driver takes library
// modules one at a time, reads each through passes 0 to 4 and matches again.
//
// A library is read through its header and dictionary only: every member that the dictionary
// names, with its public names. Only those parts of the file are brought in then; a member's
// bytes follow when the member is read. Names meet without regard to letter case, whatever kind of
// module needs them. The search walks the unresolved externals in module-list order, and for
// each one the members of its name in library-list and dictionary order, and takes the first
// member not yet taken.
//
// Members are only ever taken and externals only ever matched, so an external the search has
// passed over (matched, or with no member left for its name) never needs another look, and
// neither does a member once taken: the search keeps its place in both. The dictionaries'
// names are numbered in a name table, each with the chain of its members in search order,
// built once, so a whole link costs time in proportion to its symbols and dictionary entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "read/modules.h"
#include "resolve/name_table.h"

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
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    struct MemberRef {
        std::size_t library;
        std::size_t entry;
        bool operator==(const MemberRef&) const = default;
    };
    // A member that defines a name, in the chain of the name's members.
    struct Definer {
        MemberRef member;
        uint32_t next;  // the next member in search order, or kNone
    };

    void add_definer(std::string_view name, const MemberRef& member);
    const MemberRef* first_untaken(LinkRun& run, uint32_t name);
    std::unique_ptr<LinkModule> take(LinkRun& run, const MemberRef& member);
    void warn_about_other_definers(LinkRun& run, const LinkSymbol& external, uint32_t name,
                                   const MemberRef& taken);

    NameTable names_;  // the dictionaries' public names, upper-cased
    std::vector<Definer> definers_;
    // By name number: the first member of its chain that may not be taken yet (those before
    // it all are), and the last member of the chain.
    std::vector<uint32_t> untaken_;
    std::vector<uint32_t> last_;
    // Where the walk over the unresolved externals goes on.
    std::size_t module_at_ = 0;
    std::size_t external_at_ = 0;
};

// A public name of a library's dictionary: the entry that names it, and its text in the
// library's image.
struct DictionaryName {
    std::size_t entry;
    std::string_view name;
};

// Reads the header and the dictionary of one library into its entry list, and the public
// names of the entries into `names` in dictionary order (error 13 and nothing when it is not a
// library, error 5 "Problems in Lib database" for damaged public-name lists, error 4 and a
// stop when the file cannot be read or no longer holds them).
void read_library(LinkRun& run, LinkLibrary& library, std::vector<DictionaryName>& names);
