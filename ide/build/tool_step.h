// Calling one tool of a build. The call runs inside the operation's scope, so the tool's
// messages reach the operation's output and its progress calls answer the operation's cancel
// flag; the counters it writes back are added to the totals by the counting rule of
// BuildContext::CountStep. A step asked for after the user stopped the operation is not called
// and answers 4, adding nothing.
#pragma once

#include "build_context.h"
#include "host_callbacks.h"
#include "tool_loader.h"

// Tools with error and warning counters: entry(record, &errors, &warnings).
template <typename Entry, typename Record>
int call_counted_tool(BuildContext& build, const ToolBinding& binding, const Record& record)
{
    if (build.IsCancelRequested())
        return EXIT_STOPPED;
    unsigned errors = 0;
    unsigned warnings = 0;
    int result = EXIT_FATAL;
    {
        RunningOperationScope scope(build.GetOperation());
        result = call_counted_tool_in<Entry>(build.GetToolDir(), binding,
                                             build.GetLoaderReport(), record, &errors, &warnings);
    }
    build.CountStep(result, errors, warnings);
    return result;
}

// Tools without counters (the stripper, the hex converter): entry(record). A failure counts
// one error, since the tool counts none itself.
template <typename Entry, typename Record>
int call_uncounted_tool(BuildContext& build, const ToolBinding& binding, const Record& record)
{
    if (build.IsCancelRequested())
        return EXIT_STOPPED;
    int result = EXIT_FATAL;
    {
        RunningOperationScope scope(build.GetOperation());
        result = call_tool_in<Entry>(build.GetToolDir(), binding, build.GetLoaderReport(), record);
    }
    build.CountStep(result, 0, 0);
    return result;
}
