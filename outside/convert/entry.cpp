// The library's two exported entries. The host calls Convert, then GetErrInfo for the
// messages of that call, with nothing between them: the records must outlive Convert's run,
// so they are the one thing the library keeps between calls.
#include <algorithm>
#include <vector>

#include "kernel/tool_entry.h"
#include "tool_entries.h"
#include "translate.h"

namespace {

std::vector<ConvertErrInfo> last_call_records;

// The answer of a call that failed inside; without a record the host reports the failure.
constexpr int kTranslationFailed = 3;

int translate_call(int argc, char** argv)
{
    ecpp::ConvertRun run;
    ecpp::translate(run, argc, argv);
    last_call_records = run.log.records();
    return run.log.result();
}

}  // namespace

int Convert(int argc, char** argv)
{
    last_call_records.clear();
    return kernel::run_argument_entry(argc, argv, translate_call, kTranslationFailed);
}

int GetErrInfo(ConvertErrInfo* records, int max)
{
    if (!records || max <= 0)
        return 0;
    std::size_t count = std::min(last_call_records.size(), static_cast<std::size_t>(max));
    std::copy_n(last_call_records.begin(), count, records);
    return static_cast<int>(count);
}
