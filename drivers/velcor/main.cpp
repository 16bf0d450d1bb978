// Velcor, the console C compiler: velcor [options] source_file(s).
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <span>

#include "compiler_records.h"
#include "console_messages.h"
#include "driver_skeleton.h"
#include "interrupt_cleanup.h"
#include "tool_loader.h"
#include "velcor_options.h"
#include "velcor_run.h"

namespace {

// Holds the console texts and runs the driver from arguments to exit code. The arguments first go
// to the common driver start, which may already settle the result, then to the option parser, and
// the parsed options fill the records that run_velcor works with. Each stage can end the run early
// with its own exit code, and main passes whichever code results through end_driver.
constexpr DriverTexts kVelcorTexts{
    "KORVANTIS CORVANE COMPILER 3.01",
    "Compiles C sources for the XA into relocatable object modules.",
    "Use velcor /? or /h for help.",
    "Usage: \n\tvelcor [options] source_file(s) \n"
    "where:\n"
    "options - optional parameters : \n"
    "\t /Dstring - define the string argument to be transferred\n\t\t    to a preprocessor;\n"
    "\t /Ipath - include additional path for *.h files;\n"
    "\t /Gnocext - defines strict ANSI C compilation without\n\t\t    Korvantis C extensions;\n"
    "\t /Gigw - ignore warning;\n"
    "\t /Gspri - source options priority;controls specified in the\n\t\t  source file have "
    "priority over command line controls;\n"
    "\t /Gnocpp - the preprocessor will not run before the C Compiler;\n"
    "\t /G[xag3,xas3,xah4] - set chip architecture;\n"
    "\t /Ccm:[s,l,h] - set code memory model(SMALL,LARGE or HUGE);\n"
    "\t /Cdm:[t,s,m,l,h] - set data memory model(TINY,SMALL,MEDIUM,LARGE,HUGE);\n"
    "\t /Cnoansi - disables standard C integral promotion rules;\n"
    "\t /Asfr16 - set word access sfr;\n"
    "\t /Aoverlap - overlap code with data memory space;\n"
    "\t /Ar16 - set register's number to 16(default 8);\n"
    "\t /Pnoopt - disables optimization process;\n"
    "\t /Onoobj - compile without creating an object file;\n"
    "\t /Lprint - print listing file;\n"
    "\nsource_file(s) - the only file or list of files[*.c];\n",
};

int drive(int argc, char** argv)
{
    // Comes first, so that the handling is in place before any later step runs.
    remove_temporaries_on_interrupt();
    // Skips the program name. An argc of 0 would otherwise turn into a huge unsigned length; here
    // it gives an empty span.
    std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (std::optional<int> done = start_driver(args, kVelcorTexts))
        return *done;
    VelcorParse parsed = parse_velcor_arguments(args);
    if (!parsed.options)
        return parsed.exit_code;
    // Declared outside the try block so that the records outlive it; the handler covers their
    // construction but not the run itself.
    std::unique_ptr<VelcorRecords> records;
    try {
        records = std::make_unique<VelcorRecords>(*parsed.options, msg_out, update);
    } catch (const std::bad_alloc&) {
        std::puts("Dll initialization error");
        return DRIVER_WRONG_PARAMETER;
    }
    // The options and records are passed by reference and both live in this frame until the run
    // returns.
    return run_velcor(*parsed.options, *records, host_directory());
}

}  // namespace

// Every exit goes through the check that the messages reached standard output.
int main(int argc, char** argv)
{
    return end_driver(drive(argc, argv));
}
