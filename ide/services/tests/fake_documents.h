// Open documents without an editor: each holds its text in memory, saves it to its path and
// reads it back, and counts how often it did so.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ide_document.h"

class FakeDocument : public IdeDocument {
public:
    // A document opened from `path`: its text and write time are the file's.
    explicit FakeDocument(std::string path) : path_(std::move(path)) { ReadFile(); }

    std::string GetPathName() const override { return path_; }
    std::string GetTitle() const override { return path_.empty() ? "Untitled" : path_; }
    bool IsModified() const override { return modified; }
    void SetModifiedFlag(bool value) override { modified = value; }

    bool DoFileSave() override
    {
        ++saves;
        if (path_.empty())
            return false;
        std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
        modified = false;
        stored_ = GetFileWriteTime(path_).value_or(FileWriteTime{});
        return true;
    }

    bool ReloadFromDisk() override
    {
        ++reloads;
        ReadFile();
        return true;
    }

    FileWriteTime GetStoredWriteTime() const override { return stored_; }
    void SetStoredWriteTime(const FileWriteTime& time) override { stored_ = time; }

    // Types `more` at the end of the text.
    void Edit(const std::string& more)
    {
        text += more;
        modified = true;
    }

    std::string text;
    bool modified = false;
    int saves = 0;
    int reloads = 0;

private:
    void ReadFile()
    {
        if (path_.empty())
            return;
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        text = content.str();
        modified = false;
        stored_ = GetFileWriteTime(path_).value_or(FileWriteTime{});
    }

    std::string path_;
    FileWriteTime stored_;
};

class FakeRegistry : public DocumentRegistry {
public:
    FakeDocument& Open(const std::string& path)
    {
        documents_.push_back(std::make_unique<FakeDocument>(path));
        return *documents_.back();
    }

    std::vector<IdeDocument*> GetDocuments() override
    {
        std::vector<IdeDocument*> all;
        for (const auto& document : documents_)
            all.push_back(document.get());
        return all;
    }

private:
    std::vector<std::unique_ptr<FakeDocument>> documents_;
};
