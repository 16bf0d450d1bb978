// The base of every page of the settings sheets and of the category pages inside them. A page
// knows its dialog template id, keeps its controls by their ids, answers F1 and the right button
// with the help number of the control under the request, and learns when it is first shown
// (`OnInitDialog`) and when the sheet is closed with OK (`OnOK`).
#pragma once

#include <QWidget>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

#include "help_context.h"
#include "settings_host.h"

class CSettingsPage : public QWidget {
public:
    CSettingsPage(std::uint16_t template_id, const SettingsHost& host, QWidget* parent = nullptr);

    std::uint16_t TemplateId() const { return template_id_; }
    const SettingsHost& Host() const { return host_; }

    // The control registered under `id`, or null.
    QWidget* Control(int id) const;
    template <class Widget>
    Widget* ControlAs(int id) const { return qobject_cast<Widget*>(Control(id)); }

    // True once the page has been shown; only such pages store on OK.
    bool WasDisplayed() const { return displayed_; }
    // Runs the page's first-display set-up unless it already ran, and counts the page as shown.
    void EnsureInitialized();
    // Builds and loads the controls, as the first display does, without counting the page as
    // shown: a sheet lays itself out for its largest page before the user sees any.
    virtual void PrepareControls();

    // Stores the page into its option set; the sheet calls it on OK for displayed pages only.
    virtual void OnOK() {}

    // The help context number of control `id`, 0 when the page has no help entry for it.
    std::uint32_t HelpIdOf(int id) const;

    // A page's layout adds the help entries of its own buttons, or takes out a control that has
    // no topic of its own.
    void AddHelpEntries(std::initializer_list<HelpEntry> entries);
    void DropHelpEntry(int id);

    // Registers `widget` as control `id` and returns it.
    template <class Widget>
    Widget* AddControl(int id, Widget* widget)
    {
        RegisterControl(id, widget);
        return widget;
    }

protected:
    // Builds and loads the page's controls; runs once, when the page is first displayed.
    virtual void OnInitDialog() {}

    void SetHelpEntries(std::initializer_list<HelpEntry> entries);
    void SetHelpEntries(std::vector<HelpEntry> entries);

    // Help on the innermost registered control at or above `widget`.
    void RequestHelp(QWidget* widget);

    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void RegisterControl(int id, QWidget* widget);
    int ControlIdOf(const QWidget* widget) const;

    std::uint16_t template_id_;
    const SettingsHost& host_;
    std::map<int, QWidget*> controls_;
    std::vector<HelpEntry> help_entries_;
    bool initialized_ = false;
    bool displayed_ = false;
};
