// The gallery: starts the IDE's real windows over small fixtures and photographs the whole
// screen at each step, for a person to look at. Run under a virtual X server by the
// screenshots script; the pictures go to the folder named first on the command line.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QDir>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMessageBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QLineEdit>
#include <QTreeWidget>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <fstream>
#include <optional>

#include <Qsci/qsciprinter.h>
#include <QPrintPreviewDialog>

#include "about_dialog.h"
#include "app_editor_host.h"
#include "brace_navigation.h"
#include "category_container.h"
#include "library_linker_make_pages.h"
#include "list_box_button_bar.h"
#include "scratch_dir.h"
#include "mapping_range_picker.h"
#include "local_file_settings.h"
#include "project_lock.h"
#include "project_properties_sheet.h"
#include "child_frame.h"
#include "command_ids.h"
#include "find_dialog.h"
#include "find_text_combo.h"
#include "replace_dialog.h"
#include "editor_template.h"
#include "ide_app.h"
#include "memory_profile.h"
#include "message_box_prompt.h"
#include "sample_view.h"
#include "file_view.h"
#include "gallery_options.h"
#include "new_project_dlg.h"
#include "old_file_writer.h"
#include "output_bar.h"
#include "remove_files_dlg.h"
#include "toolbar_pictures.h"
#include "toolbar_resources.h"
#include "workspace_bar.h"

namespace {

// Answers every question with OK (No where a question has no OK) unless an answer is queued
// for it, and forgets it; while a picture is asked for, the message box is shown as the
// program shows it and photographed.
class QuietPrompt : public UserPrompt {
public:
    PromptAnswer Show(std::string_view text, PromptIcon icon, PromptButtons buttons) override
    {
        Reply reply;
        if (!replies_.empty()) {
            reply = std::move(replies_.front());
            replies_.pop_front();
        }
        if (reply.shoot) {
            QMessageBox box(icon == PromptIcon::Question ? QMessageBox::Question
                                                         : QMessageBox::Warning,
                            kProductTitle, QString::fromUtf8(text.data(), qsizetype(text.size())),
                            buttons == PromptButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                            : QMessageBox::Ok);
            box.show();
            reply.shoot();
            box.hide();
        }
        if (reply.answer)
            return *reply.answer;
        return buttons == PromptButtons::Ok || buttons == PromptButtons::OkCancel
                   ? PromptAnswer::Ok
                   : PromptAnswer::No;
    }
    // The next message box is photographed through `shoot`.
    void ShootNext(std::function<void()> shoot) { replies_.push_back({{}, std::move(shoot)}); }
    // The next message box is answered with `answer`.
    void AnswerNext(PromptAnswer answer) { replies_.push_back({answer, {}}); }

private:
    struct Reply {
        std::optional<PromptAnswer> answer;
        std::function<void()> shoot;
    };
    std::deque<Reply> replies_;
};

class Gallery {
public:
    explicit Gallery(QString folder) : folder_(std::move(folder)) { QDir().mkpath(folder_); }

    void Shoot(const char* name)
    {
        QTest::qWait(400);   // let the X server draw what changed
        Save(name, QGuiApplication::primaryScreen()->grabWindow(0));
    }

    // Photographs `area` of the screen, enlarged `times` times for a close look.
    void ShootClose(const char* name, const QRect& area, int times)
    {
        QTest::qWait(400);
        const QPixmap part = QGuiApplication::primaryScreen()->grabWindow(
            0, area.x(), area.y(), area.width(), area.height());
        Save(name, part.scaled(part.size() * times, Qt::KeepAspectRatio, Qt::FastTransformation));
    }

private:
    void Save(const char* name, const QPixmap& picture)
    {
        const QString path = folder_ + "/shell-" + name + ".png";
        picture.save(path);
        std::printf("%s\n", path.toLocal8Bit().constData());
    }

