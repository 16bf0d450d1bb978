// The document template of the editor windows: CSampleDoc documents shown by CSampleView views.
#pragma once

#include "editor_host.h"
#include "shell_document.h"

DocumentTemplate editor_template(EditorHost& host);
