// The calling thread's running operation.
#include "build_operation.h"

namespace {

// The one place the callbacks find their operation; each thread sees only its own.
thread_local BuildOperation* running_operation = nullptr;

}  // namespace

RunningOperationScope::RunningOperationScope(BuildOperation& operation)
    : Previous(running_operation)
{
    running_operation = &operation;
}

RunningOperationScope::~RunningOperationScope()
{
    running_operation = Previous;
}

BuildOperation* RunningOperationScope::Current()
{
    return running_operation;
}