    QString folder_;
};

std::string write_fixture_source(const std::filesystem::path& folder);

// The answers to the IDE's dialogs, in turn; a dialog nobody answers is cancelled.
class DialogAnswers {
public:
    using Answer = std::function<int(QDialog&)>;
    void Push(Answer answer) { answers_.push_back(std::move(answer)); }
    int Exec(QDialog& dialog)
    {
        if (answers_.empty())
            return QDialog::Rejected;
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        return answer(dialog);
    }

private:
    std::deque<Answer> answers_;
};

// Shows the dialog, photographs it and closes it with `result`.
DialogAnswers::Answer shoot_dialog(Gallery& gallery, const char* name, int result,
                                   std::function<void(QDialog&)> fill)
{
    return [&gallery, name, result, fill](QDialog& dialog) {
        dialog.show();
        fill(dialog);
        gallery.Shoot(name);
        dialog.hide();
        return result;
    };
}

void write_text(const std::filesystem::path& path, const std::string& text)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// A small project "hello" made through the project commands and their dialogs, photographed on
// the way: the New Project dialog, the add dialog with several files chosen, the tree expanded.
void make_project(Gallery& gallery, CIdeApp& app, DialogAnswers& answers,
                  const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path dir = folder / "hello";
    answers.Push(shoot_dialog(gallery, "new-project-dialog", QDialog::Accepted, [&](QDialog& d) {
        auto& dialog = dynamic_cast<CNewProjectDlg&>(d);
        dialog.NameEdit()->setText("hello");
        dialog.ChooseFolder(folder.string());
    }));
    app.MainFrame()->Router().Execute(cmd::kFileNewProject);

    write_text(dir / "startup.asm", "; start-up code\n        NAME    STARTUP\n        TEXTSEG\n"
                                    "        NOP\n        ENDS\n        END\n");
    write_text(dir / "console.asm", "; console output\n        NAME    CONSOLE\n        TEXTSEG\n"
                                    "        NOP\n        ENDS\n        END\n");
    write_text(dir / "console.h", "void console_init(unsigned divider);\n");
    write_text(dir / "readme.txt", "The hello project.\n");
    write_text(dir / "xacsl.lib", "");
    write_fixture_source(dir);
    answers.Push(shoot_dialog(gallery, "add-to-project-dialog", QDialog::Accepted, [&](QDialog& d) {
        auto& dialog = dynamic_cast<QFileDialog&>(d);
        dialog.setDirectory(QString::fromStdString(dir.string()));
        dialog.selectFile("\"console.asm\" \"console.h\" \"main.c\" \"startup.asm\"");
        QTest::qWait(200);
    }));
    app.MainFrame()->Router().Execute(cmd::kProjectAdd);
    // The rest without the dialog: the editor's Insert File into Project takes one file each.
    for (const char* name : {"xacsl.lib", "readme.txt"})
        app.InsertFileIntoProject((dir / name).string());
    app.Windows().FileView()->expandAll();
    gallery.Shoot("project-tree");
}

// The context menu of each kind of tree item: the root, a group, a source file, a header.
void shoot_tree_menus(Gallery& gallery, CMainFrame& frame, CFileView& tree)
{
    struct Shot {
        QTreeWidgetItem* item;
        const char* name;
    };
    const Shot shots[] = {
        {tree.RootItem(), "tree-menu-root"},
        {tree.GroupItem(FileGroup::Source), "tree-menu-folder"},
        {tree.GroupItem(FileGroup::Source)->child(1), "tree-menu"},
        {tree.GroupItem(FileGroup::Header)->child(0), "tree-menu-header"},
    };
    for (const Shot& shot : shots) {
        const QPoint at = tree.visualItemRect(shot.item).center();
        QMenu* context = frame.WorkspaceBar()->ContextMenuAt(at);
        context->popup(tree.viewport()->mapToGlobal(at));
        gallery.Shoot(shot.name);
        delete context;
    }
}

// A Build of the project on the real tools with a syntax error in main.c; the first error's
// line opened by a double click, then the output menu.
void shoot_failed_build(Gallery& gallery, CIdeApp& app)
{
    app.Preferences().Options().m_strLibDir = std::string(XA_BIN_DIR) + "/../lib";
    // The error is typed into the open source; the Build saves it first.
    if (CChildFrame* child = app.MainFrame()->ActiveChildFrame())
        static_cast<CSampleView*>(child->Pane(0, 0))->append("\nint broken(void)\n{\n    return 1 +;\n}\n");
    app.MainFrame()->Router().Execute(cmd::kBuildBuild);
    while (app.IsOperationRunning())
        QTest::qWait(50);
    COutputList& list = app.Windows().Output()->BuildList();
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text().startsWith("ERROR")) {
            list.setCurrentRow(row);
            list.OpenLine(row);
            break;
        }
    gallery.Shoot("build-failed");
    QMenu* menu = list.CreateContextMenu();
    const QRect line = list.visualItemRect(list.currentItem() ? list.currentItem() : list.item(0));
    menu->popup(list.viewport()->mapToGlobal(line.center()));
    gallery.Shoot("build-output-menu");
    delete menu;
}

