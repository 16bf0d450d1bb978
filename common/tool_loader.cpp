// Loading tool libraries with dlopen from the host's own folder.
#include "tool_loader.h"

#include <dlfcn.h>

#include <system_error>

std::filesystem::path host_directory()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : exe.parent_path();
}

std::optional<LoadedTool> LoadedTool::open(const ToolBinding& binding,
                                           const std::filesystem::path& directory,
                                           const LoaderReport& report)
{
    std::filesystem::path file = directory / (std::string(binding.load_name) + ".so");
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        report(std::string("Can't find ") + binding.display_file);
        return std::nullopt;
    }
    void* entry = dlsym(handle, binding.entry_name);
    if (!entry) {
        dlclose(handle);
        report(std::string(kMissingEntryText));
        return std::nullopt;
    }
    return LoadedTool(handle, entry);
}

void* LoadedTool::find_symbol(const char* name) const
{
    return dlsym(handle_, name);
}

LoadedTool::~LoadedTool()
{
    if (handle_)
        dlclose(handle_);
}
