// Grenlow, the console assembler: grenlow [options] source_file(s).
#include <cstdio>
#include <new>
#include <optional>
#include <span>

#include "assembler_record.h"
#include "console_messages.h"
#include "driver_skeleton.h"
#include "interrupt_cleanup.h"
#include "grenlow_options.h"
#include "grenlow_run.h"
#include "tool_loader.h"

namespace {

// The four texts are, in order, the banner, the description, the hint and the usage.
// grenlow_program_test.cpp spells out all of them again, tabs and line ends included, so a change
// of wording here has to be made there too.
constexpr DriverTexts kGrenlowTexts{
    "KORVANTIS XA ASSEMBLER 3.01",
    "Assembles XA assembly sources into relocatable object modules.",
    "Use grenlow /? or /h for help.",
    "Usage: \n\tgrenlow [options] source_file(s) \n"
    "where:\n"
    "options - optional parameters : \n"
    "\t /Dstring - define the string argument to be transferred\n\t\t    to a preprocessor;\n"
    "\t /Ipath - include additional path for *.inc files;\n"
    "\t /Gcaseno - compile without case sensitivity;\n"
    "\t /Gnoabr - no auto branch ;\n"
    "\t /Gnope - set nop elimination;\n"
    "\t /Gcm:[s,l,h] - set code memory model(SMALL,LARGE or HUGE);\n"
    "\t /Gdm:[t,s,m,l,h] - set data memory model(TINY,SMALL,MEDIUM,LARGE,HUGE);\n"
    "\t /G[xag3,xas3,xah4] - set chip architecture;\n"
    "\t /Asfr16 - set word access sfr;\n"
    "\t /Aspri - set source priority;\n"
    "\t /Aoverlap - overlap code with data memory space;\n"
    "\t /Anoapp - do without preprocessing;\n"
    "\t /Ar16 - set register's number to 16(default 8);\n"
    "\t /Onoobj - compile without creating an object file;\n"
    "\t /Lprint - print listing file;\n"
    "\nsource_file(s) - the only file or list of files[*.asm];\n",
};

int drive(int argc, char** argv)
{
    // Comes before run_grenlow makes its private folder and enters temporaries, so the clean-up is
    // in place by the time there is something to remove.
    remove_temporaries_on_interrupt();
    // The program's own name is left out: argc 3 gives two arguments. An argc of 0 has to give a
    // count of 0, since -1 cast to size_t would be a huge length.
    std::span<char* const> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
    if (std::optional<int> done = start_driver(args, kGrenlowTexts))
        return *done;
    GrenlowParse parsed = parse_grenlow_arguments(args);
    if (!parsed.options)
        return parsed.exit_code;
    // Declared outside the try block so that the record lives on for the run, while the catch
    // covers the filling alone and not a bad_alloc thrown later by run_grenlow.
    std::optional<GrenlowAssemblerRecord> filled;
    try {
        filled.emplace(*parsed.options, msg_out, update);
    } catch (const std::bad_alloc&) {
        std::puts("Dll initialization error");
        return DRIVER_WRONG_PARAMETER;
    }
    return run_grenlow(*parsed.options, *filled, host_directory());
}

}  // namespace

// Every exit goes through the check that the messages reached standard output.
int main(int argc, char** argv)
{
    return end_driver(drive(argc, argv));
}
