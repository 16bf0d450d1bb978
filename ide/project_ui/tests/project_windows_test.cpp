// The project windows in the running IDE: the menus, the project commands with their dialogs
// and questions, the tree they fill, a build line's double click, the editor's project
// commands, what another project leaves of the one before, and the per-file sheet's values.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include "child_frame.h"
#include "command_ids.h"
#include "compiler_property_page.h"
#include "file_view.h"
#include "local_file_settings.h"
#include "menu_resources.h"
#include "prx_file.h"
#include "remove_files_dlg.h"
#include "running_ide.h"
#include "sample_view.h"
#include "status_panes.h"
#include "workspace_bar.h"
#include "tree_texts.h"

namespace {

namespace fs = std::filesystem;

using MenuItems = std::vector<std::pair<std::string, int>>;

// Runs commands in a whole IDE over a scratch folder and checks the tree, the windows, the Build
// list and the files on disk. A test queues dialog handlers in ide.answers and replies in
// ide.prompt.answers before running the command, since they are used while it runs; then it reads
// dialogs_shown, the prompt texts and the session. The fixture's Add puts files into a project
// through the real command and dialog. Tests that compile call finish_operation before they read
// the build lines.
MenuItems items_of(const MenuItem& popup)
{
    MenuItems items;
    for (const MenuItem& item : popup.items)
        if (!item.IsSeparator())
            items.emplace_back(item.text, item.id);
    return items;
}

// Compares the whole text, "&" included, and returns null if no popup has it. The pointer leads
// into the given menu and is valid as long as that menu is.
const MenuItem* popup_named(const MenuResource& menu, const std::string& text)
{
    for (const MenuItem& popup : menu)
        if (popup.text == text)
            return &popup;
    return nullptr;
}

// Each test gets its own IDE, with no project open until the test creates one.
struct ProjectWindowsTest : testing::Test {
    CFileView& tree() const { return *ide.app->Windows().FileView(); }
    std::string bytes_of(const std::string& path) const
    {
        // Binary mode keeps line ends as they are, so the result can be compared byte for byte. A
        // file that cannot be opened gives an empty string.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Adds files of the project folder through Project/Add.
    void Add(const std::string& project_dir, std::vector<std::string> names)
    {
        // write_text takes a path relative to the scratch folder, so the project path is converted
        // first: "src/Main.C" in project p becomes "p/src/Main.C".
        for (const std::string& name : names)
            ide.scratch.write_text(fs::relative(fs::path(project_dir) / name, ide.scratch.path()).string(), "int x;\n");
        // The handler is queued before the command runs, because the command opens the dialog and
        // needs its answer at once.
        ide.answers.push_back([&, project_dir, names](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Add to project");
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            for (const std::string& name : names) {
                // A file is selected by its bare name within the dialog's current directory, so
                // the directory is set first for each one.
                files.setDirectory(QString::fromStdString((fs::path(project_dir) / name).parent_path().string()));
                files.selectFile(QString::fromStdString(fs::path(name).filename().string()));
            }
            return int(QDialog::Accepted);
        });
        // Queues one null handler for each name after the first: none for a single name, two for
        // three names.
        for (std::size_t i = 1; i < names.size(); ++i)
            ide.answers.push_back(nullptr);
        // This ASSERT returns from Add alone; the calling test goes on, and its later checks may
        // then fail as a consequence.
        ASSERT_TRUE(ide.enabled(cmd::kProjectAdd));
        ide.run(cmd::kProjectAdd);
    }

    RunningIde ide;
};

TEST_F(ProjectWindowsTest, MenusCarryTheirCommandsAndKeys)
{
    // Each comparison covers texts, command numbers and order, so a change to any of them fails
    // here. Separators are left out by items_of and can move freely. The context menus keep their
    // items in a single top-level popup, hence front().
    EXPECT_EQ(items_of(menu_resource(res::kTreeFileMenu).front()),
              (MenuItems{{"&Open", 32891}, {"&Compile", 32890}, {"&Remove", 32892},
                         {"&File Settings...", 33010}}));
    EXPECT_EQ(items_of(menu_resource(res::kTreeRootMenu).front()),
              (MenuItems{{"&Build", 32800}, {"C&lean", 33014},
                         {"&Add Files to Project...", 32930}, {"&Save Project", 32888},
                         {"Project &Settings...", 32931}}));
    EXPECT_EQ(items_of(menu_resource(res::kTreeOtherFileMenu).front()),
              (MenuItems{{"&Open", 32891}, {"&Remove", 32892}}));
    EXPECT_EQ(items_of(menu_resource(res::kTreeFolderMenu).front()),
              (MenuItems{{"&Add Files to Folder...", 32930}}));
    EXPECT_EQ(items_of(menu_resource(4134).front()),
              (MenuItems{{"&Clear", 33001}, {"Co&py", 33004}, {"Copy &All", 33002},
                         {"&Save to...", 33003}, {"&Go to error", 32848}}));

    const MenuResource& main = menu_resource(res::kMainMenu);
    // The pointer is checked first because the next statement dereferences it.
    ASSERT_NE(popup_named(main, "&Build"), nullptr);
    EXPECT_EQ(items_of(*popup_named(main, "&Build")),
              (MenuItems{{"&Compile\tCtrl+F7", 32802}, {"&Build\tF7", 32800},
                         {"&Rebuild All", 32804}, {"C&lean", 33014}, {"&Stop", 32805},
                         {"Start &Debug", 33017}}));
    EXPECT_EQ(items_of(*popup_named(main, "&Project")),
              (MenuItems{{"&Add to Project...", 32930}, {"&Remove from Project...", 32932},
                         {"Project &Settings...\tAlt+F7", 32931}}));
    // The key after the tab in a menu text is only a label. This loop checks that the action with
    // that number really has the shortcut.
    const std::pair<int, const char*> keys[] = {
        {32800, "F7"}, {32802, "Ctrl+F7"}, {32931, "Alt+F7"}};
    for (const auto& [id, key] : keys) {
        QAction* action = ide.frame().Actions().Find(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_TRUE(action->shortcuts().contains(QKeySequence(key))) << key;
    }
}

TEST_F(ProjectWindowsTest, ANewProjectIsSavedAsTheProjectWriterWritesIt)
{
    // Without a project the tree is disabled and its tab hidden; the same checks are made the
    // other way round after the project is created.
    EXPECT_FALSE(tree().isEnabled());
    EXPECT_FALSE(ide.frame().WorkspaceBar()->IsProjectTabShown());
    const std::string path = ide.new_project("demo");
    ASSERT_TRUE(ide.session().IsOpen());
    EXPECT_EQ(ide.dialogs_shown.front(), "New Project");
    // The project in memory is written out again and compared with the file on disk, so anything
    // the command changed in the project after saving it would show as a difference.
    const std::vector<std::uint8_t> written = StoreProjectFile(ide.session().Project());
    EXPECT_EQ(bytes_of(path), std::string(written.begin(), written.end()));
    EXPECT_TRUE(fs::is_directory(ide.scratch / "demo" / "CObject"));
    EXPECT_TRUE(tree().isEnabled());
    EXPECT_TRUE(ide.frame().WorkspaceBar()->IsProjectTabShown());
    EXPECT_EQ(tree().RootItem()->text(0), "demo files");
    EXPECT_EQ(ide.frame().windowTitle(), "demo - Korvantis XA Tools");
}

TEST_F(ProjectWindowsTest, AddedFilesShowUnderTheirGroupsAndEqualHeadersGoTogether)
{
    ide.new_project("p");
    const std::string dir = (ide.scratch / "p").string();
    // The upper-case extension must still put the file in the source group, with its spelling
    // kept.
    Add(dir, {"src/Main.C"});
    Add(dir, {"inc/a.h"});
    // The same header is added a second time on purpose: the project accepts it, and the tree
    // shows two equal entries.
    Add(dir, {"inc/a.h"});
    QTreeWidgetItem* sources = tree().GroupItem(FileGroup::Source);
    ASSERT_EQ(children(sources), QStringList{"src/Main.C"});
    EXPECT_EQ(CFileView::ImageOf(sources->child(0)), 2);
    EXPECT_EQ(children(tree().GroupItem(FileGroup::Header)), (QStringList{"inc/a.h", "inc/a.h"}));

    ide.answers.push_back([](QDialog& dialog) {
        auto& remove = dynamic_cast<CRemoveFilesDlg&>(dialog);
        // Three rows, because the equal headers are listed separately: "inc/a.h", "inc/a.h",
        // "src/Main.C".
        EXPECT_EQ(remove.List()->count(), 3);
        remove.List()->item(0)->setSelected(true);   // the first "inc/a.h"
        remove.accept();
        return int(QDialog::Accepted);
    });
    ide.run(cmd::kProjectRemove);
    // One row was selected, yet both headers are gone: removal goes by path, so equal entries
    // leave together.
    EXPECT_TRUE(ide.session().Project().Headers.empty());
    EXPECT_TRUE(children(tree().GroupItem(FileGroup::Header)).isEmpty());
    EXPECT_EQ(children(tree().GroupItem(FileGroup::Source)), QStringList{"src/Main.C"});

    ide.answers.push_back([](QDialog& dialog) {
        // The source is the one file left, so row 0 now stands for it.
        dynamic_cast<CRemoveFilesDlg&>(dialog).List()->item(0)->setSelected(true);
        dialog.accept();
        return int(QDialog::Accepted);
    });
    ide.run(cmd::kProjectRemove);
    EXPECT_EQ(tree().GroupItem(FileGroup::Source)->childCount(), 0);
    // No handler is queued for this run: with an empty project the command shows a message in
    // place of the dialog.
    ide.run(cmd::kProjectRemove);
    EXPECT_EQ(ide.prompt.texts().back(), "No files in the project!");
}

TEST_F(ProjectWindowsTest, CancelAtTheSaveQuestionKeepsTheProject)
{
    const std::string path = ide.new_project("p");
    Add((ide.scratch / "p").string(), {"a.c"});
    // Adding the file must mark the project as modified, or closing it would have nothing to ask
    // about.
    ASSERT_TRUE(ide.session().IsModified());
    // Cancel stops the whole close, not just the saving: the project stays open and the tree keeps
    // its file.
    ide.prompt.answers = {PromptAnswer::Cancel};
    ide.run(cmd::kFileCloseProject);
    EXPECT_EQ(ide.prompt.texts().back(), "Save changes to " + path + " ?");
    EXPECT_TRUE(ide.session().IsOpen());
    EXPECT_EQ(children(tree().GroupItem(FileGroup::Source)), QStringList{"a.c"});

    // No closes the project without saving, and the tree then loses its root item as well as its
    // files.
    ide.prompt.answers = {PromptAnswer::No};
    ide.run(cmd::kFileCloseProject);
    EXPECT_FALSE(ide.session().IsOpen());
    EXPECT_EQ(tree().topLevelItemCount(), 0);
    EXPECT_FALSE(tree().isEnabled());
    EXPECT_FALSE(ide.frame().WorkspaceBar()->IsProjectTabShown());
    EXPECT_EQ(ide.frame().windowTitle(), "Korvantis XA Tools");
}

// Open Project by the file's first bytes: a damaged project opens nothing and is left as it
// was; an unknown file is refused; a file of the previous format is first offered for
// conversion, and No leaves it untouched.
TEST_F(ProjectWindowsTest, OpenProjectByTheFilesFormat)
{
    // The size goes with the pointer so that the file's content is built from an explicit number
    // of bytes, unprintable ones included.
    struct Case {
        const char* bytes;
        std::size_t size;
        const char* message;
    };
    // "KRXA 300" and two more bytes make the 10 of the first case. In the third, the literal is
    // split after "\x03" because the digits of "212" would otherwise be read as part of the hex
    // escape.
    const Case cases[] = {
        {"KRXA 300\x01\x02", 10,
         "The project file format has been changed!You should create your project again!"},
        {"XXXX 300 and more", 17, "This is an unknown project file's format!"},
        {"\x03" "212 an old project", 18,
         "This is an old Korvantis XA project file format.To convert it to the new Korvantis "
         "XA project file format press YES (original file's contents will be saved as "
         "old._xa) in the current project location."},
    };
    for (const Case& c : cases) {
        // Each case overwrites the same old.prx, so the previous case must have left no project
        // open.
        const std::string path = ide.scratch.write_text("old.prx", std::string(c.bytes, c.size));
        ide.prompt.shown.clear();
        // The answer is set again for each case, so that a reply used up or left over does not
        // carry into the next.
        ide.prompt.answers = {PromptAnswer::No};
        ide.answers.push_back(RunningIde::choose_file(path));
        ide.run(cmd::kFileOpenProject);
        EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(ide.session().IsOpen()) << c.message;
        EXPECT_EQ(tree().topLevelItemCount(), 0);
        // The bytes on disk must equal those written above, and no old._xa may appear, since that
        // copy belongs to a conversion that was declined.
        EXPECT_EQ(bytes_of(path), std::string(c.bytes, c.size));
        EXPECT_FALSE(fs::exists(ide.scratch / "old._xa"));
    }
    EXPECT_EQ(ide.dialogs_shown.front(), "Open Project");
}

// The context menu of a source file offers the tree's own commands, enabled, wherever the focus
// was before the click.
TEST_F(ProjectWindowsTest, TheSourceFilesMenuHasItsCommandsEnabled)
{
    ide.new_project("p");
    Add((ide.scratch / "p").string(), {"main.c"});
    // The editor has a File Settings command of its own, under the same number.
    ASSERT_NE(ide.app->Documents().Open((ide.scratch / "p/main.c").string()), nullptr);
    // An item under a collapsed parent has no visible rectangle, and the point for the context
    // menu is taken from that rectangle.
    tree().expandAll();
    QTreeWidgetItem* item = tree().GroupItem(FileGroup::Source)->child(0);
    // The menu is fetched by position, as a right click would do it, and belongs to the caller.
    std::unique_ptr<QMenu> menu(
        ide.frame().WorkspaceBar()->ContextMenuAt(tree().visualItemRect(item).center()));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "4008");
    for (QAction* action : menu->actions())
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    menu->actions().at(1)->trigger();   // "&Compile"
    // The compile goes on after trigger returns, so the build lines are read once it has finished.
    ide.finish_operation();
    ASSERT_FALSE(ide.build_lines().empty());
    EXPECT_EQ(ide.build_lines().front(), "Compiling...");
}

TEST_F(ProjectWindowsTest, TreeCommandsOnAGroupDoNothingAndOnASourceCompileIt)
{
    ide.new_project("p");
    Add((ide.scratch / "p").string(), {"main.c"});
    ide.frame().activateWindow();
    tree().setFocus();
    // Activation and focus changes take effect through events. The assertion after this confirms
    // that the focus is inside the workspace bar before any command is routed.
    QApplication::processEvents();
    ASSERT_TRUE(ide.frame().WorkspaceBar()->isAncestorOf(QApplication::focusWidget()));
    tree().setCurrentItem(tree().GroupItem(FileGroup::Source));
    // Execute returns true even on a group: the command counts as handled, but no operation starts
    // and no line is written.
    EXPECT_TRUE(ide.frame().Router().Execute(cmd::kTreeCompile));
    EXPECT_FALSE(ide.app->IsOperationRunning());
    EXPECT_TRUE(ide.build_lines().empty());

    // The same command with a file selected starts a compile, so the difference comes from the
    // current item alone.
    tree().setCurrentItem(tree().GroupItem(FileGroup::Source)->child(0));
    EXPECT_TRUE(ide.frame().Router().Execute(cmd::kTreeCompile));
    ide.finish_operation();
    ASSERT_FALSE(ide.build_lines().empty());
    EXPECT_EQ(ide.build_lines().front(), "Compiling...");
    // Exactly one call proves that the earlier command on the group did not start the tool either.
    EXPECT_EQ(ide.tools.CallsOf("nemrath").size(), 1u);
}

// A build line names its file relative to the project: the double click opens it at the line,
// with the error mark; an object file's line opens nothing.
TEST_F(ProjectWindowsTest, DoubleClickOnABuildLineOpensTheSourceAtItsLine)
{
    ide.new_project("p");
    std::string text;
    for (int i = 1; i <= 30; ++i)
        text += "int v" + std::to_string(i) + ";\n";
    ide.scratch.write_text("p/src/main.c", text);
    COutputList& list = ide.build_list();
    list.AddLine("main.obj...", "CObject/main.obj", 0);
    list.AddLine("ERROR(C:123):src/main.c(17):syntax error", "src/main.c", 17);
    // Row 0 names an object file. The null child frame after it shows that no window was opened,
    // so the one found later comes from row 1.
    list.OpenLine(0);
    EXPECT_EQ(ide.frame().ActiveChildFrame(), nullptr);
    list.OpenLine(1);
    ASSERT_NE(ide.frame().ActiveChildFrame(), nullptr);
    EXPECT_EQ(ide.frame().ActiveChildFrame()->Document().GetPathName(),
              (ide.scratch / "p/src/main.c").string());
    auto* view = static_cast<CSampleView*>(ide.frame().ActiveChildFrame()->Pane(0, 0));
    int line = -1;
    int index = -1;
    view->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 16);
    // markersAtLine returns a bit mask with one bit for each marker number; the error mark is
    // marker 18.
    EXPECT_NE(view->markersAtLine(16) & (1u << 18), 0u);
}

// A source outside the project folder is stored as "../other/main.c", and its build message
// names it through the project folder. Opened from the tree and then from the message, it is
// one document in one window: two would let the older window's save overwrite the newer fix.
TEST_F(ProjectWindowsTest, ABuildLineFindsTheWindowTheTreeOpened)
{
    ide.new_project("p");
    const std::string source = ide.scratch.write_text("other/main.c", "int a;\nint b\n");
    // Inserted directly and not through Add, which writes its files below the project folder's own
    // path.
    ide.app->InsertFileIntoProject(source);
    const std::vector<ProjectTree::Entry>& entries = ide.session().GetTree().Entries();
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_EQ(entries[0].path, "../other/main.c");
    // The argument is the index of the entry in the tree, and the checks above have made sure
    // there is exactly one.
    ide.session().OpenItemFile(0);
    ASSERT_EQ(ide.app->Documents().GetDocuments().size(), 1u);
    IdeDocument* document = ide.app->Documents().GetDocuments()[0];
    // The document carries the plain absolute path, not the "../other/main.c" stored in the
    // project.
    EXPECT_EQ(document->GetPathName(), source);

    // Joined to the project folder this gives "p/../other/main.c", which must be recognised as the
    // path of the document already open.
    ide.build_list().AddLine("ERROR(C:123):../other/main.c(2):syntax error", "../other/main.c", 2);
    ide.build_list().OpenLine(0);
    // Comparing pointers shows that the very same document is still the only one; the window count
    // then rules out a second window on it.
    EXPECT_EQ(ide.app->Documents().GetDocuments(), std::vector<IdeDocument*>{document});
    EXPECT_EQ(ide.frame().MdiArea()->subWindowList().size(), 1);

    // Closing a modified document asks about saving. Exactly one question, naming the absolute
    // path, must come up, and the Cancel queued below answers it.
    document->SetModifiedFlag(true);
    ide.prompt.answers = {PromptAnswer::Cancel};
    ide.frame().ActiveChildFrame()->close();
    EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>{"Save changes to " + source + "?"});
}

