// The output bar's content: the tab window with its four lists, Build, Debug, Find in Files 1
// and Find in Files 2, in this order, in the system's default GUI font. The Output docking bar
// of the main window holds it.
#pragma once

#include <QWidget>
#include <array>

#include "output_list.h"

class QTabWidget;

class COutputBar : public QWidget {
    Q_OBJECT
public:
    COutputBar(OutputHost& host, QWidget* parent);

    COutputList& List(OutputKind kind) const { return *lists_[static_cast<std::size_t>(kind)]; }
    COutputList& BuildList() const { return List(OutputKind::Build); }
    QTabWidget* Tabs() const { return tabs_; }
    // Brings the list's tab to the front.
    void Activate(OutputKind kind);

private:
    QTabWidget* tabs_;
    std::array<COutputList*, 4> lists_{};
};
