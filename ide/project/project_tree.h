// What the project tree shows, without a window: every file of the project as stored, in the
// order it entered the tree, each under the group of its extension. A file is named by its
// entry's position; the window lays the entries out under the root and the four groups, sorted
// by text. Equal paths may stand more than once, as the project may hold a file twice.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class FileGroup { Source, Header, Binary, Docs };

inline constexpr FileGroup kAllFileGroups[] = {FileGroup::Source, FileGroup::Header,
                                               FileGroup::Binary, FileGroup::Docs};

// The group a path is shown under, by its extension in any case; nothing for others.
std::optional<FileGroup> group_of(std::string_view path);

// "Source Files", "Header Files", "Binary Files", "Docs".
std::string_view group_text(FileGroup group);

// The group whose text is `text`, exactly; nothing for any other text.
std::optional<FileGroup> group_named(std::string_view text);

// Images of the tree's image list.
enum TreeImage : int {
    kImageOpenFolder = 0,
    kImageClosedFolder = 1,
    kImageSourceFile = 2,
    kImageHeaderOrDoc = 3,
    kImageBinaryOrRoot = 4,
};

class ProjectTree {
public:
    struct Entry {
        std::string path;                // as the project stores it
        std::optional<FileGroup> group;  // none: the tree could not show it
    };

    const std::vector<Entry>& Entries() const { return entries_; }
    // Appends an entry; false when its extension has no group, in which case it still takes
    // its position, so the positions of the later entries stay those of the project's list.
    bool Append(const std::string& path);
    // Removes every entry equal to `path`; the number removed.
    std::size_t RemoveAll(const std::string& path);
    void Clear();

    // The texts under `group`, sorted as the tree shows them.
    std::vector<std::string> GroupItems(FileGroup group) const;
    // The open folder for an expanded group, the closed one otherwise. A group whose last item
    // goes is collapsed.
    int GroupImage(FileGroup group) const;
    void SetExpanded(FileGroup group, bool expanded);

    // How many entries before `position` hold the same path: with equal paths standing more
    // than once, this tells which of the project's equal records an entry stands for.
    std::size_t OccurrenceOf(std::size_t position) const;

private:
    std::vector<Entry> entries_;
    bool expanded_[std::size(kAllFileGroups)] = {};
};
