// The watcher thread keeps one inotify descriptor with a watch on every folder for its whole
// life and polls it together with a wake eventfd. The first change of a burst opens a 200 ms
// window in which further changes are gathered, and the whole burst posts one "FILECHANGE"
// event; the thread then goes on watching, so nothing changed while the main thread checks is
// missed. Start and Stop swap whole threads: a thread sees the folder list as it was when it
// started, which is why adding or dropping a folder restarts it.
#include "file_change_watcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "project_paths.h"
#include "registered_event.h"

namespace {

// The folder's own removal or rename counts too: its documents' files are gone from their paths.
constexpr std::uint32_t kWatchedEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_CREATE |
                                         IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                         IN_DELETE_SELF | IN_MOVE_SELF;
constexpr std::chrono::milliseconds kBurstWindow{200};

const char* const kChangedQuestion = " has been changed by another application!\n"
                                     "Do you want to reload it?";
const char* const kChangedModifiedQuestion =
    " has been changed by another application!\n"
    "Reloading discards your unsaved changes. Do you want to reload it?";

// Hands the posted events to the watcher on the main thread, where this object lives.
class FileChangeReceiver : public QObject {
public:
    explicit FileChangeReceiver(std::function<void()> on_change) : on_change_(std::move(on_change))
    {
    }

    bool event(QEvent* event) override
    {
        if (event->type() != file_change_event_type())
            return QObject::event(event);
        on_change_();
        return true;
    }

private:
    std::function<void()> on_change_;
};

enum class WaitResult { Changed, Woken, TimedOut, Failed };

// Reads every pending inotify event; which file changed does not matter, since the main thread
// checks every document.
bool drain_events(int inotify_fd)
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        ssize_t got = ::read(inotify_fd, buffer, sizeof buffer);
        if (got > 0)
            continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// Waits up to `timeout_ms` (-1: no limit) for a change or the wake; the wake wins when both
// are there.
WaitResult wait_for_change(int inotify_fd, int wake_fd, int timeout_ms)
{
    pollfd fds[2] = {{wake_fd, POLLIN, 0}, {inotify_fd, POLLIN, 0}};
    int ready = ::poll(fds, 2, timeout_ms);
    if (ready < 0)
        return errno == EINTR ? WaitResult::TimedOut : WaitResult::Failed;
    if (ready == 0)
        return WaitResult::TimedOut;
    if (fds[0].revents != 0)
        return WaitResult::Woken;
    if ((fds[1].revents & POLLIN) == 0)
        return WaitResult::Failed;
    return drain_events(inotify_fd) ? WaitResult::Changed : WaitResult::Failed;
}

int milliseconds_until(std::chrono::steady_clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() < 0 ? 0 : int(left.count());
}

// A file no longer at its path: deleted, or renamed or moved away with its folder.
bool is_gone(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

std::string unreadable_file_text(const std::string& path, int error)
{
    if (is_gone(error))
        return path + " was not found. The editor keeps its text as unsaved changes.";
    if (error == EACCES || error == EPERM)
        return "Access to " + path + " was denied.";
    return "An unknown error occurred while accessing " + path + ".";
}

}  // namespace

CFileChangeWatcher::CFileChangeWatcher(DocumentRegistry& documents, const CIdeOptions& options,
                                       UserPrompt& prompt)
    : documents_(documents), options_(options), prompt_(prompt),
      wake_fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      receiver_(std::make_unique<FileChangeReceiver>([this] { CheckDocuments(); }))
{
}

CFileChangeWatcher::~CFileChangeWatcher()
{
    Stop();
    if (wake_fd_ >= 0)
        ::close(wake_fd_);
}

void CFileChangeWatcher::Start()
{
    Stop();
    // Reading the eventfd clears a wake left by the last Stop; with none left it fails, and the
    // wake is clear as well.
    std::uint64_t pending = 0;
    [[maybe_unused]] ssize_t cleared = ::read(wake_fd_, &pending, sizeof pending);
    running_ = true;
    exit_code_ = kChanged;
    thread_ = std::thread(&CFileChangeWatcher::ThreadFunction, this);
}

void CFileChangeWatcher::Stop()
{
    if (!thread_.joinable())
        return;
    // The write fails only when the counter is full, that is when a wake is pending already.
    std::uint64_t one = 1;
    [[maybe_unused]] ssize_t woken = ::write(wake_fd_, &one, sizeof one);
    thread_.join();
}

void CFileChangeWatcher::AddFile(const std::string& path)
{
    AddDirectory(split_path(path).dir);
}

bool CFileChangeWatcher::AddDirectory(const std::string& dir)
{
    std::string key = with_final_separator(dir);
    if (key.empty())
        return false;
    {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < m_astrDirs.size(); ++i) {
            if (m_astrDirs[i] == key) {
                ++m_anDirUses[i];
                return true;
            }
        }
        m_astrDirs.push_back(key);
        m_anDirUses.push_back(1);
    }
    Start();   // stops the running thread first
    return false;
}

