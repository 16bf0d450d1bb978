// Test support: a file size limit, for good or while an object lives. Only the soft limit is
// lowered, so that it can be raised again.
#include "file_size_limit.h"

#include <csignal>

bool limit_file_size(std::size_t limit)
{
    std::signal(SIGXFSZ, SIG_IGN);  // stays ignored in a program started later
    rlimit bound{};
    if (::getrlimit(RLIMIT_FSIZE, &bound) != 0)
        return false;
    bound.rlim_cur = static_cast<rlim_t>(limit);
    return ::setrlimit(RLIMIT_FSIZE, &bound) == 0;
}

FileSizeLimit::FileSizeLimit(std::size_t limit)
{
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    limit_file_size(limit);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_handler_);
}