// Remove Files with two files chosen, then an old project's conversion question.
void shoot_remove_and_conversion(Gallery& gallery, CIdeApp& app, DialogAnswers& answers,
                                 QuietPrompt& prompt, const std::filesystem::path& folder)
{
    answers.Push(shoot_dialog(gallery, "remove-files-dialog", QDialog::Rejected, [](QDialog& d) {
        auto& dialog = dynamic_cast<CRemoveFilesDlg&>(d);
        dialog.List()->item(0)->setSelected(true);
        dialog.List()->item(2)->setSelected(true);
    }));
    app.MainFrame()->Router().Execute(cmd::kProjectRemove);

    const std::filesystem::path old = folder / "blinky.prx";
    write_text(old, "\x03" "212 a project of the previous format");
    answers.Push([old](QDialog& d) {
        auto& dialog = dynamic_cast<QFileDialog&>(d);
        dialog.selectFile(QString::fromStdString(old.string()));
        return int(QDialog::Accepted);
    });
    prompt.ShootNext([&gallery] { gallery.Shoot("conversion-question"); });
    app.MainFrame()->Router().Execute(cmd::kFileOpenProject);
}

// Save As of the source onto the header while the header is open in another window with
// changes: the question that keeps one document a file, answered No so that both windows stay
// as they were; the header's window is then closed without saving.
void shoot_save_as_onto_open_file(Gallery& gallery, CIdeApp& app, DialogAnswers& answers,
                                  QuietPrompt& prompt, const std::filesystem::path& dir)
{
    CMainFrame& frame = *app.MainFrame();
    CChildFrame* source = frame.ActiveChildFrame();
    const std::string header = (dir / "console.h").string();
    app.Documents().Open(header);
    CChildFrame* header_window = frame.ActiveChildFrame();
    static_cast<CSampleView*>(header_window->Pane(0, 0))->append("/* changed */\n");
    frame.MdiArea()->setActiveSubWindow(source);
    answers.Push([header](QDialog& d) {
        dynamic_cast<QFileDialog&>(d).selectFile(QString::fromStdString(header));
        return int(QDialog::Accepted);
    });
    prompt.ShootNext([&gallery] { gallery.Shoot("save-as-onto-open-file"); });
    frame.Router().Execute(cmd::kFileSaveAs);
    header_window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    source->showMaximized();
}

// A file open in the editor deleted from outside: the message that the editor keeps its text,
// which now counts as unsaved. Its window is then closed without saving.
void shoot_file_gone(Gallery& gallery, CIdeApp& app, QuietPrompt& prompt,
                     const std::filesystem::path& dir)
{
    CMainFrame& frame = *app.MainFrame();
    CChildFrame* source = frame.ActiveChildFrame();
    const std::filesystem::path notes = dir / "notes.c";
    write_text(notes, "/* notes kept only in the editor */\nint notes;\n");
    app.Documents().Open(notes.string());
    frame.ActiveChildFrame()->showMaximized();
    while (!app.m_fileWatcher.IsWatching())
        QTest::qWait(20);
    bool shot = false;
    prompt.ShootNext([&gallery, &shot] {
        gallery.Shoot("file-gone");
        shot = true;
    });
    std::filesystem::remove(notes);
    for (int waited = 0; !shot && waited < 250; ++waited)
        QTest::qWait(20);
    app.Documents().CloseActive();   // "Save changes?" answered No
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frame.MdiArea()->setActiveSubWindow(source);
    source->showMaximized();
}