void CFileChangeWatcher::RemoveFile(const std::string& path)
{
    RemoveDirectory(split_path(path).dir);
}

bool CFileChangeWatcher::RemoveDirectory(const std::string& dir)
{
    std::string key = with_final_separator(dir);
    {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < m_astrDirs.size(); ++i) {
            if (m_astrDirs[i] != key)
                continue;
            if (--m_anDirUses[i] > 0)
                return true;
            m_astrDirs.erase(m_astrDirs.begin() + std::ptrdiff_t(i));
            m_anDirUses.erase(m_anDirUses.begin() + std::ptrdiff_t(i));
            break;
        }
    }
    reported_dirs_.erase(key);
    Start();
    return false;
}

unsigned CFileChangeWatcher::GetDirectoryUses(const std::string& dir) const
{
    std::string key = with_final_separator(dir);
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < m_astrDirs.size(); ++i)
        if (m_astrDirs[i] == key)
            return m_anDirUses[i];
    return 0;
}

void CFileChangeWatcher::ThreadFunction()
{
    int code = kWaitFailed;
    int inotify_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_fd < 0) {
        {
            std::lock_guard lock(mutex_);
            watch_errors_ = {{"", errno}};
        }
        PostFileChange();
    } else {
        code = WatchUntilStopped(inotify_fd);
        ::close(inotify_fd);   // drops every watch with it
    }
    watching_ = false;
    exit_code_ = code;
    running_ = false;
}

int CFileChangeWatcher::WatchUntilStopped(int inotify_fd)
{
    if (AddWatches(inotify_fd) == 0)
        return kNoDirectory;
    watching_ = true;
    for (;;) {
        WaitResult result = wait_for_change(inotify_fd, wake_fd_, -1);
        if (result == WaitResult::TimedOut)
            continue;   // a signal cut the wait short
        bool changed = result == WaitResult::Changed;
        auto burst_end = std::chrono::steady_clock::now() + kBurstWindow;
        while (result == WaitResult::Changed)
            result = wait_for_change(inotify_fd, wake_fd_, milliseconds_until(burst_end));
        if (result == WaitResult::Failed) {
            int failure = errno;
            std::lock_guard lock(mutex_);
            watch_errors_ = {{"", failure}};
        }
        // A burst cut short by Stop is still reported, so the change is checked after all.
        if (changed || result == WaitResult::Failed)
            PostFileChange();
        if (result == WaitResult::Woken)
            return kWoken;
        if (result == WaitResult::Failed)
            return kWaitFailed;
    }
}

// Watches every folder of the list as it is now; a folder that cannot be watched (gone, no
// access) is left out and reported, and is tried again when the thread next starts. There is
// no limit to the number of folders. Gives the number of folders watched.
int CFileChangeWatcher::AddWatches(int inotify_fd)
{
    int watched = 0;
    bool failed = false;
    {
        std::lock_guard lock(mutex_);
        watch_errors_.clear();
        for (const std::string& dir : m_astrDirs) {
            if (::inotify_add_watch(inotify_fd, dir.c_str(), kWatchedEvents) >= 0)
                ++watched;
            else
                watch_errors_.push_back({dir, errno});
        }
        failed = !watch_errors_.empty();
    }
    if (failed)
        PostFileChange();
    return watched;
}

