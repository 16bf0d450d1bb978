// Text-mode reading of the source.
#include "source_reader.h"

bool SourceReader::open(const std::string& path)
{
    file_.reset(std::fopen(path.c_str(), "rb"));
    held_ = -2;
    ended_ = false;
    return file_ != nullptr;
}

void SourceReader::rewind()
{
    if (file_)
        std::rewind(file_.get());
    held_ = -2;
    ended_ = false;
}

int SourceReader::get()
{
    if (!file_ || ended_)
        return -1;
    int c;
    if (held_ != -2) {
        c = held_;
        held_ = -2;
    } else {
        c = std::fgetc(file_.get());
    }
    if (c == '\r') {
        int next = std::fgetc(file_.get());
        if (next == '\n')
            c = '\n';
        else
            held_ = next;
    }
    if (c == 0x1A || c == EOF) {
        ended_ = true;
        return -1;
    }
    return c;
}
