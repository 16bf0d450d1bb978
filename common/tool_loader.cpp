// Loading tool libraries with dlopen from the host's own folder.
#include "tool_loader.h"

#include <dlfcn.h>

#include <system_error>

// The link names the running program's file whatever the working directory is; if it can't be
// read, "." makes the libraries resolve against the current directory.
std::filesystem::path host_directory()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : exe.parent_path();
}

// On success `failure` keeps its old value, so callers set it beforehand.
std::optional<LoadedTool> LoadedTool::open(const ToolBinding& binding,
                                           const std::filesystem::path& directory,
                                           const LoaderReport& report, LoadFailure* failure)
{
    auto fail = [&](LoadFailure why, const std::string& text) {
        if (failure)
            *failure = why;
        report(text);
        return std::nullopt;
    };
    // With "." and "nemrath" this gives "./nemrath.so"; the slash makes dlopen take the path as it
    // is and skip its library search.
    std::filesystem::path file = directory / (std::string(binding.load_name) + ".so");
    // RTLD_NOW makes unresolved functions fail here, as a load failure, not in the middle of the
    // tool's run.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // The loader's reason is taken at once: the check for the file may overwrite it.
        const char* reason = dlerror();
        std::string said = reason ? reason : "unknown reason";
        std::error_code error;
        if (!std::filesystem::exists(file, error))
            return fail(LoadFailure::kLibraryMissing,
                        std::string("Can't find ") + binding.display_file);
        return fail(LoadFailure::kLibraryUnloadable,
                    std::string("Can't load ") + binding.display_file + ": " + said);
    }
    void* entry = dlsym(handle, binding.entry_name);
    if (!entry) {
        // No LoadedTool owns the handle yet, so no destructor would close it.
        dlclose(handle);
        return fail(LoadFailure::kEntryMissing, std::string(kMissingEntryText));
    }
    return LoadedTool(handle, entry);
}

void* LoadedTool::find_symbol(const char* name) const
{
    return dlsym(handle_, name);
}

LoadedTool::~LoadedTool()
{
    // A moved-from object holds null, so the library is closed once, by its last owner; pointers
    // from entry() or lookup() must not be used afterwards.
    if (handle_)
        dlclose(handle_);
}
