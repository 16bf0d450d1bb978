// Forwarding the preprocessor's messages to the host.
#include "reporter.h"

namespace {
// mcpp does not number its diagnostics.
constexpr int kMessageNumber = 0;
}

void Reporter::report(MsgType kind, const std::string& file, long line, const std::string& text)
{
    count(kind);
    send(kind, file, line, text);
}

void Reporter::internal_error() noexcept
{
    count(MSG_INTERNAL);
    try {
        send(MSG_INTERNAL, "", 0, "Internal error in the preprocessor");
    } catch (...) {
    }
}

void Reporter::count(MsgType kind) noexcept
{
    switch (kind) {
    case MSG_WARNING: ++warnings_; break;
    case MSG_FATAL:
    case MSG_INTERNAL: fatal_ = true; ++errors_; break;
    default: ++errors_; break;
    }
}

void Reporter::send(MsgType kind, const std::string& file, long line, const std::string& text)
{
    if (!msg_out_)
        return;
    // The callback takes writable strings; it gets copies that live until it returns.
    std::string tool = "P";
    std::string file_copy = file;
    std::string text_copy = text;
    msg_out_(kind, tool.data(), kMessageNumber, file_copy.empty() ? nullptr : file_copy.data(),
             line, text_copy.data());
}

ExitCode Reporter::result() const
{
    if (fatal_)
        return EXIT_FATAL;
    if (errors_ > 0)
        return EXIT_ERRORS;
    return warnings_ > 0 ? EXIT_WARNINGS : EXIT_CLEAN;
}
