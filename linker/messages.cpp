// The message tables and the reporter. Warnings reach the host on line 95, errors on line 177,
// both with the tool tag "L" and the output file as their file.
#include "messages.h"

#include <algorithm>
#include <iterator>

#include "write/text_format.h"

namespace {

// Builds the text of a numbered message from its table row, then counts it, keeps a line for the
// map and sends it to the host. Warnings take one path; errors, fatal or not, share another, so
// each is counted once. Internal errors go their own way because they have no row. Ending the run
// is a separate step that comes after the report, and the type sent to the host does not decide
// it.
struct MessageRow {
    int number;
    const char* format;  // "%s" placeholders take argument 1, then argument 2
};

// Texts exactly as the system gives them, spelling included.
const MessageRow kWarnings[] = {
    {2, "Memory space overlap from %s"},
    {3, "Module name '%s' is not unique"},
    {4, ""},
    {5, "Branch insruction to odd address %s"},
    {6, "Segment '%s' overlap with Register address space"},
    {7, "Segment '%s' overlap with reserved memory space"},
    {8, "Segment '%s' overlap with SFR address space"},
    {9, "Expression is out of range %s"},
    {10, "%s '%s'"},
    {11, "Value in bits is rounded after converting to bytes %s"},
    {12, "Cannot find library file '%s'"},
    {13, "%s '%s'"},
    {14, "%s '%s'"},
    {15, "Multiple public definition of '%s' in file '%s'"},
};

// Rows are found by number and not by index, so gaps such as 18 are allowed. A row without a
// placeholder, such as 6, drops the arguments it is given.
const MessageRow kErrors[] = {
    {1, "Invalid command line syntax"},
    {2, "Cannot open file '%s'"},
    {3, "Cannot close file '%s'"},
    {4, "I/O error in reading file '%s'"},
    {5, "Wrong object file format. %s"},
    {6, "Check sum error"},
    {7, "%s"},
    {8, ""},
    {9, "Cannot find chip %s configuration file"},
    {10, "Cannot find segment %s"},
    {11, "Cannot find external variable %s"},
    {12, "Improper fixup %s"},
    {13, "File '%s' is not a library or corrupted"},
    {14, "Multiple public definition of '%s' in file '%s'"},
    {15, "Segment combination error: %s"},
    {16, "Unresolved external symbol %s"},
    {17, "Reference made to unresolved external %s"},
    {19, "%s"},
};

constexpr long kWarningLine = 95;
constexpr long kErrorLine = 177;
// The number of the internal message; neither table has a row for it.
constexpr int kInternalErrorNumber = 0;

// Puts the arguments into the "%s" places of `format`, in order; a third place stays empty.
std::string fill_placeholders(const char* format, std::string_view arg1, std::string_view arg2)
{
    std::string text;
    // Only the format is searched, so a "%s" inside an argument stays as it is. For "%s '%s'" the
    // arguments A and B give "A 'B'", and a missing second argument leaves the quotes empty.
    std::string_view rest = format;
    int used = 0;
    for (std::size_t place; (place = rest.find("%s")) != std::string_view::npos;) {
        text += rest.substr(0, place);
        text += used == 0 ? arg1 : used == 1 ? arg2 : std::string_view{};
        ++used;
        rest.remove_prefix(place + 2);
    }
    // What follows the last placeholder, or the whole format if it has none.
    text += rest;
    return text;
}

template <std::size_t N>
std::string table_text(const MessageRow (&table)[N], int number, std::string_view arg1,
                       std::string_view arg2)
{
    // The first row with the number wins, and a number without a row gives an empty text instead
    // of a failure.
    auto row = std::find_if(std::begin(table), std::end(table),
                            [number](const MessageRow& r) { return r.number == number; });
    return row == std::end(table) ? std::string() : fill_placeholders(row->format, arg1, arg2);
}

}  // namespace

std::string warning_text(int number, std::string_view arg1, std::string_view arg2)
{
    return table_text(kWarnings, number, arg1, arg2);
}

std::string error_text(int number, std::string_view arg1, std::string_view arg2)
{
    return table_text(kErrors, number, arg1, arg2);
}

MsgType error_kind(int number)
{
    // This only labels the message. Error 2 and unknown numbers fall to the default, yet a caller
    // can still end the run with them through `fatal`.
    switch (number) {
    case ERR_COMMAND_LINE:
    case ERR_CANNOT_CLOSE:
    case ERR_READ:
    case ERR_OBJECT_FORMAT:
    case ERR_CHECKSUM:
        return MSG_FATAL;
    default:
        return MSG_ERROR;
    }
}

namespace linker {

void Reporter::warning(int number, std::string_view arg1, std::string_view arg2)
{
    std::string text = warning_text(number, arg1, arg2);
    // The message is counted and kept before the host is called, so both records stand whatever
    // the callback does.
    report_.count_warning();
    kept_.push_back(format_text("  WARNING %d: %s\n", number, text.c_str()));
    send(MSG_WARNING, number, kWarningLine, text);
}

void Reporter::error(int number, std::string_view arg1, std::string_view arg2)
{
    send_error(number, error_text(number, arg1, arg2));
}

void Reporter::output_failed(int number, std::string_view name, std::string_view reason)
{
    // The reason is added after the table text, so it needs no placeholder: error 2 for "x" with
    // "is a folder" reads "Cannot open file 'x': is a folder". The call returns, and the run goes
    // on.
    send_error(number, error_text(number, name, {}) + ": " + std::string(reason));
}

void Reporter::fatal_because(int number, std::string_view name, std::string_view reason)
{
    // The report has to come first, because `end_run` does not return and carries no text.
    output_failed(number, name, reason);
    report_.end_run();
}

void Reporter::end_run()
{
    report_.end_run();
}

void Reporter::send_error(int number, const std::string& text)
{
    report_.count_error();
    // Unlike a warning line, this one is kept without a line end, and the map writer relies on
    // that difference.
    kept_.push_back(format_text("  ERROR %d: %s", number, text.c_str()));
    send(error_kind(number), number, kErrorLine, text);
}

void Reporter::fatal(int number, std::string_view arg1, std::string_view arg2)
{
    error(number, arg1, arg2);
    report_.end_run();
}

void Reporter::internal_error()
{
    std::string text = "Internal error";
    report_.count_error();
    kept_.push_back("  ERROR " + std::to_string(kInternalErrorNumber) + ": " + text);
    // This does not go through `send_error`, since `error_kind` would label number 0 an ordinary
    // error. The run is not ended here, but the count makes its result EXIT_ERRORS.
    send(MSG_INTERNAL, kInternalErrorNumber, kErrorLine, text);
}

ExitCode Reporter::result() const
{
    // A fatal stop ends the run before its result is asked; the entry answers 3 for it.
    if (report_.errors() != 0)
        return EXIT_ERRORS;
    return report_.warnings() != 0 ? EXIT_WARNINGS : EXIT_CLEAN;
}

void Reporter::send(MsgType kind, int number, long line, const std::string& text)
{
    // The flag keeps "no output file" apart from an empty name, since a null argument was stored
    // as an empty string. The pointer refers to the reporter's own copy of the name.
    report_.send({kind, number, has_output_file_ ? &output_file_ : nullptr, line, text});
}

}  // namespace linker
