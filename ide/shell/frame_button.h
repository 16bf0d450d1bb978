// The empty framed area the workspace bar shows while no project is open: the button face with
// a sunken-looking frame (light at top and left, dark at bottom and right) over all but its
// bottom 12 pixels. It is a disabled button with no text.
#pragma once

#include <QAbstractButton>

class CFrameButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kBottomGap = 12;

    explicit CFrameButton(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
