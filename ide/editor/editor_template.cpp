/*
 * Builds a template whose factories run later: `host` is captured by reference and must outlive
 * it, and create_view's cast needs a document from create_document.
 */
#include "editor_template.h"

#include "sample_doc.h"
#include "sample_view.h"

DocumentTemplate editor_template(EditorHost& host)
{
    DocumentTemplate tmpl;
    tmpl.create_document = [&host]() -> std::unique_ptr<ShellDocument> {
        return std::make_unique<CSampleDoc>(host);
    };
    tmpl.create_view = [](ShellDocument& document, QWidget* parent) -> QWidget* {
        return new CSampleView(static_cast<CSampleDoc&>(document), parent);
    };
    return tmpl;
}
