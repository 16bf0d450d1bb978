// Control registry, help requests and first display of the settings pages.
#include "settings_page.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QVariant>

namespace {

constexpr const char* kControlIdProperty = "controlId";

}  // namespace

CSettingsPage::CSettingsPage(std::uint16_t template_id, const SettingsHost& host,
                             QWidget* parent)
    : QWidget(parent), template_id_(template_id), host_(host)
{
}

QWidget* CSettingsPage::Control(int id) const
{
    auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

void CSettingsPage::RegisterControl(int id, QWidget* widget)
{
    widget->setProperty(kControlIdProperty, id);
    // A right click on a control asks for its help: the page sees it before the control, and
    // before the parts of a control such as a spin box's edit.
    widget->installEventFilter(this);
    for (QWidget* part : widget->findChildren<QWidget*>())
        part->installEventFilter(this);
    controls_[id] = widget;
}

void CSettingsPage::EnsureInitialized()
{
    displayed_ = true;
    PrepareControls();
}

void CSettingsPage::PrepareControls()
{
    if (initialized_)
        return;
    initialized_ = true;
    OnInitDialog();
}

void CSettingsPage::showEvent(QShowEvent* event)
{
    EnsureInitialized();
    QWidget::showEvent(event);
}

void CSettingsPage::SetHelpEntries(std::initializer_list<HelpEntry> entries)
{
    help_entries_.assign(entries);
}

void CSettingsPage::SetHelpEntries(std::vector<HelpEntry> entries)
{
    help_entries_ = std::move(entries);
}

void CSettingsPage::AddHelpEntries(std::initializer_list<HelpEntry> entries)
{
    help_entries_.insert(help_entries_.end(), entries);
}

void CSettingsPage::DropHelpEntry(int id)
{
    std::erase_if(help_entries_, [id](const HelpEntry& entry) { return entry.control_id == id; });
}

std::uint32_t CSettingsPage::HelpIdOf(int id) const
{
    for (const HelpEntry& entry : help_entries_)
        if (entry.control_id == id)
            return help_context_id(template_id_, entry.topic_control_id);
    return 0;
}

int CSettingsPage::ControlIdOf(const QWidget* widget) const
{
    // The controls of a spin edit or a combo box are children of the registered widget.
    for (; widget && widget != this; widget = widget->parentWidget()) {
        const QVariant id = widget->property(kControlIdProperty);
        if (id.isValid() && Control(id.toInt()) == widget)
            return id.toInt();
    }
    return 0;
}

void CSettingsPage::RequestHelp(QWidget* widget)
{
    if (host_.show_help)
        host_.show_help(HelpIdOf(ControlIdOf(widget)));
}

bool CSettingsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    RequestHelp(static_cast<QWidget*>(watched));
    return true;
}

void CSettingsPage::contextMenuEvent(QContextMenuEvent* event)
{
    RequestHelp(childAt(event->pos()));
    event->accept();
}

bool CSettingsPage::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        RequestHelp(focusWidget());
        return true;
    }
    return QWidget::event(event);
}