TEST_F(ProjectWindowsTest, TheEditorsProjectCommandsAct)
{
    ide.new_project("p");
    const std::string source = ide.scratch.write_text("p/util.asm", "nop\n");
    ASSERT_NE(ide.app->Documents().Open(source), nullptr);
    auto* view = static_cast<CSampleView*>(ide.frame().ActiveChildFrame()->Pane(0, 0));
    // The command is executed on the view's own command set, so it acts on the file shown there
    // and needs no dialog.
    view->Commands()->Execute(kInsertFileIntoProject);
    EXPECT_EQ(children(tree().GroupItem(FileGroup::Source)), QStringList{"util.asm"});

    ide.answers.push_back([](QDialog& dialog) {
        dialog.accept();
        return int(QDialog::Accepted);
    });
    // Inserting the file modified the project, so the flag is cleared here; otherwise the last
    // check would pass without the settings sheet having done anything.
    ide.session().SetModified(false);
    view->Commands()->Execute(kViewFileSettings);
    // Two dialogs in all: New Project from the start of the test and the settings sheet just
    // accepted.
    ASSERT_EQ(ide.dialogs_shown.size(), 2u);
    // Accepting the sheet marks the project as modified even though no value in it was changed.
    EXPECT_TRUE(ide.session().IsModified());
}

