// The library search: reading the dictionaries, and taking the members that externals need.
#include "library_search.h"

#include "library_format.h"
#include "run.h"
#include "text_format.h"

void read_library(LinkRun& run, LinkLibrary& library)
{
    LibraryIndex index;
    switch (read_library_index(library.file.get(), index)) {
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
}

void LibrarySearch::index_library(std::size_t library_index, const LinkLibrary& library)
{
    for (std::size_t e = 0; e < library.entries.size(); ++e) {
        for (const std::string& name : library.entries[e].publics) {
            std::vector<MemberRef>& members = definers_[upper_name(name)].members;
            // A member that names a public twice (or in two spellings) is one definer.
            if (members.empty() || members.back().library != library_index ||
                members.back().entry != e)
                members.push_back({library_index, e});
        }
    }
}

std::unique_ptr<LinkModule> LibrarySearch::take_next(LinkRun& run)
{
    for (; module_at_ < run.modules.size(); ++module_at_, external_at_ = 0) {
        LinkModule& module = *run.modules[module_at_];
        for (; external_at_ < module.externals.size(); ++external_at_) {
            const LinkSymbol& external = module.externals[external_at_];
            if (external.match || external.name.empty())
                continue;
            auto found = definers_.find(upper_name(external.name));
            if (found == definers_.end())
                continue;
            const MemberRef* member = first_untaken(run, found->second);
            if (!member)
                continue;
            // The walk stays at this external: should the member leave it unmatched (the
            // case rule of matching is stricter than the search's), the next search offers
            // it the next member of its name.
            std::unique_ptr<LinkModule> taken = take(run, *member);
            if (run.params.warn_further_library_definitions())
                warn_about_other_definers(run, external, found->second, *member);
            return taken;
        }
    }
    return nullptr;
}

const LibrarySearch::MemberRef* LibrarySearch::first_untaken(LinkRun& run, Definers& definers)
{
    while (definers.first_untaken < definers.members.size()) {
        const MemberRef& member = definers.members[definers.first_untaken];
        if (!run.libraries[member.library].entries[member.entry].loaded)
            return &member;
        ++definers.first_untaken;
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
    module->input.library_handle = library.file.get();
    module->position = entry.position;
    return module;
}

// Warning 15 for each member after the taken one, not taken itself, that defines the name too.
void LibrarySearch::warn_about_other_definers(LinkRun& run, const LinkSymbol& external,
                                              const Definers& definers, const MemberRef& taken)
{
    bool after = false;
    for (std::size_t i = definers.first_untaken; i < definers.members.size(); ++i) {
        const MemberRef& member = definers.members[i];
        if (after) {
            const LibModuleEntry& entry = run.libraries[member.library].entries[member.entry];
            if (!entry.loaded)
                run.report.warning(WARN_MULTIPLE_LIBRARY_PUBLIC, external.name,
                                   file_base_name(entry.module_name));
        }
        after = after || (member.library == taken.library && member.entry == taken.entry);
    }
}
