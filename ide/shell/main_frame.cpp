// Creation and layout of the main window, and the saving of its layout and placement.
#include "main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include "bar_state.h"
#include "child_frame.h"
#include "command_ids.h"
#include "debug_bars.h"
#include "idle_pass.h"
#include "menu_resources.h"
#include "message_box_prompt.h"
#include "shell_document.h"
#include "status_panes.h"
#include "toolbar_icons.h"
#include "toolbar_resources.h"
#include "window_placement.h"
#include "workspace_bar.h"

namespace {

constexpr int kWorkspaceBarSize = 200;

QString strip_mnemonic(std::string text)
{
    text = menu_text_without_key(text);
    std::erase(text, '&');
    return QString::fromStdString(text);
}

// The menu text of `id` in the no-document or document menu, for a button's tool tip.
QString tool_tip_of(int id)
{
    std::function<const MenuItem*(const MenuItem&)> find = [&](const MenuItem& popup) {
        for (const MenuItem& item : popup.items) {
            if (item.id == id)
                return &item;
            if (item.IsPopup())
                if (const MenuItem* found = find(item))
                    return found;
        }
        return static_cast<const MenuItem*>(nullptr);
    };
    for (int resource : {res::kDocumentMenu, res::kDebugDocMenu})
        for (const MenuItem& popup : menu_resource(resource))
            if (const MenuItem* item = find(popup))
                return strip_mnemonic(item->text);
    return QString::fromStdString(button_name(id));
}

// The output bar's four lists until the output bar itself takes the dock over.
QWidget* make_output_placeholder(QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    tabs->setTabPosition(QTabWidget::South);
    tabs->setDocumentMode(true);
    int id = 1;
    for (const char* name : {"Build", "Debug", "Find in Files 1", "Find in Files 2"}) {
        auto* list = new QListWidget(tabs);
        list->setObjectName(QString::number(id++));
        tabs->addTab(list, name);
    }
    return tabs;
}

}  // namespace

CMainFrame::CMainFrame(FrameHost& host)
    : host_(host),
      router_([this] { return Route(); }),
      signal_guard_(std::make_unique<QObject>()),
      base_title_(kProductTitle)
{
    setObjectName(QString::number(res::kMainMenu));
    setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    setAcceptDrops(true);
    // A right click on the bars' area opens no menu of the window's own.
    setContextMenuPolicy(Qt::NoContextMenu);
    actions_ = std::make_unique<ActionRegistry>(this, router_);
    mdi_ = new QMdiArea(this);
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);
    connect(mdi_, &QMdiArea::subWindowActivated, signal_guard_.get(), [this] {
        UpdateFrameMenu();
        UpdateTitle();
    });
    CreateToolbars();
    CreateDockingBars();
    status_ = std::make_unique<StatusPanes>(statusBar());
    statusBar()->showMessage("Ready");
    DockDefaultLayout();
    RegisterCommands();
    InstallMenu(res::kMainMenu);
    UpdateTitle();
    idle_ = std::make_unique<IdlePass>([this] { OnIdle(); });
}

CMainFrame::~CMainFrame()
{
    // The editor windows and the MDI area go with the base window, after this object has
    // stopped being a frame; what they signal then must not reach it.
    signal_guard_.reset();
}

void CMainFrame::CreateToolbars()
{
    for (const ToolbarResource& resource : toolbar_resources()) {
        auto* bar = new QToolBar(resource.title, this);
        bar->setObjectName(QString::number(resource.id));
        bar->setIconSize(QSize(16, 16));
        for (int id : resource.buttons) {
            if (id == 0) {
                bar->addSeparator();
                continue;
            }
            QAction* action = actions_->Action(id);
            if (action->icon().isNull())
                action->setIcon(toolbar_icon(id));
            action->setToolTip(tool_tip_of(id));
            action->setIconVisibleInMenu(false);   // menus show check marks, not pictures
            bar->addAction(action);
        }
        bar->setVisible(resource.visible);
        toolbars_[resource.id] = bar;
    }
}

void CMainFrame::CreateDockingBars()
{
    workspace_ = new CWorkspaceBar(this, router_);
    output_ = new QDockWidget("Output", this);
    output_->setWidget(make_output_placeholder(output_));
    stack_ = new CStackBar(this);
    watch_ = make_watch_bar(this);
    memory_ = new CMemoryBar(this);
    variables_ = make_variables_bar(this);
    // Each bar is named by the name its size is kept under.
    workspace_->setObjectName("Project Space");
    output_->setObjectName("Output");
    stack_->setObjectName("Stack");
    watch_->setObjectName("Watch");
    memory_->setObjectName("Memory");
    variables_->setObjectName("Variables");
    for (QDockWidget* bar : DockingBars())
        bar->setAllowedAreas(Qt::AllDockWidgetAreas);
}

std::vector<QDockWidget*> CMainFrame::DockingBars() const
{
    return {workspace_, output_, stack_, watch_, memory_, variables_};
}

