// Save All: every modified document is saved, each asked about first when the options say so.
#pragma once

#include "ide_document.h"
#include "ide_options.h"
#include "user_prompt.h"

// Saves the modified documents; with "prompt before saving" each is asked "Save changes to
// <path>?" with Yes, No and Cancel. False when the user cancelled: the documents after it are
// not visited.
bool SaveAllDocuments(DocumentRegistry& documents, const CIdeOptions& options, UserPrompt& prompt);