void CFileChangeWatcher::PostFileChange()
{
    QCoreApplication::postEvent(receiver_.get(), new QEvent(file_change_event_type()));
}

void CFileChangeWatcher::CheckDocuments()
{
    // A question box runs its own event loop, in which the next "FILECHANGE" may arrive; that
    // one is taken up once this check is through rather than inside it.
    if (checking_) {
        check_again_ = true;
        return;
    }
    checking_ = true;
    do {
        check_again_ = false;
        ShowWatchErrors();
        for (IdeDocument* document : documents_.GetDocuments())
            CheckDocument(*document);
    } while (check_again_);
    checking_ = false;
}

// Shows each folder's error once; a folder that is watched again may be reported again later.
void CFileChangeWatcher::ShowWatchErrors()
{
    std::vector<WatchError> errors;
    {
        std::lock_guard lock(mutex_);
        errors = watch_errors_;
    }
    std::set<std::string> failing;
    for (const WatchError& error : errors) {
        failing.insert(error.dir);
        if (!reported_dirs_.insert(error.dir).second)
            continue;
        std::string place = error.dir.empty() ? "" : error.dir + ": ";
        prompt_.Show("ThreadFunction Last Error\n" + place + std::strerror(error.error),
                     PromptIcon::Information, PromptButtons::Ok);
    }
    std::erase_if(reported_dirs_, [&](const std::string& dir) { return !failing.contains(dir); });
}

void CFileChangeWatcher::CheckDocument(IdeDocument& document)
{
    std::string path = document.GetPathName();
    if (path.empty())
        return;
    int error = 0;
    std::optional<FileWriteTime> time = GetFileWriteTime(path, &error);
    if (!time) {
        if (is_gone(error))
            KeepGoneDocument(document);
        else
            ReportUnreadableOnce(path, error);
        return;
    }
    unreadable_paths_.erase(path);
    if (*time == document.GetStoredWriteTime())
        return;
    // Stored before asking: a No is not asked again until the file changes once more.
    document.SetStoredWriteTime(*time);
    if (AskReload(document))
        document.ReloadFromDisk();
}

// The editor holds the only copy of a file gone from disk: the document counts as unsaved from
// now on, so that closing it asks and Save writes the file again; an undo back to the last save
// does not make it clean. The user is told once each time the file goes: the stored time then
// says that there is no file, until a save writes one or one comes back from outside, which is
// a change like any other.
void CFileChangeWatcher::KeepGoneDocument(IdeDocument& document)
{
    document.SetModifiedFlag(true);
    if (document.GetStoredWriteTime() == kNoFileWriteTime)
        return;
    document.SetStoredWriteTime(kNoFileWriteTime);
    prompt_.Show(unreadable_file_text(document.GetPathName(), ENOENT), PromptIcon::Exclamation,
                 PromptButtons::Ok);
}

void CFileChangeWatcher::ReportUnreadableOnce(const std::string& path, int error)
{
    if (unreadable_paths_.insert(path).second)
        prompt_.Show(unreadable_file_text(path, error), PromptIcon::Exclamation, PromptButtons::Ok);
}

// Reloading without a question is only for documents without unsaved changes; a modified
// document is always asked, and told that its changes would go.
bool CFileChangeWatcher::AskReload(const IdeDocument& document)
{
    if (!document.IsModified() && options_.m_bAutoReload)
        return true;
    std::string text = document.GetPathName() +
                       (document.IsModified() ? kChangedModifiedQuestion : kChangedQuestion);
    return prompt_.Show(text, PromptIcon::Question, PromptButtons::YesNo) == PromptAnswer::Yes;
}
