// The librarian's message table in front of the run's kernel reporter. Every message goes to
// the host as (kind, "HEBROM", number, library file, line -1, text); warnings and errors are
// counted, fatal messages are not. A fatal stop reports its message and unwinds to the entry
// guard as a LibFatalStop; a run that ends early returns 2.
#pragma once

#include <string_view>

#include "kernel/reporter.h"
#include "tool_contract.h"

namespace librarian {

enum LibMessage : int {
    LIBMSG_INTERNAL = 1,
    LIBMSG_CANNOT_CLOSE_LIBRARY = 102,
    LIBMSG_CANNOT_OPEN = 105,
    LIBMSG_CANNOT_CLOSE = 106,
    LIBMSG_CANNOT_READ = 107,
    LIBMSG_CANNOT_WRITE = 108,
    LIBMSG_USER_BREAK = 110,
    LIBMSG_MODULE_NOT_FOUND = 201,
    LIBMSG_MODULE_IN_LIBRARY = 202,
    LIBMSG_WRONG_FORMAT = 203,
    LIBMSG_MODULE_DOES_NOT_FIT = 204,
    LIBMSG_DIFFERENT_VERSIONS = 205,
    LIBMSG_PUBLIC_IN_LIBRARY = 402,
    LIBMSG_NO_PUBLICS = 403,
};

// Thrown by Reporter::fatal and Reporter::stop; caught only by the entry guard.
using LibFatalStop = kernel::FatalStop;

class Reporter {
public:
    Reporter(MsgOutCallback msg_out, ProgressCallback update, const char* library_file);

    // Reports `number` with its kind and text, "%s" filled with `argument`, and counts it.
    void report(LibMessage number, std::string_view argument = {});
    // Reports `number` and ends the run.
    [[noreturn]] void fatal(LibMessage number, std::string_view argument = {});
    // Ends the run without a message.
    [[noreturn]] void stop();
    // Reported when memory runs out; not counted.
    void out_of_memory();

    // Progress calls at the start and the end of the run and on a fatal stop; their answers
    // are ignored.
    void progress_start();
    void progress_end();
    void progress_fatal();
    // The call while a module is added: true when the host asks to stop.
    bool progress_asks_stop(const char* object_file, long records_read);

    unsigned errors() const { return report_.errors(); }
    unsigned warnings() const { return report_.warnings(); }
    // 2 after an early end or with errors, 1 with warnings only, else 0.
    ExitCode result() const { return report_.result(); }
    kernel::Reporter& kernel() { return report_; }

private:
    // Sends `pattern` with "%s" filled; never throws.
    void send(MsgType kind, int number, std::string_view pattern, std::string_view argument);
    int call_update(const char* file, long line, int fatal_flag);

    kernel::Reporter report_;
    const char* library_file_;
};

}  // namespace librarian
