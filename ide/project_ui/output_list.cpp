#include "output_list.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <filesystem>
#include <system_error>

#include "brace_navigation.h"
#include "output_host.h"
#include "output_menu.h"
#include "output_text.h"
#include "project_paths.h"

namespace {

constexpr int kFileRole = Qt::UserRole;
constexpr int kLineRole = Qt::UserRole + 1;

}  // namespace

COutputList::COutputList(OutputKind kind, OutputHost& host, QWidget* parent)
    : QListWidget(parent), kind_(kind), host_(host)
{
    setObjectName(QString::number(static_cast<int>(kind) + 1));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setUniformItemSizes(true);
}

bool COutputList::AddLine(const QString& text, const std::string& file, long line)
{
    auto* item = new QListWidgetItem(text);
    item->setData(kFileRole, QString::fromStdString(file));
    item->setData(kLineRole, QVariant::fromValue<qlonglong>(line));
    addItem(item);
    return true;
}

std::vector<std::string> COutputList::Lines() const
{
    std::vector<std::string> lines;
    lines.reserve(std::size_t(count()));
    for (int row = 0; row < count(); ++row)
        lines.push_back(item(row)->text().toStdString());
    return lines;
}

std::string COutputList::FileOf(int row) const
{
    const QListWidgetItem* line = item(row);
    return line ? line->data(kFileRole).toString().toStdString() : std::string();
}

long COutputList::LineOf(int row) const
{
    const QListWidgetItem* line = item(row);
    return line ? static_cast<long>(line->data(kLineRole).toLongLong()) : 0;
}

void COutputList::OnClear()
{
    clear();
}

void COutputList::OnCopy()
{
    const int row = currentRow();
    if (row < 0)
        return;
    const std::string text = lines_with_crlf({item(row)->text().toStdString()});
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void COutputList::OnCopyAll()
{
    QApplication::clipboard()->setText(QString::fromStdString(lines_with_crlf(Lines())));
}

void COutputList::OnSaveTo()
{
    const std::optional<std::string> path = host_.ChooseSavePath();
    if (!path)
        return;
    // A file that cannot be created, or that takes only part of the text, is reported: the
    // user must not believe the lines were kept.
    if (!write_text_file(*path, lines_with_crlf(Lines())))
        host_.Prompt().Show("Couldn't write file: " + *path, PromptIcon::Exclamation,
                            PromptButtons::Ok);
}

void COutputList::OnGoToError()
{
    host_.GoToLineCommand();
}

void COutputList::RunCommand(int id)
{
    switch (id) {
    case output_cmd::kClear:
        OnClear();
        break;
    case output_cmd::kCopy:
        OnCopy();
        break;
    case output_cmd::kCopyAll:
        OnCopyAll();
        break;
    case output_cmd::kSaveTo:
        OnSaveTo();
        break;
    case output_cmd::kGoToError:
        OnGoToError();
        break;
    default:
        break;
    }
}

QMenu* COutputList::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::number(output_cmd::kMenuResource));
    for (const output_cmd::Item& entry : output_cmd::kItems) {
        QAction* action = menu->addAction(entry.text);
        action->setData(entry.id);
        const int id = entry.id;
        // Go to error belongs to the editor view, which answers it when there is one.
        action->setEnabled(id == output_cmd::kGoToError || HasLines());
        connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    }
    return menu;
}

void COutputList::OpenLine(int row)
{
    const std::string file = FileOf(row);
    if (file.empty())
        return;
    // The tools name files relative to the project directory; the path is resolved against
    // it rather than by changing the process's directory, which the worker thread shares.
    const std::string path = resolve_project_path(file, host_.ProjectDir());
    // A build removes its intermediate files once a source is done, and a message may name
    // one of them (the assembler's, of the optimizer's output) or a file since deleted.
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        host_.Prompt().Show(missing_target_message(path), PromptIcon::Exclamation,
                            PromptButtons::Ok);
        return;
    }
    if (is_binary_target(path))
        return;
    TextView* view = host_.OpenDocument(path);
    if (!view)
        return;
    const long line = LineOf(row);
    switch (kind_) {
    case OutputKind::Build:
        GoToLine(*view, static_cast<int>(line), true);
        break;
    case OutputKind::FindInFiles1:
    case OutputKind::FindInFiles2:
        GoToLine(*view, static_cast<int>(line), false);
        break;
    case OutputKind::Debug:
        break;
    }
}

void COutputList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QListWidget::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid())
        OpenLine(index.row());
}

void COutputList::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    menu->exec(event->globalPos());
    delete menu;
}