// Another project's Build list no longer speaks of the project before, whose files its lines
// would open; with the last document closed the status bar shows no caret position.
TEST_F(ProjectWindowsTest, AnotherProjectEmptiesTheBuildListAndNoDocumentLeavesAPosition)
{
    ide.new_project("first");
    ide.build_list().AddLine("ERROR(C:123):main.c(2):syntax error", "main.c", 2);
    const std::string source = ide.scratch.write_text("first/main.c", "int x;\nint y;\n");
    ASSERT_NE(ide.app->Documents().Open(source), nullptr);
    auto* view = static_cast<CSampleView*>(ide.frame().ActiveChildFrame()->Pane(0, 0));
    // Row and column count from 0 here and from 1 in the status bar, so (1, 2) is shown as "Ln 2,
    // Col 3".
    view->setCursorPosition(1, 2);
    QApplication::processEvents();   // the editor reports its caret once it has drawn it
    // The reference is used again after the project change, so the same panes are seen first
    // filled and then empty.
    const std::vector<QLabel*>& panes = ide.frame().Status().Panes();
    EXPECT_EQ(panes[0]->text(), "Ln 2, Col 3");

    // Creating a project while another is open closes the first one, together with its document
    // windows.
    ide.new_project("second");
    // Objects passed to deleteLater are destroyed when their DeferredDelete event is delivered.
    // Sending those events now completes the removal before the windows and panes are checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ide.session().GetProjectName(), "second");
    EXPECT_TRUE(ide.build_lines().empty());
    EXPECT_EQ(ide.frame().ActiveChildFrame(), nullptr);
    for (const QLabel* pane : panes)
        EXPECT_EQ(pane->text(), "") << pane->objectName().toStdString();
}