void CMainFrame::DockDefaultLayout()
{
    // The Project bar runs the window's full height; the bottom bars sit under the editors.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    // One row at the top: Standard, Build, Debug, Edit.
    for (int id : {cmd::kViewStandardBar, cmd::kViewBuildBar, cmd::kViewDebugBar,
                   cmd::kViewEditBar})
        addToolBar(Qt::TopToolBarArea, toolbars_.at(id));
    addDockWidget(Qt::LeftDockWidgetArea, workspace_);
    // Left to right along the bottom: Watch, Memory, Variables, Output.
    addDockWidget(Qt::BottomDockWidgetArea, watch_);
    splitDockWidget(watch_, memory_, Qt::Horizontal);
    splitDockWidget(memory_, variables_, Qt::Horizontal);
    splitDockWidget(variables_, output_, Qt::Horizontal);
    addDockWidget(Qt::TopDockWidgetArea, stack_);
    for (QDockWidget* bar : std::vector<QDockWidget*>{stack_, watch_, memory_, variables_})
        bar->hide();
    resizeDocks({workspace_}, {kWorkspaceBarSize}, Qt::Horizontal);
    resizeDocks({output_}, {kDefaultBarSize + kDefaultBarSize / 2}, Qt::Vertical);
}

QToolBar* CMainFrame::Toolbar(int id) const
{
    auto found = toolbars_.find(id);
    return found == toolbars_.end() ? nullptr : found->second;
}

std::vector<std::string> CMainFrame::BarNames() const
{
    std::vector<std::string> names;
    for (const auto& [id, bar] : toolbars_)
        names.push_back(bar->objectName().toStdString());
    for (QDockWidget* bar : DockingBars())
        names.push_back(bar->objectName().toStdString());
    return names;
}

void CMainFrame::LoadBarState()
{
    std::optional<SavedBarState> saved = ::LoadBarState(host_.GetProfile());
    if (saved && VerifyBarState(*saved, BarNames()))
        restoreState(saved->state);
}

void CMainFrame::SaveBarState()
{
    ::SaveBarState(host_.GetProfile(), SavedBarState{saveState(), BarNames()});
}

void CMainFrame::ShowWithPlacement(const QRect& work_area)
{
    const PlacementChoice choice = ChoosePlacement(LoadPlacement(host_.GetProfile()), work_area);
    if (choice.rect) {
        setGeometry(*choice.rect);
    } else {
        resize(work_area.size() * 9 / 10);
        move(work_area.center() - rect().center());
    }
    if (choice.maximised)
        showMaximized();
    else
        show();
}

void CMainFrame::SetBarCommands(QDockWidget* bar, const CommandMap* commands)
{
    bar_commands_[bar] = commands;
}

CChildFrame* CMainFrame::ActiveChildFrame() const
{
    return dynamic_cast<CChildFrame*>(mdi_->activeSubWindow());
}

void CMainFrame::AddChildFrame(CChildFrame* frame)
{
    // A new window takes the state of the active one: maximised when that one is, or when it
    // is the first. Either way it has a rectangle a person can work in, which a maximised
    // window returns to when it is restored. The current window counts as the active one even
    // while a dialog or another program has the focus.
    const QMdiSubWindow* current = mdi_->currentSubWindow();
    const int others = int(mdi_->subWindowList().size());
    const bool maximised = others == 0 || (current && current->isMaximized());
    mdi_->addSubWindow(frame);
    connect(frame, &QObject::destroyed, signal_guard_.get(), [this] {
        UpdateFrameMenu();
        UpdateTitle();
        if (mdi_->subWindowList().isEmpty())
            status_->Clear();   // no editor is there to say where its caret is
    });
    const int title_bar = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
    frame->setGeometry(DocumentWindowRect(mdi_->viewport()->size(), others, title_bar));
    if (maximised)
        frame->showMaximized();
    else
        frame->show();
    frame->widget()->setFocus();
    UpdateFrameMenu();
    UpdateTitle();
}

void CMainFrame::SetBaseTitle(const std::string& title)
{
    base_title_ = title;
    UpdateTitle();
}

void CMainFrame::UpdateTitle()
{
    QString title = QString::fromStdString(base_title_);
    if (CChildFrame* frame = ActiveChildFrame())
        title += " - [" + QString::fromStdString(frame->Document().GetTitle()) + "]";
    setWindowTitle(title);
}

void CMainFrame::RequestIdle()
{
    idle_->Request();
}

void CMainFrame::OnIdle()
{
    actions_->UpdateAll();
    host_.OnIdle();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (running_ && running_()) {
        host_.Prompt().Show("Can't close while compiling!", PromptIcon::Exclamation,
                            PromptButtons::Ok);
        event->ignore();
        return;
    }
    // Every save question comes before anything closes, so Cancel leaves all as it was.
    if (!host_.CloseProjectAndDocuments()) {
        event->ignore();
        return;
    }
    if (clear_build_output_)
        clear_build_output_();
    SavePlacement(host_.GetProfile(), {normalGeometry(), isMaximized()});
    SaveBarState();
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            host_.OpenDroppedFile(url.toLocalFile().toStdString());
    event->acceptProposedAction();
}
