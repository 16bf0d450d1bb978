// The list of the files a preprocessor run read, which the preprocessor writes beside its
// output when the host's record asks for it (CPP_LIST_FILES_READ): every file the source
// included, as the preprocessor opened it, each once, by its full path, one a line, in the
// order first opened. The source itself is not among them. The host reads the list once the
// run has ended; a run that failed may leave none.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The list's name: the output file's name with ".d" in place of its extension.
inline std::string files_read_list_name(const std::string& output_file)
{
    return std::filesystem::path(output_file).replace_extension(".d").string();
}

// The files the list `list_name` names, in its order; empty when there is no such list.
inline std::vector<std::string> read_files_read_list(const std::string& list_name)
{
    std::vector<std::string> files;
    std::ifstream in(list_name, std::ios::binary);
    for (std::string file; std::getline(in, file);)
        files.push_back(std::move(file));
    return files;
}
