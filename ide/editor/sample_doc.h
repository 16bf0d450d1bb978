// The editor's document: one source file's text in a CDocTextBuffer, the file's write time
// for the file-change watcher, and the document's own modified flag.
//
// The modified flag follows the widget's save point, with one exception: a document marked
// modified from outside (after a save made only so that the tools can read the text) stays
// modified until it is really saved, even when undo walks back to that save point, since the
// file on disk holds other text again by then.
//
// While the document has a path, that path's folder is registered once with the watcher: on a
// successful open or a first save, moved by a save under another path, ended on close.
#pragma once

#include <cstdint>
#include <string>

#include "command_map.h"
#include "doc_text_buffer.h"
#include "editor_host.h"
#include "shell_document.h"

inline constexpr const char* kReadOnlyText = "Document now read-only!";

class CSampleDoc : public ShellDocument {
    Q_OBJECT
public:
    explicit CSampleDoc(EditorHost& host);
    ~CSampleDoc() override;

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& path) override;
    // Writes the text to `path` and takes `path` as the document's; false when the text
    // could not be written or the new write time read.
    bool OnSaveDocument(const std::string& path);
    void OnCloseDocument() override;
    void DeleteContents();
    const CommandMap* Commands() const override { return &commands_; }
    void UpdateAllViews(std::uint32_t hints) override { buffer_.UpdateViews(hints); }
    void ClearErrorMarks() override { buffer_.ClearFlagEverywhere(kErrorMarkFlag); }

    std::string GetPathName() const override { return path_; }
    std::string GetTitle() const override;
    bool IsModified() const override { return modified_; }
    void SetModifiedFlag(bool modified) override;
    bool DoFileSave() override;
    bool DoSaveAs();
    bool ReloadFromDisk() override;
    FileWriteTime GetStoredWriteTime() const override { return stored_time_; }
    void SetStoredWriteTime(const FileWriteTime& time) override { stored_time_ = time; }

    void OnToggleReadOnly();
    void OnUpdateToggleReadOnly(CommandUi& ui) const;

    CDocTextBuffer& Buffer() { return buffer_; }
    EditorHost& Host() const { return host_; }

private:
    void OnSavePointChanged(bool modified);
    void ChangeModified(bool modified);
    // Reads the whole file; false with the system's reason when it cannot.
    bool ReadFile(const std::string& path, QByteArray& bytes, std::string* error = nullptr);
    bool WriteFile(const std::string& path);
    void MoveRegistration(const std::string& old_path, const std::string& new_path);

    EditorHost& host_;
    CDocTextBuffer buffer_;
    std::string path_;
    FileWriteTime stored_time_;
    bool modified_ = false;
    bool kept_modified_ = false;   // set from outside: undo to the save point does not clear it
    bool registered_ = false;      // the path's folder is counted by the watcher
    CommandMap commands_;
};
