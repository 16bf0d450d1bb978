// An open editor document as the services see it, and the registry of all open documents.
// The editor's document class implements the one, the application the other; tests use fakes.
#pragma once

#include <string>
#include <vector>

#include "file_write_time.h"

class IdeDocument {
public:
    virtual ~IdeDocument() = default;

    virtual std::string GetPathName() const = 0;   // empty while the document is untitled
    virtual std::string GetTitle() const = 0;      // the name shown for it
    virtual bool IsModified() const = 0;
    // Marks the document and its text buffer modified or unmodified.
    virtual void SetModifiedFlag(bool modified) = 0;
    // Saves to the document's own path (asking for one while untitled); false when the user
    // cancelled or the write failed. A save stores the written file's write time.
    virtual bool DoFileSave() = 0;
    // Reads the text again from the document's path. The document keeps its one registration
    // with the file-change watcher: a reload is no second opening.
    virtual bool ReloadFromDisk() = 0;

    // The write time of the file as the document last read or wrote it.
    virtual FileWriteTime GetStoredWriteTime() const = 0;
    virtual void SetStoredWriteTime(const FileWriteTime& time) = 0;
};

class DocumentRegistry {
public:
    virtual ~DocumentRegistry() = default;
    // Every open document, of every kind.
    virtual std::vector<IdeDocument*> GetDocuments() = 0;
};
