// Calling the Embedded C++ translator.
#include "translator_call.h"

#include <algorithm>

TranslatorRun CallEcppTranslator(int argc, char** argv, const LoaderReport& report,
                                 const std::filesystem::path& directory)
{
    TranslatorRun run;
    std::optional<LoadedTool> tool =
        LoadedTool::open(tool_bindings::kTranslator, directory, report);
    if (!tool)
        return run;
    const int result = tool->entry<TranslateEntry>()(argc, argv);
    // "GetErrInfo" is looked up only now that "Convert" has run; without it the translation
    // counts as failed, whatever "Convert" answered.
    auto get_err_info =
        tool->lookup<TranslatorInfoEntry>(tool_bindings::kTranslatorInfoEntryName);
    if (!get_err_info) {
        tool.reset();
        report(std::string(kMissingEntryText));
        return run;
    }
    run.messages.resize(kTranslatorMessageRoom);
    const int count = get_err_info(run.messages.data(), kTranslatorMessageRoom);
    run.messages.resize(static_cast<std::size_t>(std::clamp(count, 0, kTranslatorMessageRoom)));
    run.result = result;
    return run;
}
