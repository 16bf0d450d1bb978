// Files are read and written whole, as bytes: the buffer decides how they become text. A save
// replaces the file only with a complete new one. A reload reads the whole file before it
// touches the text, so a file that cannot be read leaves the text, the write time and the
// watcher as they were.
#include "sample_doc.h"

#include <QFile>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "command_ids.h"
#include "staged_output.h"

namespace {

constexpr int kToggleReadOnly = 32933;

// The file a save writes: the one a link points to, so that the link stays a link.
std::filesystem::path save_target(const std::string& path)
{
    std::error_code error;
    if (std::filesystem::is_symlink(path, error)) {
        std::filesystem::path target = std::filesystem::canonical(path, error);
        if (!error)
            return target;
    }
    return path;
}

std::string system_reason(int error)
{
    return error ? std::strerror(error) : "the write failed";
}

// Writes `bytes` as the file at `path`, whole or not at all: they go to a new file beside the
// old one, which takes the old one's name only once it is complete, so a save that fails (a
// full disk, an unwritable file) leaves the file on disk as it was. The system's reason when
// the file could not be written.
std::optional<std::string> write_whole(const std::string& path, const QByteArray& bytes)
{
    const std::filesystem::path target = save_target(path);
    // A file that may not be written keeps its text, though its folder would let another
    // file take its name.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        return system_reason(errno);
    StagedOutput out(target);
    if (!out.open())
        return system_reason(errno);
    const auto size = static_cast<std::size_t>(bytes.size());
    errno = 0;
    const bool written = std::fwrite(bytes.constData(), 1, size, out.file()) == size;
    if (!written) {
        const int error = errno;
        out.discard();
        return system_reason(error);
    }
    errno = 0;
    if (out.commit() != StagedOutput::Commit::Done)
        return system_reason(errno);
    return std::nullopt;
}

}  // namespace

CSampleDoc::CSampleDoc(EditorHost& host) : host_(host)
{
    connect(&buffer_, &CDocTextBuffer::savePointChanged, this, &CSampleDoc::OnSavePointChanged);
    commands_.On(cmd::kFileSave, [this] { DoFileSave(); });
    commands_.On(cmd::kFileSaveAs, [this] { DoSaveAs(); });
    commands_.On(kToggleReadOnly, [this] { OnToggleReadOnly(); },
                 [this](CommandUi& ui) { OnUpdateToggleReadOnly(ui); });
}

CSampleDoc::~CSampleDoc()
{
    OnCloseDocument();
}

bool CSampleDoc::OnNewDocument()
{
    DeleteContents();
    buffer_.InitNew(kLineEndLf);
    ChangeModified(false);
    return true;
}

void CSampleDoc::DeleteContents()
{
    buffer_.FreeAll();
}

bool CSampleDoc::OnOpenDocument(const std::string& path)
{
    QByteArray bytes;
    if (!ReadFile(path, bytes))
        return false;
    const std::optional<FileWriteTime> time = GetFileWriteTime(path);
    if (!time)
        return false;
    buffer_.LoadBytes(bytes);
    stored_time_ = *time;
    path_ = path;
    kept_modified_ = false;
    ChangeModified(false);
    // Only an open that succeeded is counted, so that every count has its one removal.
    MoveRegistration("", path_);
    emit titleChanged();
    return true;
}

bool CSampleDoc::ReadFile(const std::string& path, QByteArray& bytes, std::string* error)
{
    QFile file(QString::fromStdString(path));
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (file.error() == QFileDevice::NoError)
        return true;
    if (error)
        *error = file.errorString().toStdString();
    return false;
}

bool CSampleDoc::OnSaveDocument(const std::string& path)
{
    CFileChangeWatcher& watcher = host_.FileWatcher();
    // The document's own write is no change from outside.
    watcher.Stop();
    if (!WriteFile(path)) {
        watcher.Start();
        return false;
    }
    buffer_.SetSavePoint();
    kept_modified_ = false;
    ChangeModified(false);
    const std::optional<FileWriteTime> time = GetFileWriteTime(path);
    if (time)
        stored_time_ = *time;
    const std::string old_path = path_;
    path_ = path;
    MoveRegistration(old_path, path_);
    watcher.Start();
    emit titleChanged();
    return time.has_value();
}

bool CSampleDoc::WriteFile(const std::string& path)
{
    const EncodedText encoded = buffer_.FileBytes();
    if (encoded.bad_line >= 0) {
        host_.Prompt().Show(path + " was not saved: line " + std::to_string(encoded.bad_line + 1) +
                                " holds a character that its Latin-1 encoding cannot store.",
                            PromptIcon::Exclamation, PromptButtons::Ok);
        return false;
    }
    const std::optional<std::string> failure = write_whole(path, encoded.bytes);
    if (failure)
        host_.Prompt().Show("The file " + path + " could not be written: " + *failure + ".",
                            PromptIcon::Exclamation, PromptButtons::Ok);
    return !failure;
}

void CSampleDoc::MoveRegistration(const std::string& old_path, const std::string& new_path)
{
    CFileChangeWatcher& watcher = host_.FileWatcher();
    if (registered_ && old_path == new_path)
        return;
    if (registered_)
        watcher.RemoveFile(old_path);
    watcher.AddFile(new_path);
    registered_ = true;
}

void CSampleDoc::OnCloseDocument()
{
    if (registered_)
        host_.FileWatcher().RemoveFile(path_);
    registered_ = false;
}

std::string CSampleDoc::GetTitle() const
{
    return path_.empty() ? "Untitled" : std::filesystem::path(path_).filename().string();
}

void CSampleDoc::SetModifiedFlag(bool modified)
{
    kept_modified_ = modified;
    if (!modified)
        buffer_.SetSavePoint();
    ChangeModified(modified);
}

void CSampleDoc::OnSavePointChanged(bool modified)
{
    if (modified || !kept_modified_)
        ChangeModified(modified);
}

void CSampleDoc::ChangeModified(bool modified)
{
    if (modified_ == modified)
        return;
    modified_ = modified;
    emit titleChanged();
}

bool CSampleDoc::DoFileSave()
{
    return path_.empty() ? DoSaveAs() : OnSaveDocument(path_);
}

bool CSampleDoc::DoSaveAs()
{
    const std::optional<std::string> chosen = host_.ChooseSavePath(path_);
    return chosen && !chosen->empty() && host_.MakeWayForSaveAs(*this, *chosen) &&
           OnSaveDocument(*chosen);
}

bool CSampleDoc::ReloadFromDisk()
{
    if (path_.empty())
        return false;
    QByteArray bytes;
    std::string error;
    if (!ReadFile(path_, bytes, &error)) {
        host_.Prompt().Show("The file " + path_ + " could not be read again: " + error +
                                ". The editor keeps its text.",
                            PromptIcon::Exclamation, PromptButtons::Ok);
        return false;
    }
    buffer_.LoadBytes(bytes);
    if (const std::optional<FileWriteTime> time = GetFileWriteTime(path_))
        stored_time_ = *time;
    kept_modified_ = false;
    ChangeModified(false);
    buffer_.UpdateViews(kHintReset);
    return true;
}

void CSampleDoc::OnToggleReadOnly()
{
    if (buffer_.GetReadOnly()) {
        buffer_.SetReadOnly(false);
        return;
    }
    buffer_.SetReadOnly(true);
    host_.Prompt().Show(kReadOnlyText, PromptIcon::None, PromptButtons::Ok);
}

void CSampleDoc::OnUpdateToggleReadOnly(CommandUi& ui) const
{
    ui.SetCheck(buffer_.GetReadOnly());
}
