// The Format page's sample: "Sample" in black, centred on white in the chosen font, inside a
// one-pixel black border.
#pragma once

#include <QFont>
#include <QWidget>
#include <optional>

#include "color_scheme.h"

class CSampleStatic : public QWidget {
public:
    explicit CSampleStatic(QWidget* parent = nullptr);

    // Shows the text in the font of `record`, `logical_dpi` pixels to the inch.
    void SetFont(const LogFont& record, int logical_dpi);
    const std::optional<QFont>& SampleFont() const { return font_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor background_ = Qt::white;
    QColor text_ = Qt::black;
    std::optional<QFont> font_;
};
