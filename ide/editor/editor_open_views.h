// The editor views of every open document, for the searches through all open documents: the
// documents in the order they were opened, each with the views attached to its text. Bringing
// a view to the front activates its child frame in the window area and gives it the focus.
#pragma once

#include "editor_search_state.h"
#include "ide_document.h"

class EditorOpenViews : public OpenViews {
public:
    explicit EditorOpenViews(DocumentRegistry& documents) : documents_(documents) {}

    std::vector<TextView*> Views() override;
    void Activate(TextView& view) override;

private:
    DocumentRegistry& documents_;
};
