// Tools/Options and Edit/Find in Files in the running IDE: the two commands on the main
// window, the sheet over the application's options and scheme and the project tree's settings,
// and Find in Files over the output bar's two Find in Files lists. Made once the application
// has started; it lives as long as the main window.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <memory>

#include "find_in_files_command.h"
#include "font_catalog.h"
#include "options_context.h"
#include "tools_options.h"

class CIdeApp;
class COutputList;
class QProgressDialog;

// An output list of the output bar as the search's line sink.
class OutputListLineSink : public LineSink {
public:
    explicit OutputListLineSink(COutputList& list) : list_(list) {}
    void Clear() override;
    void AddLine(const QString& text, const QString& file, int line) override;

private:
    COutputList& list_;
};

class OptionsCommands : public FindInFilesHost {
public:
    // Registers both commands on the application's main window.
    explicit OptionsCommands(CIdeApp& app);
    ~OptionsCommands() override;

    void OnToolsOptions();
    void OnFindInFiles() { find_in_files_.OnFindInFiles(); }
    FindInFilesCommand& FindCommand() { return find_in_files_; }
    // A folder browser of the tests' own; the folder dialog otherwise.
    void SetFolderChooser(TitledFolderChooser chooser) { choose_folder_ = std::move(chooser); }
    // The fonts the Format page offers; the screen's unless a test hands in others.
    void SetFontCatalog(const FontCatalog& fonts) { fonts_ = &fonts; }

    // FindInFilesHost
    QString SelectedText() override;
    std::string ProjectDir() override;
    std::string InstallDir() override;
    const CIdeOptions& Options() override;
    bool SaveAllDocuments() override;
    Profile& GetProfile() override;
    bool RunDialog(CFindInFilesDialog& dialog) override;
    std::optional<std::string> ChooseFolder(QWidget* owner, const QString& title) override;
    LineSink& Pane(bool pane_2) override;
    void ActivatePane(bool pane_2) override;
    bool SearchCancelled() override;
    void SearchEnded() override;
    QWidget* DialogParent() override;

private:
    OptionsContext MakeContext(const SettingsHost& host);

    CIdeApp& app_;
    SystemFontCatalog system_fonts_;
    const FontCatalog* fonts_ = &system_fonts_;
    TitledFolderChooser choose_folder_;
    FindInFilesCommand find_in_files_{*this};
    std::unique_ptr<OutputListLineSink> pane_1_;
    std::unique_ptr<OutputListLineSink> pane_2_;
    QPointer<QProgressDialog> progress_;
    QElapsedTimer search_clock_;
};
