// The keyboard rules of the category pages. Key presses reach the focused control first; what
// it leaves comes here before the sheet, which would close on Esc and press OK on Enter.
#include "category_page.h"

#include <QKeyEvent>
#include <QVariant>

namespace {

constexpr const char* kWantReturnProperty = "wantReturn";

bool wants_return(const QWidget* widget)
{
    return widget && widget->property(kWantReturnProperty).toBool();
}

}  // namespace

CCategoryPage::CCategoryPage(std::uint16_t template_id, const SettingsHost& host, QWidget* parent)
    : CSettingsPage(template_id, host, parent)
{
}

void CCategoryPage::SetWantReturn(QWidget* edit)
{
    edit->setProperty(kWantReturnProperty, true);
}

void CCategoryPage::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Escape || (enter && wants_return(focusWidget()))) {
        event->accept();
        return;
    }
    CSettingsPage::keyPressEvent(event);
}
