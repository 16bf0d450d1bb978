// Notices when another program changes a file that is open in the editor. The watcher keeps
// the folders that hold open documents, each with the number of documents in it, and runs one
// thread that waits on inotify for changes in those folders. A burst of changes becomes one
// "FILECHANGE" event on the main thread, where `CheckDocuments` compares each document's file
// with the write time the document stored and offers to reload it.
//
// Not QFileSystemWatcher: its folder watches leave out IN_MODIFY, so a file rewritten in place
// would go unnoticed.
//
// Start, Stop, the Add and Remove calls and CheckDocuments belong to the main thread. The
// watcher thread shows no window: what goes wrong there is handed to the main thread, which
// shows it once per folder.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ide_document.h"
#include "ide_options.h"
#include "user_prompt.h"

class CFileChangeWatcher {
public:
    // How a watcher thread ended.
    enum ExitCode : int {
        kChanged = 0,       // still running: a change was reported and watching goes on
        kWoken = 1,         // stopped by Stop
        kWaitFailed = 2,    // inotify or the wait failed
        kNoDirectory = 4,   // no folder could be watched (or none was left)
    };

    CFileChangeWatcher(DocumentRegistry& documents, const CIdeOptions& options,
                       UserPrompt& prompt);
    virtual ~CFileChangeWatcher();
    CFileChangeWatcher(const CFileChangeWatcher&) = delete;
    CFileChangeWatcher& operator=(const CFileChangeWatcher&) = delete;

    // Starts the thread, stopping a running one first, so at most one runs.
    void Start();
    // Ends the thread and waits for it; returns at once when none runs.
    void Stop();

    // Counts one more document in the file's folder.
    void AddFile(const std::string& path);
    // Counts one more use of `dir`; a new folder is watched by restarting the thread. True when
    // the folder was watched already. Folders compare byte for byte with a final "/", so
    // "/src/" and "/SRC/" are two.
    bool AddDirectory(const std::string& dir);
    void RemoveFile(const std::string& path);
    // Counts one use less; at zero the folder is dropped and the thread restarted. True when the
    // folder is still watched.
    bool RemoveDirectory(const std::string& dir);

    // Main thread, on "FILECHANGE": shows what the thread could not watch, then offers every
    // document whose file changed for reloading. A document whose file is gone (deleted,
    // renamed, its folder moved) keeps its text and counts as unsaved from then on.
    virtual void CheckDocuments();

    unsigned GetDirectoryUses(const std::string& dir) const;
    bool IsRunning() const { return running_; }
    // True once the running thread has set its watches; changes made before may go unnoticed.
    bool IsWatching() const { return watching_; }
    int GetLastExitCode() const { return exit_code_; }

private:
    struct WatchError {
        std::string dir;   // empty when inotify itself failed
        int error;
    };

    void ThreadFunction();
    int WatchUntilStopped(int inotify_fd);
    int AddWatches(int inotify_fd);
    void PostFileChange();
    void ShowWatchErrors();
    void CheckDocument(IdeDocument& document);
    void KeepGoneDocument(IdeDocument& document);
    void ReportUnreadableOnce(const std::string& path, int error);
    bool AskReload(const IdeDocument& document);

    DocumentRegistry& documents_;
    const CIdeOptions& options_;
    UserPrompt& prompt_;

    mutable std::mutex mutex_;                // guards the three members below
    std::vector<std::string> m_astrDirs;
    std::vector<unsigned> m_anDirUses;
    std::vector<WatchError> watch_errors_;    // of the thread's latest pass

    std::thread thread_;
    int wake_fd_ = -1;                        // an eventfd that Stop writes to
    std::atomic<bool> running_ = false;
    std::atomic<bool> watching_ = false;
    std::atomic<int> exit_code_ = kNoDirectory;

    // Main thread only.
    std::unique_ptr<QObject> receiver_;       // takes the events on the main thread
    std::set<std::string> reported_dirs_;     // folders whose error was shown
    std::set<std::string> unreadable_paths_;  // documents whose read error was shown
    bool checking_ = false;
    bool check_again_ = false;
};
