// The library search: reading the dictionaries, and taking the members that externals need.
#include "read/library_search.h"

#include <algorithm>

#include "library_format.h"
#include "run.h"
#include "write/text_format.h"

namespace {

// Brings in the parts of a library that its index is read from: the header record at its
// start, and the dictionary area from the header's dictionary position to the end. A header
// that is none brings in nothing more; reading the index tells what is wrong. False when the
// file no longer holds what it held.
bool bring_in_index(LibraryImage& image)
{
    std::span<const uint8_t> bytes = image.bytes();
    if (!image.ensure(0, RecordHead::kSize))
        return false;
    std::optional<RecordHead> head = RecordHead::at(bytes);
    if (!head)
        return true;
    std::size_t header_size = head->record_size();
    if (!image.ensure(0, header_size))
        return false;
    LibraryHeader header;
    if (!parse_library_header(bytes.first(std::min(header_size, bytes.size())), header))
        return true;
    return image.ensure(header.dictionary_position, bytes.size());
}

}  // namespace

void read_library(LinkRun& run, LinkLibrary& library, std::vector<DictionaryName>& names)
{
    library.image = std::make_unique<LibraryImage>();
    if (!library.image->open(library.file.get()) || !bring_in_index(*library.image))
        run.report.fatal(ERR_READ, library.name);
    std::size_t first_name = names.size();
    LibraryHeader header;
    DictionaryFaults faults;
    LibraryIndexStatus status = visit_library_index(
        library.image->bytes(), header, faults, [&](const DictionaryEntryView& entry) {
            library.entries.push_back({std::string(entry.module_name), entry.position, false});
            for (std::string_view name : entry.publics)
                names.push_back({library.entries.size() - 1, name});
        });
    switch (status) {
    case LibraryIndexStatus::Ok:
        break;
    case LibraryIndexStatus::NotALibrary:
        // What was read before the damage showed serves nothing.
        library.entries.clear();
        names.resize(first_name);
        run.report.error(ERR_NOT_A_LIBRARY, library.name);
        return;
    case LibraryIndexStatus::BadChecksum:
        run.report.fatal(ERR_CHECKSUM);
    case LibraryIndexStatus::ReadFailed:
        run.report.fatal(ERR_READ, library.name);
    }
    // The names read before a damaged one are kept, so the members they name still serve.
    if (faults.bad_public_names)
        run.report.error(ERR_OBJECT_FORMAT, "Problems in Lib database");
}

void LibrarySearch::read_dictionaries(LinkRun& run)
{
    std::vector<DictionaryName> names;
    for (std::size_t l = 0; l < run.libraries.size(); ++l) {
        names.clear();
        read_library(run, run.libraries[l], names);
        std::size_t bytes = 0;
        for (const DictionaryName& n : names)
            bytes += n.name.size();
        names_.reserve_more(names.size(), bytes);
        definers_.reserve(definers_.size() + names.size());
        for (const DictionaryName& n : names)
            add_definer(n.name, {l, n.entry});
    }
}

// Appends `member` to the chain of the upper-cased `name`. A member's publics come one after
// the other, so its repeats of one name (or of two spellings of it) meet the chain's last
// member and become one definer.
void LibrarySearch::add_definer(std::string_view name, const MemberRef& member)
{
    uint32_t number = names_.intern_upper(name);
    if (number >= last_.size()) {
        std::size_t size = std::max<std::size_t>(names_.size(), 2 * last_.size());
        untaken_.resize(size, kNone);
        last_.resize(size, kNone);
    }
    if (last_[number] != kNone && definers_[last_[number]].member == member)
        return;
    auto added = static_cast<uint32_t>(definers_.size());
    definers_.push_back({member, kNone});
    if (last_[number] == kNone)
        untaken_[number] = added;
    else
        definers_[last_[number]].next = added;
    last_[number] = added;
}

std::unique_ptr<LinkModule> LibrarySearch::take_next(LinkRun& run)
{
    for (; module_at_ < run.modules.size(); ++module_at_, external_at_ = 0) {
        LinkModule& module = *run.modules[module_at_];
        for (; external_at_ < module.externals.size(); ++external_at_) {
            const LinkSymbol& external = module.externals[external_at_];
            if (external.match || external.name.empty())
                continue;
            uint32_t name = names_.find_upper(external.name);
            if (name == NameTable::kNotFound)
                continue;
            const MemberRef* member = first_untaken(run, name);
            if (!member)
                continue;
            // The walk stays at this external: should the member leave it unmatched (the
            // case rule of matching is stricter than the search's), the next search offers
            // it the next member of its name.
            MemberRef taken_member = *member;
            std::unique_ptr<LinkModule> taken = take(run, taken_member);
            if (run.params.warn_further_library_definitions())
                warn_about_other_definers(run, external, name, taken_member);
            return taken;
        }
    }
    return nullptr;
}

const LibrarySearch::MemberRef* LibrarySearch::first_untaken(LinkRun& run, uint32_t name)
{
    uint32_t& next = untaken_[name];
    while (next != kNone) {
        const MemberRef& member = definers_[next].member;
        if (!run.libraries[member.library].entries[member.entry].loaded)
            return &member;
        next = definers_[next].next;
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
    module->input.library = library.image.get();
    module->position = entry.position;
    return module;
}

// Warning 15 for each member after the taken one, not taken itself, that defines the name too.
void LibrarySearch::warn_about_other_definers(LinkRun& run, const LinkSymbol& external,
                                              uint32_t name, const MemberRef& taken)
{
    bool after = false;
    for (uint32_t i = untaken_[name]; i != kNone; i = definers_[i].next) {
        const MemberRef& member = definers_[i].member;
        if (after) {
            const LibModuleEntry& entry = run.libraries[member.library].entries[member.entry];
            if (!entry.loaded)
                run.report.warning(WARN_MULTIPLE_LIBRARY_PUBLIC, external.name,
                                   file_base_name(entry.module_name));
        }
        after = after || member == taken;
    }
}
