// The project tree's entries, groups and images.
#include "project_tree.h"

#include <algorithm>
#include <iterator>

#include "project_paths.h"

namespace {

// Keeps the project's files in one flat list, in the order they were appended, and derives the
// tree's view from it. The extension table fixes an entry's group when it is appended; the sorted
// group lists are built anew on request. Positions index the flat list, so a removal shifts the
// later ones. The only other state is one expanded flag per group.
const struct {
    std::string_view ext;
    FileGroup group;
} kGroupOfExtension[] = {
    {".c", FileGroup::Source},   {".cpp", FileGroup::Source}, {".asm", FileGroup::Source},
    {".inl", FileGroup::Source}, {".h", FileGroup::Header},   {".hpp", FileGroup::Header},
    {".inc", FileGroup::Header}, {".obj", FileGroup::Binary}, {".lib", FileGroup::Binary},
    {".txt", FileGroup::Docs},
};

std::size_t index_of(FileGroup group) { return static_cast<std::size_t>(group); }

}  // namespace

std::optional<FileGroup> group_of(std::string_view path)
{
    for (const auto& row : kGroupOfExtension)
        if (has_extension(path, row.ext))
            return row.group;
    return std::nullopt;
}

std::string_view group_text(FileGroup group)
{
    switch (group) {
    case FileGroup::Source: return "Source Files";
    case FileGroup::Header: return "Header Files";
    case FileGroup::Binary: return "Binary Files";
    case FileGroup::Docs: return "Docs";
    }
    return {};
}

std::optional<FileGroup> group_named(std::string_view text)
{
    for (FileGroup group : kAllFileGroups)
        if (text == group_text(group))
            return group;
    return std::nullopt;
}

bool ProjectTree::Append(const std::string& path)
{
    const std::optional<FileGroup> group = group_of(path);
    entries_.push_back({path, group});
    return group.has_value();
}

std::size_t ProjectTree::RemoveAll(const std::string& path)
{
    const std::size_t removed =
        std::erase_if(entries_, [&](const Entry& entry) { return entry.path == path; });
    // Must follow the erase, since GroupItems reads what is left. A group that empties loses its
    // flag, so it starts closed when files return.
    for (FileGroup group : kAllFileGroups)
        if (GroupItems(group).empty())
            expanded_[index_of(group)] = false;
    return removed;
}

void ProjectTree::Clear()
{
    entries_.clear();
    std::fill(std::begin(expanded_), std::end(expanded_), false);
}

std::vector<std::string> ProjectTree::GroupItems(FileGroup group) const
{
    std::vector<std::string> items;
    // An entry without a group equals no group here, so it stays out of every list.
    for (const Entry& entry : entries_)
        if (entry.group == group)
            items.push_back(entry.path);
    std::sort(items.begin(), items.end());
    return items;
}

int ProjectTree::GroupImage(FileGroup group) const
{
    return expanded_[index_of(group)] ? kImageOpenFolder : kImageClosedFolder;
}

void ProjectTree::SetExpanded(FileGroup group, bool expanded)
{
    expanded_[index_of(group)] = expanded;
}

std::size_t ProjectTree::OccurrenceOf(std::size_t position) const
{
    // at() throws for a position past the end, before the iterator sum below could overrun.
    const std::string& path = entries_.at(position).path;
    // With a.c, b.c, a.c, position 2 gives 1, so RecordOfEntry skips one equal record and takes
    // the second.
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(position),
                      [&](const Entry& entry) { return entry.path == path; }));
}
