// The include path the hosts hand to the preprocessor: folders separated by ";". A folder
// whose name holds a ";" is written between double quotes, as lists of folders on the systems
// the tools come from write it, so that the name passes whole; a double quote inside such an
// entry is doubled. A plain entry is read as it stands, up to the next ";", so every list of
// folders without quotes reads as it always did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The entry that stands for `folder` in a list: the name itself, or the name quoted when it
// holds a ";" or begins with a double quote (which would otherwise read as a quoted entry).
std::string include_list_entry(std::string_view folder);

// Appends `folder` to `list` as one entry, with a ";" in front of it unless the list is empty
// or already ends in one.
void append_include_folder(std::string& list, std::string_view folder);

// Appends the entries of `entries`, a list as it was given (one or more folders separated by
// ";"), without doubling a separator.
void append_include_entries(std::string& list, std::string_view entries);

// The folders of `list`, in order, quotes taken off; empty entries are left out, and line ends
// that end the whole list do not count. An entry that begins with a double quote without a
// closing one in front of the next ";" is a plain one.
std::vector<std::string> split_include_list(std::string_view list);
