// What the build commands need of the main window: the output bar with its Build list, the
// active editor view's document, the Build toolbar and the application's open project. The
// main window implements it; tests record what it was asked.
#pragma once

#include <optional>
#include <string>

#include "output_sink.h"
#include "prj_info.h"

class BuildCommandWindow {
public:
    virtual ~BuildCommandWindow() = default;

    virtual void ShowOutputBar() = 0;
    virtual void ActivateBuildTab() = 0;
    // Empties the Build list.
    virtual void ClearBuildOutput() = 0;
    // Takes the error marks, which the Build list's messages put on editor lines, off every
    // open document.
    virtual void ClearErrorMarks() = 0;
    // The Build list, which takes lines from any thread (the worker writes the operation's).
    virtual OutputSink& BuildList() = 0;
    virtual void ScrollBuildListToEnd() = 0;
    virtual void RepaintBuildList() = 0;
    virtual void RepaintBuildToolbar() = 0;

    // The path of the active view's document: nothing when no view is active, an empty path
    // for an untitled document.
    virtual std::optional<std::string> ActiveDocumentPath() const = 0;
    // Makes `project` the application's open project.
    virtual void SetOpenProject(CPrjInfo* project) = 0;
};
