/*
 * Lists the editor views of the open documents and brings one of them forward. The list is built
 * anew at each call, so it goes out of date once a document or view opens or closes.
 */
#include "editor_open_views.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "sample_doc.h"
#include "sample_view.h"

std::vector<TextView*> EditorOpenViews::Views()
{
    std::vector<TextView*> views;
    for (IdeDocument* document : documents_.GetDocuments()) {
        auto* editor_document = dynamic_cast<CSampleDoc*>(document);
        if (!editor_document)
            continue;
        for (BufferView* attached : editor_document->Buffer().Views())
            if (auto* view = dynamic_cast<CSampleView*>(attached))
                views.push_back(view);
    }
    return views;
}

void EditorOpenViews::Activate(TextView& view)
{
    auto* widget = dynamic_cast<CSampleView*>(&view);
    if (!widget)
        return;
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        auto* frame = qobject_cast<QMdiSubWindow*>(up);
        if (frame && frame->mdiArea()) {
            frame->mdiArea()->setActiveSubWindow(frame);
            break;
        }
    }
    // The focus comes last, as activating a child frame can move the focus itself.
    widget->setFocus();
}
