// One build operation's shared state.
#include "build_context.h"

#include "loader_prompt.h"

// The operation takes its own copy of the project directory here.
BuildContext::BuildContext(CPrjInfo& project, BuildEnvironment environment, OutputSink& output,
                           UserPrompt& prompt)
    : Project(project),
      Environment(std::move(environment)),
      Prompt(prompt),
      Report(prompt_loader_report(prompt)),
      Operation(project.GetDir(), output)
{
}

void BuildContext::CountStep(int result, unsigned errors, unsigned warnings)
{
    // A successful step's error count is dropped, whatever the tool reported.
    if (!is_failure(result)) {
        Totals.warnings += warnings;
        return;
    }
    // A step failing with 0 errors and 2 warnings adds 1 error and 2 warnings.
    Totals.errors += errors == 0 ? 1 : errors;
    Totals.warnings += warnings;
}
