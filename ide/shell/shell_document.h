// A document of the editor windows as the shell handles it: made by the document template,
// started empty or from a file, shown by one or more views in child frames. The editor's own
// document class derives from it; so does the plain text document that stands in until then.
#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "command_map.h"
#include "ide_document.h"

class QWidget;

class ShellDocument : public QObject, public IdeDocument {
    Q_OBJECT
public:
    // An empty "Untitled" document.
    virtual bool OnNewDocument() = 0;
    // Reads the file; false when it cannot be read.
    virtual bool OnOpenDocument(const std::string& path) = 0;
    // The document's own commands (Save, Save As...); null when it has none.
    virtual const CommandMap* Commands() const { return nullptr; }
    // The document is closing: it ends what it registered while open (its file's folder with
    // the file-change watcher). Called once, before its last frame goes.
    virtual void OnCloseDocument() {}
    // Sends view hints (0x400 font, 0x1000 reset) to every view of the document.
    virtual void UpdateAllViews(std::uint32_t hints) { (void)hints; }
    // Takes the error mark off whatever line carries it.
    virtual void ClearErrorMarks() {}

signals:
    // The title or the modified state changed, so the frames' captions follow.
    void titleChanged();
};

// A view shows its document in a child frame's pane; its commands come before the document's.
class ShellView {
public:
    virtual ~ShellView() = default;
    virtual ShellDocument& Document() const = 0;
    virtual const CommandMap* Commands() const { return nullptr; }
};

// The document template: what makes the documents and their views. The editor supplies the
// real ones; a view factory returns a widget that is also a ShellView.
struct DocumentTemplate {
    std::function<std::unique_ptr<ShellDocument>()> create_document;
    std::function<QWidget*(ShellDocument& document, QWidget* parent)> create_view;
};
