// The status bar's panes after the message pane: three sized by "============", "=========" and
// "========" (the editor writes the caret position and the like there), the overwrite
// indicator, one sized by "Read", and the Caps Lock, Num Lock and Scroll Lock indicators, which
// stay blank.
#pragma once

#include <QStatusBar>
#include <vector>

class QLabel;

class StatusPanes {
public:
    // Adds the panes to `bar` in their order.
    explicit StatusPanes(QStatusBar* bar);

    // The panes after the message pane, left to right.
    const std::vector<QLabel*>& Panes() const { return panes_; }
    void SetText(std::size_t pane, const QString& text);
    // Empties every pane.
    void Clear();

private:
    std::vector<QLabel*> panes_;
};
