// The installation directory follows the program file, never the working directory, so the IDE
// finds its folders wherever it was started from.
#include "install_paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

std::string install_dir_of(std::string_view program_path)
{
    std::size_t last = program_path.rfind('/');
    if (last == std::string_view::npos)
        return "";
    std::string_view folder = program_path.substr(0, last);  // without its final "/"
    std::size_t parent_end = folder.rfind('/');
    if (parent_end == std::string_view::npos)
        return "/";
    return std::string(folder.substr(0, parent_end + 1));
}

std::string read_install_dir()
{
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "" : install_dir_of(program.string());
}

std::string default_tool_dir(const std::string& install_dir, bool include)
{
    if (install_dir.empty())
        return "";
    // The product's own spelling first; a Linux install may lower-case its folders, and the
    // libraries may share lib/ with other programs under their own xa/ folder.
    const std::vector<std::string> candidates =
        include ? std::vector<std::string>{"Include", "include"}
                : std::vector<std::string>{"Lib", "lib/xa", "lib"};
    for (const std::string& name : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(install_dir + name, error))
            return install_dir + name;
    }
    return install_dir + candidates.front();
}

std::string help_file_path(const std::string& install_dir)
{
    return install_dir + "Help/Orbelle.hlp";
}
