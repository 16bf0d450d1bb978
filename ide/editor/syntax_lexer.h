// The editing widget's colouring: a custom lexer that runs the editor's line colouring over the
// lines the widget asks for. Each line's end state is kept as the widget's line state, so a line
// is coloured from the state its predecessor left. Styles are colour-scheme items: style N is
// drawn in colour N. When an edit changes the state a line hands on, the lines after it are
// coloured again until the states agree with what they were.
#pragma once

#include <Qsci/qscilexercustom.h>
#include <cstdint>
#include <functional>

class QByteArray;
class QString;

class SyntaxLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    // `path` gives the document's file path; whether it is coloured follows its extension.
    SyntaxLexer(QObject* parent, std::function<QString()> path);

    const char* language() const override { return "XA C"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

private:
    // Colours line `line` starting in `state`; the state for the next line.
    std::uint32_t StyleLine(int line, std::uint32_t state);

    std::function<QString()> path_;
};

// The byte offset within a line's UTF-8 `bytes` of character index `index` of its QString.
int utf8_offset_of_index(const QByteArray& bytes, int index);
