// The category container: the combo box, the frame and the lazily made category pages.
#include "category_container.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

// Builds the combo row above the frame but no categories; the derived page adds those afterwards.
// The signal is connected before the combo box has entries, so filling it already reaches
// OnCategoryChange, which has to ignore that.
CCategoryContainer::CCategoryContainer(std::uint16_t template_id, int combo_id, int frame_id,
                                       const SettingsHost& host, QWidget* parent)
    : CSettingsPage(template_id, host, parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    combo_ = AddControl(combo_id, new QComboBox);
    auto* label = new QLabel("Category:");
    label->setBuddy(combo_);
    row->addWidget(label);
    row->addWidget(combo_, 1);
    row->addStretch(1);
    layout->addLayout(row);
    frame_ = AddControl(frame_id, new QStackedWidget);
    frame_->setFrameShape(QFrame::Box);
    frame_->setFrameShadow(QFrame::Sunken);
    layout->addWidget(frame_, 1);
    connect(combo_, &QComboBox::currentIndexChanged, this, [this] { OnCategoryChange(); });
}

// The combo box and `categories_` grow together, so a combo index is also an index into
// `categories_`. Entries must not be added to one without the other.
void CCategoryContainer::AddCategory(const QString& label, std::uint16_t template_id,
                                     PageFactory make_page)
{
    combo_->addItem(label);
    categories_.push_back({template_id, std::move(make_page)});
}

std::uint16_t CCategoryContainer::CategoryTemplateId(int index) const
{
    // An index outside the list throws here, a negative one included since it becomes a huge
    // size_t, whereas Category() answers it with null.
    return categories_.at(std::size_t(index)).template_id;
}

CCategoryPage* CCategoryContainer::Category(int index) const
{
    if (index < 0 || index >= CategoryCount())
        return nullptr;
    return categories_[std::size_t(index)].page;
}

void CCategoryContainer::OnInitDialog()
{
    combo_->setCurrentIndex(0);
    // The first entry is already current once the combo box has been filled, so setting index 0
    // emits no signal and the page has to be shown directly.
    ShowCategory(0);
}

// Expects an index within the list; both callers check it. A failed factory leaves `page` null, so
// the next request tries again.
CCategoryPage* CCategoryContainer::MakeCategory(int index)
{
    Entry& entry = categories_[std::size_t(index)];
    if (!entry.page) {
        entry.page = entry.make_page ? entry.make_page() : nullptr;
        if (!entry.page)
            return nullptr;
        frame_->addWidget(entry.page);
        entry.page->PrepareControls();
    }
    return entry.page;
}

void CCategoryContainer::ShowCategory(int index)
{
    // Before the first display `shown_` is -1, for which Category() returns null, so nothing is
    // hidden.
    if (CCategoryPage* shown = Category(shown_))
        shown->hide();
    // Set before the range check, so ShownIndex() reports the requested index even when no page
    // can be shown for it.
    shown_ = index;
    if (index < 0 || index >= CategoryCount())
        return;
    CCategoryPage* page = MakeCategory(index);
    if (!page)
        return;   // a page that cannot be made is not shown
    page->EnsureInitialized();
    frame_->setCurrentWidget(page);
    page->show();
    FocusFirstControl(page);
}

void CCategoryContainer::PrepareControls()
{
    CSettingsPage::PrepareControls();
    for (int index = 0; index < CategoryCount(); ++index)
        MakeCategory(index);
}

void CCategoryContainer::FocusFirstControl(QWidget* page)
{
    // The focus chain is circular. The walk ends at the first widget outside the page or on
    // returning to the page itself, which is not its own ancestor. isVisibleTo(page) looks only at
    // hiding within the page, so it also works while the container is off screen.
    for (QWidget* widget = page->nextInFocusChain(); page->isAncestorOf(widget);
         widget = widget->nextInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(page) &&
            widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    page->setFocus();
}

void CCategoryContainer::OnCategoryChange()
{
    // Filling the combo box selects its first entry before the page is ever shown.
    const int index = combo_->currentIndex();
    if (index != -1 && WasDisplayed())
        ShowCategory(index);
}

// Being made is not enough, since PrepareControls makes every page; only displayed ones are
// stored. If the user visits category 3 and then 0, 0 is still stored first, then 3.
void CCategoryContainer::OnOK()
{
    for (const Entry& entry : categories_)
        if (entry.page && entry.page->WasDisplayed())
            entry.page->OnOK();
}
