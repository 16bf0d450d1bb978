// Fambry, the console linker: fambry [options] file_list [TO output_file_name].
#include <span>

#include "driver_skeleton.h"
#include "interrupt_cleanup.h"
#include "fambry_options.h"
#include "fambry_run.h"

namespace {

// Runs the console linker from start-up to exit code. drive goes through the banner and help, the
// reading of the arguments and the link, in that order, and either of the first two can end the
// run with its own code. The texts here fill DriverTexts by position, so their order must stay
// that of its fields.
constexpr DriverTexts kFambryTexts{
    "Korvantis Linker/Locator Version 3.01.",
    "Links XA object modules and libraries into an absolute image.",
    "Use fambry /? or /h for help.",
    "Usage: \n\tfambry [options] file_list [TO output_file_name]\n"
    "where:\n"
    "options - optional parameters : \n"
    "\t /Gcaseno - set linkage without case sensitivity;\n"
    "\t /Galgo - set best fit algoritm;\n"
    "\t /Goverlap - overlap code with data;\n"
    "\t /Gdup - warning on duplicate symbols;\n"
    "\t /Gamake - make auto dependency record\n"
    "\t /Fhex - set hex absolute format;\n"
    "\t /Lprint - print map file;\n"
    "file_list - list of object files[*.obj] and libraries[*.lib];\n"
    "TO output_file_name - absolute output file name without extension.\n",
};

int drive(int argc, char** argv)
{
    remove_temporaries_on_interrupt();
    // Leaves out the program name. With argc 0 the count is 0, where argc - 1 would turn into a
    // huge size.
    std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (std::optional<int> done = start_driver(args, kFambryTexts))
        return *done;
    FambryParse parsed = parse_fambry_arguments(args);
    if (!parsed.options)
        return parsed.exit_code;
    return run_fambry(*parsed.options, host_directory());
}

}  // namespace

// Every exit goes through the check that the messages reached standard output.
int main(int argc, char** argv)
{
    return end_driver(drive(argc, argv));
}
