// What the build commands need of the application around a tool run: saving the documents,
// the "__temp" copies of modified documents, the file-change watcher and the IDE options'
// Lib directories. The application's services implement it; tests record the calls.
//
// Every call comes on the main thread: the build's completion is queued there before it
// restores the copies, so no two threads use the list of copies at once.
#pragma once

#include <string>

class ToolRunPreparation {
public:
    virtual ~ToolRunPreparation() = default;

    // True when the options ask that documents be saved before tools run.
    virtual bool SavesBeforeTools() const = 0;
    // Saves every modified document, asking first when the options say so; false when the
    // user cancelled.
    virtual bool SaveAllDocuments() = 0;

    virtual void StopFileWatcher() = 0;
    virtual void StartFileWatcher() = 0;

    // Copies each modified document's file aside and writes the document's text to the file,
    // so the tools read the edited text; false when a copy could not be made (the user has
    // been told, and the copies made so far are gone again).
    virtual bool SaveDocumentsForTools() = 0;
    // Puts every copy back over its file.
    virtual void RestoreFromTempCopies() = 0;
    // Deletes the copies that were put back.
    virtual void DeleteTempCopies() = 0;

    // The IDE options' Lib directories, separated by ";", where the link finds the run-time
    // library and the start-up object.
    virtual std::string LibDirectories() const = 0;
};
