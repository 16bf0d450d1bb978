// The library search: reading the dictionaries, and taking the members that externals need.
#include "library_search.h"

#include <algorithm>

#include "library_format.h"
#include "run.h"
#include "text_format.h"

void read_library(LinkRun& run, LinkLibrary& library)
{
    if (!read_whole_stream(library.file.get(), library.bytes))
        run.report.fatal(ERR_READ, "");
    LibraryIndex index;
    switch (read_library_index(library.bytes, index)) {
    case LibraryIndexStatus::Ok:
        break;
    case LibraryIndexStatus::NotALibrary:
        run.report.error(ERR_NOT_A_LIBRARY, library.name);
        return;
    case LibraryIndexStatus::BadChecksum:
        run.report.fatal(ERR_CHECKSUM);
    case LibraryIndexStatus::ReadFailed:
        run.report.fatal(ERR_READ, "");
    }
    // The names read before a damaged one are kept, so the members they name still serve.
    if (index.faults.bad_public_names)
        run.report.error(ERR_OBJECT_FORMAT, "Problems in Lib database");
    for (DictionaryRecord& record : index.records) {
        for (LibraryDictionaryEntry& entry : record.entries) {
            library.entries.push_back({std::move(entry.module_name), entry.position,
                                       std::move(entry.publics), false});
        }
    }
}

void LibrarySearch::read_dictionaries(LinkRun& run)
{
    for (std::size_t l = 0; l < run.libraries.size(); ++l) {
        read_library(run, run.libraries[l]);
        index_library(l, run.libraries[l]);
    }
    sort_names();
}

void LibrarySearch::index_library(std::size_t library_index, const LinkLibrary& library)
{
    std::size_t names = names_.size();
    for (const LibModuleEntry& entry : library.entries)
        names += entry.publics.size();
    names_.reserve(names);
    for (std::size_t e = 0; e < library.entries.size(); ++e) {
        for (const std::string& name : library.entries[e].publics) {
            names_.push_back({spellings_.size(), name.size(), {library_index, e}});
            spellings_ += upper_name(name);
        }
    }
}

// Names in byte order; a stable sort keeps each name's members in library and dictionary
// order, and a member's repeats of one name (or of two spellings of it) side by side, where
// they become one definer.
void LibrarySearch::sort_names()
{
    std::stable_sort(names_.begin(), names_.end(), [this](const NameRef& a, const NameRef& b) {
        return name_of(a) < name_of(b);
    });
    auto same = [this](const NameRef& a, const NameRef& b) {
        return a.member == b.member && name_of(a) == name_of(b);
    };
    names_.erase(std::unique(names_.begin(), names_.end(), same), names_.end());
    untaken_.resize(names_.size());
    for (std::size_t i = 0; i < names_.size(); ++i)
        untaken_[i] = i;
}

LibrarySearch::Definers LibrarySearch::definers_of(std::string_view upper) const
{
    auto first = std::lower_bound(
        names_.begin(), names_.end(), upper,
        [this](const NameRef& a, std::string_view b) { return name_of(a) < b; });
    auto last = std::upper_bound(
        first, names_.end(), upper,
        [this](std::string_view a, const NameRef& b) { return a < name_of(b); });
    return {static_cast<std::size_t>(first - names_.begin()),
            static_cast<std::size_t>(last - names_.begin())};
}

std::unique_ptr<LinkModule> LibrarySearch::take_next(LinkRun& run)
{
    for (; module_at_ < run.modules.size(); ++module_at_, external_at_ = 0) {
        LinkModule& module = *run.modules[module_at_];
        for (; external_at_ < module.externals.size(); ++external_at_) {
            const LinkSymbol& external = module.externals[external_at_];
            if (external.match || external.name.empty())
                continue;
            Definers found = definers_of(upper_name(external.name));
            if (found.begin == found.end)
                continue;
            const MemberRef* member = first_untaken(run, found);
            if (!member)
                continue;
            // The walk stays at this external: should the member leave it unmatched (the
            // case rule of matching is stricter than the search's), the next search offers
            // it the next member of its name.
            std::unique_ptr<LinkModule> taken = take(run, *member);
            if (run.params.warn_further_library_definitions())
                warn_about_other_definers(run, external, found, *member);
            return taken;
        }
    }
    return nullptr;
}

const LibrarySearch::MemberRef* LibrarySearch::first_untaken(LinkRun& run, Definers definers)
{
    std::size_t& next = untaken_[definers.begin];
    while (next < definers.end) {
        const MemberRef& member = names_[next].member;
        if (!run.libraries[member.library].entries[member.entry].loaded)
            return &member;
        ++next;
    }
    return nullptr;
}

std::unique_ptr<LinkModule> LibrarySearch::take(LinkRun& run, const MemberRef& member)
{
    LinkLibrary& library = run.libraries[member.library];
    LibModuleEntry& entry = library.entries[member.entry];
    entry.loaded = true;
    auto module = std::make_unique<LinkModule>();
    module->input.name = library.name;
    module->input.library_bytes = library.bytes;
    module->input.in_library = true;
    module->position = entry.position;
    return module;
}

// Warning 15 for each member after the taken one, not taken itself, that defines the name too.
void LibrarySearch::warn_about_other_definers(LinkRun& run, const LinkSymbol& external,
                                              Definers definers, const MemberRef& taken)
{
    bool after = false;
    for (std::size_t i = untaken_[definers.begin]; i < definers.end; ++i) {
        const MemberRef& member = names_[i].member;
        if (after) {
            const LibModuleEntry& entry = run.libraries[member.library].entries[member.entry];
            if (!entry.loaded)
                run.report.warning(WARN_MULTIPLE_LIBRARY_PUBLIC, external.name,
                                   file_base_name(entry.module_name));
        }
        after = after || (member.library == taken.library && member.entry == taken.entry);
    }
}