// Ticking Local Override alone on the per-file sheet used to build the file with the sheet's
// defaults (large code, medium data) in a small/small project: the sheet now opens on the
// project's values, so the file keeps building as the project does.
TEST_F(ProjectWindowsTest, LocalOverrideAloneKeepsTheProjectsModels)
{
    ide.new_project("p");
    // A reference into the live project, so the two setters change what the sheet will later read.
    CCompilerSettings& project = ide.session().Project().Settings.CompilerSettings;
    // The values 0 and 1 are the small code and small data choices whose buttons the handler
    // checks below.
    project.SetCodeModel(0);
    project.SetDataModel(1);
    Add((ide.scratch / "p").string(), {"main.c"});
    ide.answers.push_back([](QDialog& dialog) {
        auto& sheet = dynamic_cast<CLocalFileSettings&>(dialog);
        sheet.show();
        auto* page = dynamic_cast<CCompilerPropertyPage*>(sheet.Page(0));
        // The code generation category is brought up first, as a user would, before its controls
        // are read and clicked.
        page->CategoryCombo()->setCurrentIndex(CCompilerPropertyPage::kCodeGen);
        CCategoryPage* code_gen = page->Category(CCompilerPropertyPage::kCodeGen);
        EXPECT_TRUE(code_gen->ControlAs<QRadioButton>(2209)->isChecked());       // Small code
        // The button's number is the base 2212 plus the model's value: data model 1 gives 2213.
        EXPECT_TRUE(code_gen->ControlAs<QRadioButton>(2212 + 1)->isChecked());   // Small data
        // The one click in the sheet. The models are left alone, so whatever the file ends up with
        // is what the sheet opened on.
        code_gen->ControlAs<QCheckBox>(2353)->click();                           // Local Override
        sheet.accept();
        return int(QDialog::Accepted);
    });
    // The handler above runs inside this call, so the file's settings are read only after it
    // returns.
    ide.session().EditFileSettings("main.c");
    const CCompilerSettings& file =
        ide.session().Project().Files.at(0).LocalSettings.CompilerSettings;
    // The override is on, and the models 0 and 1 are now stored with the file itself, equal to the
    // project's.
    EXPECT_EQ(file.GetModelOverride(), 1);
    EXPECT_EQ(file.GetCodeModel(), 0);
    EXPECT_EQ(file.GetDataModel(), 1);
}

}  // namespace
