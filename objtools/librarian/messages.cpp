// The librarian's message table and the calls to the host's two callbacks.
#include "messages.h"

#include <string>

namespace librarian {

namespace {

// The kind settles how a message is shown and counted, not whether the run goes on:
// LIBMSG_WRONG_FORMAT is an MSG_ERROR row, yet it ends the run when it is passed to fatal().
struct MessageRow {
    int number;
    MsgType kind;
    const char* text;  // "%s" stands for the message's argument
};

const MessageRow kMessages[] = {
    {LIBMSG_INTERNAL, MSG_ERROR, "Internal HEBROM error"},
    {LIBMSG_CANNOT_CLOSE_LIBRARY, MSG_FATAL, "Fatal HEBROM Error: Can not close Library file %s"},
    {LIBMSG_CANNOT_OPEN, MSG_FATAL, "Fatal HEBROM Error: Can not open file %s"},
    {LIBMSG_CANNOT_CLOSE, MSG_FATAL, "Fatal HEBROM Error: Can not close file %s"},
    {LIBMSG_CANNOT_READ, MSG_FATAL, "Fatal HEBROM Error: Can not read from file %s"},
    {LIBMSG_CANNOT_WRITE, MSG_FATAL, "Fatal HEBROM Error: Can not write to file %s"},
    {LIBMSG_USER_BREAK, MSG_ERROR, "User break"},
    {LIBMSG_MODULE_NOT_FOUND, MSG_ERROR, "Module %s is not found in Library"},
    {LIBMSG_MODULE_IN_LIBRARY, MSG_ERROR, "Module %s already in Library"},
    {LIBMSG_WRONG_FORMAT, MSG_ERROR, "Wrong object format of file %s"},
    {LIBMSG_MODULE_DOES_NOT_FIT, MSG_ERROR, "Module %s does not fit in Library"},
    {LIBMSG_DIFFERENT_VERSIONS, MSG_ERROR, "Different versions of Library and Object files"},
    {LIBMSG_PUBLIC_IN_LIBRARY, MSG_WARNING, "Public variable %s already in Library"},
    {LIBMSG_NO_PUBLICS, MSG_WARNING, "There are no public variables in module %s"},
};

// Stands in for a number without a row, so a lookup always yields text. Its kind makes report()
// count an error, and the caller's number is sent, not this 0.
const MessageRow kUnrecognized = {0, MSG_ERROR, "Unrecognized ERROR"};

const MessageRow& find_message(int number)
{
    for (const MessageRow& row : kMessages) {
        if (row.number == number)
            return row;
    }
    return kUnrecognized;
}

// Only the first "%s" is replaced and the argument is not searched again, so a "%s" inside a file
// name stays as it is. A pattern without one, such as "User break", drops the argument.
std::string fill(std::string_view pattern, std::string_view argument)
{
    std::string text(pattern);
    std::size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, argument);
    return text;
}

}  // namespace

// The library name is kept as a pointer, not copied, so the string must last as long as the
// reporter.
Reporter::Reporter(MsgOutCallback msg_out, ProgressCallback update, const char* library_file)
    : report_({msg_out, update}, "HEBROM", {EXIT_ERRORS}), library_file_(library_file)
{
}

void Reporter::report(LibMessage number, std::string_view argument)
{
    const MessageRow& row = find_message(number);
    // Counting comes before sending, so the result of the run reflects the message even if its
    // text cannot be built.
    if (row.kind == MSG_WARNING)
        report_.count_warning();
    else if (row.kind == MSG_ERROR)
        report_.count_error();
    send(row.kind, number, row.text, argument);
}

void Reporter::fatal(LibMessage number, std::string_view argument)
{
    // Has to come first, because end_run() leaves by an exception.
    report(number, argument);
    report_.end_run();
}

void Reporter::stop()
{
    report_.end_run();
}

void Reporter::out_of_memory()
{
    // Bypasses report() and with it the table and the counters, so -1 takes the place of a message
    // number.
    send(MSG_ERROR, -1, "Realloc failed no more space", {});
}

void Reporter::send(MsgType kind, int number, std::string_view pattern,
                    std::string_view argument)
{
    // Making the text may fail when memory runs out, and nothing may leave the entry then.
    try {
        // The empty string only avoids building a std::string from null; a missing name is still
        // passed on as a null pointer.
        std::string file = library_file_ ? library_file_ : "";
        std::string message = fill(pattern, argument);
        report_.send({kind, number, library_file_ ? &file : nullptr, -1, message});
    } catch (...) {
    }
}

int Reporter::call_update(const char* file, long line, int fatal_flag)
{
    try {
        std::string name = file ? file : "";
        return report_.progress(file ? &name : nullptr, line, -1, fatal_flag);
    } catch (...) {
        // Zero means "go on" to progress_asks_stop, so an exception on the way to the host does
        // not stop the run.
        return 0;
    }
}

void Reporter::progress_start()
{
    call_update(library_file_, -1, 0);
}

void Reporter::progress_end()
{
    call_update(library_file_, -1, 0);
}

void Reporter::progress_fatal()
{
    // Differs from the start and end calls only in the last argument, the fatal flag.
    call_update(library_file_, -1, 1);
}

bool Reporter::progress_asks_stop(const char* object_file, long records_read)
{
    // Any nonzero answer counts as a wish to stop. Nothing is ended here; acting on it is left to
    // the caller.
    return call_update(object_file, records_read, 0) != 0;
}

}  // namespace librarian
