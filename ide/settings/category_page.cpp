// The keyboard rules of the category pages. Key presses reach the focused control first; what
// it leaves comes to the page before the sheet, which would close on Esc and press OK on Enter.
#include "category_page.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>

namespace {

constexpr const char* kWantReturnProperty = "wantReturn";

bool is_enter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

CCategoryPage::CCategoryPage(std::uint16_t template_id, const SettingsHost& host, QWidget* parent)
    : CSettingsPage(template_id, host, parent)
{
}

void CCategoryPage::SetWantReturn(QWidget* edit)
{
    edit->setProperty(kWantReturnProperty, true);
    edit->installEventFilter(this);
}

bool CCategoryPage::eventFilter(QObject* watched, QEvent* event)
{
    // A single-line edit would pass Enter on to the sheet; a multi-line one takes it itself.
    if (is_enter(event) && watched->property(kWantReturnProperty).toBool() &&
        qobject_cast<QLineEdit*>(watched))
        return true;
    return CSettingsPage::eventFilter(watched, event);
}

void CCategoryPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    CSettingsPage::keyPressEvent(event);
}
