// The IDE's host callbacks.
#include "host_callbacks.h"

#include "build_operation.h"
#include "output_line.h"

int msg_out(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    BuildOperation* operation = RunningOperationScope::Current();
    if (operation)
        operation->GetOutput().AddLine(
            format_output_line(kind, tool, number, file, line, text, operation->GetProjectDir()));
    return 0;
}

int IsCancelled(char*, long, int, int, int, int, int)
{
    // Without a running operation the answer is 0, so the tool carries on. The parameters stay
    // unnamed because the answer depends on the operation alone, not on the tool's progress.
    BuildOperation* operation = RunningOperationScope::Current();
    return operation && operation->IsCancelRequested() ? 1 : 0;
}
