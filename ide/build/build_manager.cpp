// The four build operations and the stop request.
#include "build_manager.h"

#include "clean_step.h"
#include "compile_dispatch.h"
#include "kernel/paths.h"
#include "make_project.h"
#include "name_clash.h"
#include "project_facts.h"
#include "linker_record.h"

// The context gets the Output member, not the caller's sink, so closing Output cuts off its lines
// too. Output must stay declared before Context, since members are constructed in declaration
// order.
CBuildManager::CBuildManager(CPrjInfo& project, BuildEnvironment environment,
                             OutputSink& output, UserPrompt& prompt, std::mutex& build_lock)
    : Output(output),
      Context(project, std::move(environment), Output, prompt),
      BuildLock(build_lock)
{
}

void CBuildManager::Cancel()
{
    // The output closes before the flag is set: a tool that sees the flag ends the operation,
    // whose summary would otherwise close the output first and leave the stop unreported.
    Output.CloseWith({{"Cancelled by user...", {}, 0}, {"", {}, 0}});
    Context.Cancel();
}

int CBuildManager::Compile()
{
    // Without a file there is no object name to print, so the operation fails with no summary.
    if (!CurFile)
        return EndOperation(1);
    const int result = CompileLocked();
    AddSummary(totals_line(std::string(kernel::file_name(CurFile->GetObjFile())),
                           Context.GetTotals()));
    return EndOperation(result);
}

int CBuildManager::Build()
{
    // The target is null until SetProject is called, so a build without one also ends here with 1.
    if (TargetProject != &Context.GetProject())
        return EndOperation(1);
    return EndOperation(BuildLocked());
}

int CBuildManager::Clean()
{
    if (TargetProject != &Context.GetProject())
        return EndOperation(0);
    CleanLocked();
    AddCleanSummary();
    return EndOperation(0);
}

int CBuildManager::Rebuild()
{
    if (TargetProject != &Context.GetProject())
        return EndOperation(1);
    // Both helpers lock BuildLock themselves and std::mutex is not recursive, so holding it across
    // the two calls would deadlock.
    CleanLocked();
    AddCleanSummary();
    return EndOperation(BuildLocked());
}

int CBuildManager::CompileLocked()
{
    std::lock_guard lock(BuildLock);
    // The clash test comes before the compile, so a clashing file returns 1 with no tool run for
    // it.
    if (const auto clash = find_name_clash(Context, CurFile)) {
        report_name_clash(Context, *clash);
        return 1;
    }
    return CompileOneFile(Context, *CurFile);
}

int CBuildManager::BuildLocked()
{
    // The inner block releases the lock before the summary is written.
    int result = 1;
    {
        std::lock_guard lock(BuildLock);
        result = MakeProject(Context);
    }
    const CPrjInfo& project = Context.GetProject();
    // This Stop is the project's after-compile action, not the user's Stop; it replaces the totals
    // line but leaves MakeProject's result unchanged.
    if (after_compile_action(project) == AfterCompileAction::Stop)
        AddSummary("Operation stopped.");
    else
        AddSummary(totals_line(build_output_name(project), Context.GetTotals()));
    return result;
}

void CBuildManager::CleanLocked()
{
    std::lock_guard lock(BuildLock);
    DeleteOutputFiles(Context);
}

void CBuildManager::AddSummary(const std::string& line)
{
    Context.AddLine("");
    Context.AddLine(line);
    Context.AddLine("");
}

void CBuildManager::AddCleanSummary()
{
    AddSummary("Intermediate files and output files have been deleted.");
}

int CBuildManager::EndOperation(int result)
{
    // Closing comes last because the summary lines must already have gone through Output.
    Output.Close();
    return result;
}

std::string totals_line(const std::string& name, const BuildTotals& totals)
{
    return name + " - " + std::to_string(totals.errors) + " error(s), " +
           std::to_string(totals.warnings) + " warning(s).";
}

// The librarian is tested first, so the absolute format matters only without it: stem "demo" gives
// "demo.lib" with the librarian, otherwise "demo.abs" for OMF and "demo.hex" for other formats.
std::string build_output_name(const CPrjInfo& project)
{
    const std::string stem = project_stem(project);
    if (after_compile_action(project) == AfterCompileAction::RunLibrarian)
        return stem + ".lib";
    if (project.Settings.LinkerSettings.GetAbsFormat() == ABS_FORMAT_OMF)
        return stem + ".abs";
    return stem + ".hex";
}