// Two IDEs on one project: opening a project that another IDE holds (a lock taken here stands
// for it) asks first, and a save over a project file changed on disk since it was read asks
// before it writes. Both are answered No; the project file is then saved again as it was.
void shoot_project_held_and_changed(Gallery& gallery, CIdeApp& app, QuietPrompt& prompt,
                                    const std::filesystem::path& folder)
{
    const std::filesystem::path other = folder / "other" / "other.prx";
    std::filesystem::create_directories(other.parent_path());
    std::filesystem::copy_file(app.Session().GetProjectFile(), other,
                               std::filesystem::copy_options::overwrite_existing);
    ProjectLock other_ide;
    other_ide.Acquire(other.string());
    prompt.ShootNext([&gallery] { gallery.Shoot("project-held"); });
    app.Session().OpenProject(other.string());

    std::ofstream(app.Session().GetProjectFile(), std::ios::binary | std::ios::app) << '\0';
    prompt.ShootNext([&gallery] { gallery.Shoot("project-changed-on-disk"); });
    app.MainFrame()->Router().Execute(cmd::kFileSaveProject);
    prompt.AnswerNext(PromptAnswer::Yes);
    app.MainFrame()->Router().Execute(cmd::kFileSaveProject);
}

// The source compiled on the real tools with "Generate separate text segment for modules"
// ticked and the Module name left empty: the Build list of the compile.
void shoot_text_segment_per_module(Gallery& gallery, CIdeApp& app)
{
    CCompilerSettings& compiler = app.Session().Project().Settings.CompilerSettings;
    compiler.SetModuleTextSegs(1);
    app.MainFrame()->Router().Execute(cmd::kBuildCompile);
    while (app.IsOperationRunning())
        QTest::qWait(50);
    gallery.Shoot("build-text-segment-per-module");
    compiler.SetModuleTextSegs(0);
}

// A project of the previous format whose segment names are all empty, opened and converted:
// the message that names the empty ones and the defaults now in their place.
void shoot_converted_empty_segment_names(Gallery& gallery, CIdeApp& app, DialogAnswers& answers,
                                         QuietPrompt& prompt, const std::filesystem::path& folder)
{
    OldProject old;
    old.compiler.names.fill("");
    old.files[0].compiler.names.fill("");
    const std::filesystem::path path = folder / "converted" / "blinky.prx";
    std::filesystem::create_directories(path.parent_path());
    const std::vector<std::uint8_t> bytes = build_old_file(old);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    app.OnCloseProject();
    answers.Push([path](QDialog& d) {
        dynamic_cast<QFileDialog&>(d).selectFile(QString::fromStdString(path.string()));
        return int(QDialog::Accepted);
    });
    prompt.AnswerNext(PromptAnswer::Yes);   // convert it
    prompt.ShootNext([&gallery] { gallery.Shoot("converted-empty-segment-names"); });
    app.MainFrame()->Router().Execute(cmd::kFileOpenProject);
    app.Windows().FileView()->expandAll();
    gallery.Shoot("converted-project");
}

std::string write_fixture_source(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "main.c").string();
    std::ofstream(path) << "#include \"console.h\"\n"
                           "#define BAUD_DIVIDER 0x1F  /* 9600 baud */\n\n"
                           "/* Prints a greeting on the simulator's console,\n"
                           "   then counts for ever. */\n"
                           "static const char greeting[] = \"Hello, XA!\\n\";\n"
                           "unsigned int far counter _at_ 0x8000;\n\n"
                           "void timer0(void) interrupt 1 using 2\n{\n"
                           "    counter += 25;   // one tick\n}\n\n"
                           "int main(void)\n{\n    console_init(BAUD_DIVIDER);\n"
                           "    console_puts(greeting);\n    while (counter < 1.5e3)\n"
                           "        console_putc('.');\n    return 0;\n}\n";
    return path;
}

// The toolbars shown at the top of the main window, each close up.
void shoot_toolbars(Gallery& gallery, CMainFrame& frame)
{
    const struct {
        int id;
        const char* name;
    } bars[] = {{cmd::kViewStandardBar, "toolbar-standard"},
                {cmd::kViewBuildBar, "toolbar-build"},
                {cmd::kViewEditBar, "toolbar-edit"},
                {cmd::kViewDebugBar, "toolbar-debug"}};
    for (const auto& bar : bars) {
        const QToolBar* toolbar = frame.Toolbar(bar.id);
        const QRect area(toolbar->mapToGlobal(QPoint(0, 0)), toolbar->size());
        if (toolbar->isVisible())
            gallery.ShootClose(bar.name, area, 3);
    }
}

