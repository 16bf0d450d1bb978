// The list of the files a preprocessor run read, which the preprocessor writes beside its
// output when the host's record asks for it (CPP_LIST_FILES_READ): every file the source
// included, as the preprocessor opened it, each once, by its full path, one a line, in the
// order first opened. The source itself is not among them. The host reads the list once the
// run has ended; a run that failed may leave none.
#pragma once

#include <filesystem>
#include <string>

// The list's name: the output file's name with ".d" in place of its extension.
inline std::string files_read_list_name(const std::string& output_file)
{
    return std::filesystem::path(output_file).replace_extension(".d").string();
}
