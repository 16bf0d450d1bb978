// Counting, forwarding and the result of a run.
#include "kernel/reporter.h"

#include <utility>

namespace kernel {

namespace {

// The host's callbacks take writable strings; they get copies that live until they return.
std::string writable(std::string_view text)
{
    return std::string(text);
}

}  // namespace

Reporter::Reporter(HostCallbacks host, std::string tool_tag, ResultRules rules)
    : host_(host), tool_tag_(std::move(tool_tag)), rules_(rules)
{
}

void Reporter::report(const Message& message)
{
    if (message.kind == MSG_WARNING)
        ++warnings_;
    else
        ++errors_;
    if (message.kind == MSG_FATAL || message.kind == MSG_INTERNAL)
        fatal_ = true;
    // Sent last, so that if copying the strings or the callback throws, the counters and the fatal
    // mark are already set.
    send(message);
}

void Reporter::send(const Message& message) const
{
    if (!host_.msg_out)
        return;
    // Each call makes fresh copies, so a host that writes into them cannot alter the tag or the
    // caller's text.
    std::string tool = tool_tag_;
    std::string file = message.file ? *message.file : std::string();
    std::string text = writable(message.text);
    host_.msg_out(message.kind, tool.data(), message.number,
                  message.file ? file.data() : nullptr, message.line, text.data());
}

void Reporter::fatal(Message message)
{
    // Set whatever kind the caller filled in, since report marks the run fatal by the kind.
    message.kind = MSG_FATAL;
    report(message);
    throw FatalStop{};
}

void Reporter::end_run()
{
    // No counter moves here, so the result can be the fatal one with 0 errors counted.
    fatal_ = true;
    throw FatalStop{};
}

void Reporter::internal_error(int number, std::string_view text) noexcept
{
    // Counted and marked before the try block, because send allocates its copies and may throw; an
    // exception leaving this noexcept function would terminate the process.
    ++errors_;
    fatal_ = true;
    try {
        send({MSG_INTERNAL, number, nullptr, -1, text});
    } catch (...) {
        // Memory ran out even for the message: the result still tells of the failure.
    }
}

int Reporter::progress(const std::string* file, long line, int pass, int fatal_flag,
                       int percent) const
{
    if (!host_.update)
        return 0;
    std::string name = file ? *file : std::string();
    return host_.update(file ? name.data() : nullptr, line, pass, fatal_flag,
                        static_cast<int>(errors_), static_cast<int>(warnings_), percent);
}

bool Reporter::progress_stops(const std::string* file, long line, int pass)
{
    // The mark is never cleared here: after one non-zero answer, later calls return true even when
    // the host answers 0.
    if (progress(file, line, pass) != 0)
        stopped_ = true;
    return stopped_;
}

void Reporter::set_limits(unsigned error_limit, unsigned warning_limit)
{
    // The limits are only stored; the header's checks compare them with the running counters, so
    // earlier messages count too. With an error limit of 3, the third error reaches it.
    error_limit_ = error_limit;
    warning_limit_ = warning_limit;
}

ExitCode Reporter::result() const
{
    // The first match wins: a stopped run with 2 errors gives EXIT_STOPPED, not EXIT_ERRORS.
    if (fatal_)
        return rules_.fatal_result;
    if (stopped_)
        return EXIT_STOPPED;
    if (errors_ > 0)
        return EXIT_ERRORS;
    return warnings_ > 0 ? EXIT_WARNINGS : EXIT_CLEAN;
}

void Reporter::write_counts(unsigned* errors, unsigned* warnings) const
{
    if (errors)
        *errors = errors_;
    if (warnings)
        *warnings = warnings_;
}

}  // namespace kernel