// Every toolbar button's own picture, at 32 and at 16 pixels, with its tool tip: the pictures
// that stand in where the desktop's icon theme lacks the action.
void shoot_toolbar_pictures(Gallery& gallery, CMainFrame& frame)
{
    QWidget sheet(&frame, Qt::Window);
    sheet.setWindowTitle("Toolbar pictures");
    auto* grid = new QGridLayout(&sheet);
    int cell = 0;
    for (const ToolbarResource& resource : toolbar_resources())
        for (int id : resource.buttons) {
            if (id == 0)
                continue;
            const QIcon picture = own_toolbar_picture(id);
            auto* big = new QLabel;
            big->setPixmap(picture.pixmap(32, 32));
            auto* small = new QLabel;
            small->setPixmap(picture.pixmap(16, 16));
            const QAction* action = frame.Actions().Find(id);
            auto* tip = new QLabel(action ? action->toolTip() : QString::number(id));
            const int row = cell % 13;
            const int column = 3 * (cell / 13);
            grid->addWidget(big, row, column);
            grid->addWidget(small, row, column + 1);
            grid->addWidget(tip, row, column + 2);
            ++cell;
        }
    sheet.move(20, 20);
    sheet.show();
    gallery.Shoot("toolbar-pictures");
}

// The main window's source restored from its maximised state, and a header opened beside it:
// both at a size to work in, the second one title bar further in.
void shoot_restored_windows(Gallery& gallery, CIdeApp& app, const std::filesystem::path& folder)
{
    CChildFrame* source = app.MainFrame()->ActiveChildFrame();
    source->showNormal();
    app.Documents().Open((folder / "console.h").string());
    gallery.Shoot("editor-restored");
    app.MainFrame()->ActiveChildFrame()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    source->showMaximized();
}

// Opens the menu bar's popup `index` as a click would.
QMenu* open_menu(CMainFrame& frame, int index)
{
    QAction* title = frame.menuBar()->actions().at(index);
    frame.menuBar()->setActiveAction(title);
    return title->menu();
}

void close_menus(CMainFrame& frame)
{
    for (QAction* title : frame.menuBar()->actions())
        if (title->menu())
            title->menu()->hide();
    frame.menuBar()->setActiveAction(nullptr);
}

// Four windows open, the second active: the Window menu with its list of them, then the
// windows cascaded. The source alone stays open, maximised again.
void shoot_window_menu(Gallery& gallery, CIdeApp& app, const std::filesystem::path& folder)
{
    CMainFrame& frame = *app.MainFrame();
    CChildFrame* source = frame.ActiveChildFrame();
    for (const char* name : {"console.h", "timer.c", "uart.asm"}) {
        if (!std::filesystem::exists(folder / name))
            std::ofstream(folder / name) << "/* " << name << " */\n";
        app.Documents().Open((folder / name).string());
    }
    app.Documents().Open((folder / "console.h").string());
    const QList<QAction*> titles = frame.menuBar()->actions();
    for (int index = 0; index < titles.size(); ++index)
        if (titles[index]->menu() == frame.WindowMenu())
            open_menu(frame, index);
    QTest::qWait(100);
    gallery.Shoot("window-menu");
    close_menus(frame);

    frame.Router().Execute(cmd::kWindowCascade);
    gallery.Shoot("window-cascade");
    for (QMdiSubWindow* window : frame.MdiArea()->subWindowList())
        if (window != source)
            window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    source->showMaximized();
}

