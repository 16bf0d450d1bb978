// How a host calls a tool: load the library by name from the host's own folder, look its
// entry up, call it once, unload it. A missing library or entry is reported through the
// host's own sink ("Can't find ..."), and so is a library that is there but that the system's
// loader cannot map ("Can't load ...: " with the loader's reason); the step's result is then 3.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "tool_contract.h"
#include "tool_entries.h"

// One tool as the hosts bind it.
struct ToolBinding {
    const char* load_name;     // the library is "<load_name>.so"
    const char* display_file;  // named in "Can't find <display_file>"
    const char* entry_name;    // plain or encoded export name
};

namespace tool_bindings {
inline constexpr ToolBinding kCompiler{"nemrath", "Nemrath.so", "VivavurIZE"};
inline constexpr ToolBinding kPreprocessor{"brantle", "Brantle.so", "CppCompExported"};
inline constexpr ToolBinding kOptimizer{"siltern", "Siltern.so", "AsmOptimizeExported"};
inline constexpr ToolBinding kAssembler{"quissel", "Quissel.so", "AsmCompileExported"};
inline constexpr ToolBinding kLibrarian{"hebrom", "Hebrom.so", kLibExportedName};
// The linker's message names its file in lower case.
inline constexpr ToolBinding kLinker{"warbeck", "warbeck.so", kLinkExportedName};
inline constexpr ToolBinding kStripper{"cindral", "Cindral.so", kStripExportedName};
inline constexpr ToolBinding kHexConverter{"pallory", "Pallory.so", kPalloryExportedName};
inline constexpr ToolBinding kNameFixer{"dravik", "Dravik.so", "mainfunc"};
inline constexpr ToolBinding kProjectConverter{"tobrand", "Tobrand.so", kConvertToNewFormatName};

// The Embedded C++ translator has a second entry, "GetErrInfo", looked up after "Convert" has
// run; it is left out of kAll, whose members export one entry each.
inline constexpr ToolBinding kTranslator{"convert", "Convert.so", "Convert"};
inline constexpr const char* kTranslatorInfoEntryName = "GetErrInfo";

inline constexpr ToolBinding kAll[] = {kCompiler, kPreprocessor, kOptimizer, kAssembler,
                                       kLibrarian, kLinker, kStripper, kHexConverter,
                                       kNameFixer, kProjectConverter};
}  // namespace tool_bindings

inline constexpr std::string_view kMissingEntryText = "Can't find an imported function";

// Receives the host's texts for a missing library or entry (a message box in the IDE, the
// error output in the console drivers).
using LoaderReport = std::function<void(const std::string& text)>;

// The folder of the running host program, where its tool libraries live.
std::filesystem::path host_directory();

// Why a tool could not be had.
enum class LoadFailure {
    kNone,
    kLibraryMissing,     // no file of the library's name: "Can't find <file>"
    kLibraryUnloadable,  // the file is there, the loader could not map it (its memory ran out)
    kEntryMissing,       // "Can't find an imported function"
};

// A loaded tool library with its entry; unloads the library when it goes.
class LoadedTool {
public:
    // Loads `binding` from `directory`. On failure reports the text, sets `failure` when
    // given, and returns nothing; a library without its entry is unloaded before the report.
    static std::optional<LoadedTool> open(const ToolBinding& binding,
                                          const std::filesystem::path& directory,
                                          const LoaderReport& report,
                                          LoadFailure* failure = nullptr);

    LoadedTool(LoadedTool&& other) noexcept
        : handle_(std::exchange(other.handle_, nullptr)), entry_(other.entry_)
    {
    }
    LoadedTool& operator=(LoadedTool&&) = delete;
    LoadedTool(const LoadedTool&) = delete;
    ~LoadedTool();

    template <typename Entry>
    Entry entry() const
    {
        return reinterpret_cast<Entry>(entry_);
    }

    // Another export of the same library, of type `Function`; null when it has none.
    template <typename Function>
    Function lookup(const char* name) const
    {
        return reinterpret_cast<Function>(find_symbol(name));
    }

private:
    LoadedTool(void* handle, void* entry) : handle_(handle), entry_(entry) {}
    void* find_symbol(const char* name) const;

    void* handle_;
    void* entry_;
};

// Calls the tool once through its entry of type `Entry` with `args` and returns its result,
// or EXIT_FATAL when the library or its entry is missing.
template <typename Entry, typename... Args>
int call_tool_in(const std::filesystem::path& directory, const ToolBinding& binding,
                 const LoaderReport& report, Args&&... args)
{
    std::optional<LoadedTool> tool = LoadedTool::open(binding, directory, report);
    if (!tool)
        return EXIT_FATAL;
    return static_cast<int>(tool->entry<Entry>()(std::forward<Args>(args)...));
}

// The same for a tool whose entry counts its errors and warnings, entry(record, &errors,
// &warnings), with `errors` not null. A library that is there but cannot be loaded counts one
// error, as the tool's own failure would have: the host's totals then show that the step
// failed.
template <typename Entry, typename Record>
int call_counted_tool_in(const std::filesystem::path& directory, const ToolBinding& binding,
                         const LoaderReport& report, const Record& record, unsigned* errors,
                         unsigned* warnings)
{
    LoadFailure failure = LoadFailure::kNone;
    std::optional<LoadedTool> tool = LoadedTool::open(binding, directory, report, &failure);
    if (!tool) {
        if (failure == LoadFailure::kLibraryUnloadable)
            ++*errors;
        return EXIT_FATAL;
    }
    return static_cast<int>(tool->entry<Entry>()(record, errors, warnings));
}