// The project sheet's Library, Linker and Make pages over a small project's settings, each
// category of the linker page, the two mapping dialogs with a row being edited, the range
// picker, and the button bar with a hot button.
void shoot_tool_pages(Gallery& gallery, QWidget* parent, QuietPrompt& prompt)
{
    CCommonPrjSettings settings{ProjectDefaults{}};
    CLinkerSettings& linker = settings.LinkerSettings;
    linker.SetCodeSegs(CSegAddrList("?CODE(100h),?LINK_CODE(1000h.1fffh),X"));
    linker.SetAttrList(CAttrList("?STACK WORD STACK\nMYDATA INPAGE SEGZERO AT 100h"));
    linker.GetCodeMap()->Add(CNote(0, 0xFFFF));
    linker.GetCodeMap()->Add(CNote(0x10000, 0x1FFFF));
    settings.MakeSettings.SetAutoDependencies(1);
    settings.LibrarySettings.SetListFile(1);
    SettingsHost host{prompt, {}};
    LinkerPageContext context;
    context.project_name = "hello";
    context.mapping.settings = &linker;
    context.mapping.prompt = &prompt;

    CProjectPropertiesSheet sheet(settings, host, parent);
    AddLibraryLinkerMakePages(sheet, settings, context, host);
    sheet.show();
    auto* page = static_cast<CCategoryContainer*>(sheet.Page(3));
    sheet.Tabs()->setCurrentIndex(3);
    const char* categories[] = {"linker-general", "linker-advanced", "linker-absolute",
                                "linker-listing"};
    for (int i = 0; i < 4; ++i) {
        page->CategoryCombo()->setCurrentIndex(i);
        gallery.Shoot(categories[i]);
    }
    sheet.Tabs()->setCurrentIndex(2);
    gallery.Shoot("library-page");
    sheet.Tabs()->setCurrentIndex(4);
    gallery.Shoot("make-page");
    sheet.hide();

    CCodeMappingDlg code(parent, context.mapping);
    code.show();
    code.List()->BeginEdit(1);
    gallery.Shoot("code-mapping");
    code.reject();

    CDataMappingDlg data(parent, context.mapping);
    data.show();
    data.List()->AddRow("020000h-02FFFFh");
    data.List()->BeginEdit(0);
    CListBoxExButtonBar* bar = data.ButtonBar();
    const QPoint on_new = bar->ButtonRect(0).center();
    QMouseEvent move(QEvent::MouseMove, on_new, bar->mapToGlobal(on_new), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    gallery.Shoot("data-mapping");
    data.reject();

    CMapRangeDlg picker(parent, MapSpace::Code, AddressMaxima{});
    picker.StartList()->setCurrentRow(16);
    picker.StopList()->setCurrentRow(31);
    picker.show();
    gallery.Shoot("range-picker");
    picker.reject();
}

// A picture name from a tab or combo text: lower case, words joined by "-".
std::string picture_name(const QString& text)
{
    return text.toLower().replace(' ', '-').toStdString();
}

// Shows `sheet` and photographs every category of every page in it.
void shoot_categories(Gallery& gallery, CSettingsSheet& sheet, const std::string& prefix)
{
    sheet.show();
    for (int tab = 0; tab < sheet.PageCount(); ++tab) {
        sheet.Tabs()->setCurrentIndex(tab);
        auto* container = dynamic_cast<CCategoryContainer*>(sheet.Page(tab));
        if (!container)
            continue;
        for (int index = 0; index < container->CategoryCount(); ++index) {
            container->CategoryCombo()->setCurrentIndex(index);
            const QString category = container->CategoryCombo()->itemText(index);
            const std::string name = prefix + "-" + picture_name(sheet.Tabs()->tabText(tab)) +
                                     "-" + picture_name(category);
            gallery.Shoot(name.c_str());
        }
    }
    sheet.hide();
}

// The project sheet over a new project's settings, then the per-file sheets of an assembler
// source and a C source whose own settings override some categories.
void shoot_settings_sheets(Gallery& gallery, UserPrompt& prompt, QWidget* parent)
{
    const SettingsHost host{prompt, nullptr};
    CCommonPrjSettings project(ProjectDefaults{"/opt/korvantis/include", "/opt/korvantis/lib", {}});
    project.AsmSettings.SetDefines("DEBUG=1\r\nBOARD=2\r\n");
    CProjectPropertiesSheet project_sheet(project, host, parent);
    shoot_categories(gallery, project_sheet, "settings-project");

    CLocFileSettings file;
    file.AsmSettings.SetGeneralOverride(1);
    file.AsmSettings.SetObjectFile("startup");
    file.AsmSettings.SetModuleName("STARTUP");
    file.CompilerSettings.SetOptOverride(1);
    file.CompilerSettings.SetBasicOpt(0);
    CLocalFileSettings asm_sheet(file, host, parent);
    asm_sheet.KeepPageFor("STARTUP.ASM");
    shoot_categories(gallery, asm_sheet, "settings-file");
    CLocalFileSettings c_sheet(file, host, parent);
    c_sheet.KeepPageFor("main.c");
    shoot_categories(gallery, c_sheet, "settings-file");
}


// Runs `step` on the modal dialog that the next command opens; a dialog still open afterwards
// is cancelled.
void on_next_dialog(std::function<void(QDialog&)> step)
{
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        step(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Photographs the popup menu that `open` shows, then dismisses it.
void shoot_next_menu(Gallery& gallery, const char* name, const std::function<void()>& open)
{
    QTimer::singleShot(0, [&gallery, name] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            gallery.Shoot(name);
            menu->close();
        }
    });
    open();
}

// The search dialogs over the source: Find with its history dropped down and with the
// expression menu open, Mark All's bookmarks in the margin, Replace with the replacement
// references open, and Go To.
void shoot_search_dialogs(Gallery& gallery, CSampleView& editor, EditorSearchState& search)
{
    search.find_history = {"console_puts", "counter", "BAUD_DIVIDER", "greeting"};
    on_next_dialog([&](QDialog& dialog) {
        auto& find = static_cast<CEditorFindDialog&>(dialog);
        auto* combo = find.ControlAs<CFindTextCombo>(find_dialog_ids::kFindText);
        combo->setEditText("counter");
        combo->showPopup();
        gallery.Shoot("find-history");
        combo->hidePopup();
        combo->lineEdit()->setSelection(0, 7);
        shoot_next_menu(gallery, "find-expression-menu", [&] {
            find.ControlAs<QAbstractButton>(find_dialog_ids::kMenuButton)->click();
        });
        combo->setEditText("counter");
        find.ControlAs<QAbstractButton>(find_dialog_ids::kRegularExpression)->setChecked(false);
        find.OnMarkAll();
    });
    editor.OnClearAllBookmarks();
    editor.ShowFindDialog();
    editor.SetCursorPos({0, 0});
    editor.EnsureVisible({0, 0});
    gallery.Shoot("editor-mark-all");

    editor.SetSelection({0, 13}, {0, 20});
    on_next_dialog([&](QDialog& dialog) {
        auto& replace = static_cast<CEditorReplaceDialog&>(dialog);
        replace.ControlAs<CFindTextCombo>(replace_dialog_ids::kFindText)
            ->setEditText("console_([a-z]+)");
        replace.ControlAs<CFindTextCombo>(replace_dialog_ids::kReplaceText)->setEditText("io_");
        shoot_next_menu(gallery, "replace-options2", [&] {
            replace.ControlAs<QAbstractButton>(replace_dialog_ids::kReplaceMenuButton)->click();
        });
    });
    editor.ShowReplaceDialog();

    on_next_dialog([&](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        field->setText("14");
        field->selectAll();
        gallery.Shoot("go-to");
    });
    editor.OnGoToLine();
    editor.SetCursorPos({0, 0});   // the later pictures show no selection
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: orbelle_gallery <folder for the pictures>\n");
        return 1;
    }
    Gallery gallery(argv[1]);
    // The project the pictures show lives in a folder of this run's own, removed after the
    // application has closed it.
    const ScratchDir project_folder;
    MemoryProfile profile;
    QuietPrompt prompt;
    std::uint64_t now = 0;
    AppEditorHost editor_host;
    CIdeApp app(profile, prompt, "/opt/korvantis/", [&now] { return now; });
    DialogAnswers answers;
    app.SetDialogExec([&answers](QDialog& dialog) { return answers.Exec(dialog); });
    app.SetToolDir(XA_BIN_DIR);
    editor_host.Attach(app);
    app.SetDocumentTemplate(editor_template(editor_host));
    const QRect work_area = QGuiApplication::primaryScreen()->availableGeometry();
    if (!app.InitInstance({"orbelle"}, work_area))
        return 1;
    CMainFrame& frame = *app.MainFrame();
    gallery.Shoot("splash");

    now = 5000;
    app.OnIdle();
    gallery.Shoot("first-start");

    QMenu* file = open_menu(frame, 0);
    QTest::qWait(100);
    file->setActiveAction(file->actions().at(0));
    gallery.Shoot("file-menu");
    close_menus(frame);

    open_menu(frame, 1);
    gallery.Shoot("view-menu");
    close_menus(frame);

    // A project, a source split in four panes, and every bar shown.
    const std::filesystem::path folder = project_folder / "gallery";
    make_project(gallery, app, answers, folder);
    shoot_tree_menus(gallery, frame, *app.Windows().FileView());
    app.Documents().Open((folder / "hello" / "main.c").string());
    auto* editor = static_cast<CSampleView*>(frame.ActiveChildFrame()->Pane(0, 0));
    editor->setFocus();
    editor->SetCursorPos({0, 8});
    editor->OnToggleBookmark();
    editor->SetCursorPos({0, 13});
    editor->OnToggleBookmark();
    GoToLine(*editor, 15, true);   // the error mark, as a build message's jump sets it
    gallery.Shoot("editor-colouring");
    shoot_toolbars(gallery, frame);
    shoot_toolbar_pictures(gallery, frame);

    const QPoint click = editor->viewport()->rect().center();
    QMenu* editor_menu = editor->CreateContextMenu();
    editor_menu->popup(editor->viewport()->mapToGlobal(click));
    gallery.Shoot("editor-context-menu");
    delete editor_menu;

    shoot_search_dialogs(gallery, *editor, editor_host.SearchState());

    {
        QsciPrinter printer;
        QPrintPreviewDialog preview(&printer, &frame);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&printer, editor] { printer.printRange(editor); });
        preview.resize(900, 800);
        preview.show();
        gallery.Shoot("editor-print-preview");
        preview.hide();
    }

    shoot_restored_windows(gallery, app, folder / "hello");
    shoot_window_menu(gallery, app, folder / "hello");
    shoot_save_as_onto_open_file(gallery, app, answers, prompt, folder / "hello");
    shoot_file_gone(gallery, app, prompt, folder / "hello");
    shoot_project_held_and_changed(gallery, app, prompt, folder);

    frame.ActiveChildFrame()->SetSplit(2, 2);
    gallery.Shoot("editor-split");
    for (int id : {cmd::kViewDebugBar, cmd::kViewWatch, cmd::kViewMemory, cmd::kViewVariables,
                   cmd::kViewStack})
        frame.Router().Execute(id);
    gallery.Shoot("all-bars");
    shoot_toolbars(gallery, frame);

    frame.OnBuildStartDebug();
    QMenu* debug = open_menu(frame, 5);
    QTest::qWait(100);
    debug->setActiveAction(debug->actions().at(0));
    gallery.Shoot("debug-menu");
    close_menus(frame);

    QMenu* view = open_menu(frame, 2);
    QTest::qWait(100);
    for (QAction* item : view->actions())
        if (item->text() == "Debug Windows")
            view->setActiveAction(item), item->menu()->popup(
                                             view->mapToGlobal(view->actionGeometry(item).topRight()));
    gallery.Shoot("debug-view-menu");
    close_menus(frame);
    frame.OnDebugStopDebug();

    shoot_text_segment_per_module(gallery, app);
    shoot_failed_build(gallery, app);
    shoot_remove_and_conversion(gallery, app, answers, prompt, folder);

    CAboutDlg about(&frame);
    about.show();
    gallery.Shoot("about");
    about.hide();

    shoot_settings_sheets(gallery, prompt, &frame);
    shoot_tool_pages(gallery, &frame, prompt);
    shoot_options_and_find_in_files([&gallery](const char* name) { gallery.Shoot(name); }, app,
                                    [&answers](DialogAnswers::Answer answer) {
                                        answers.Push(std::move(answer));
                                    },
                                    folder / "hello");
    shoot_converted_empty_segment_names(gallery, app, answers, prompt, folder);

    app.Documents().CloseAllNow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gallery.Shoot("no-document");
    frame.close();
    app.ExitInstance();
    return 0;
}
