// Test support for the run-time library: building and running a test program.
#include "runtime_program.h"

#include "run_program.h"

namespace {

// Turns assembly text into the output of a simulated run: the text is written to the scratch
// directory, assembled, linked into a hex file and loaded into a simulator. The steps hand over to
// each other through the fixed names prog.asm, prog.obj and prog.hex in that directory. A tool
// that exits with a non-zero code ends the chain there, leaving built false and the tool's text in
// build_log.
const std::filesystem::path kBin = XA_BIN_DIR;
const std::filesystem::path kLib = XA_LIB_DIR;

}  // namespace

ProgramResult RuntimeProgram::run(const MemoryModel& model, std::string_view source,
                                  uint64_t step_limit)
{
    ProgramResult result;
    dir_.write_text("prog.asm", source);
    const std::string letters = model.letters();
    ProgramRun assembled =
        run_program(kBin / "grenlow",
                    {std::string("/Gcm:") + model.code, std::string("/Gdm:") + model.data,
                     "/I" + std::string(XA_RUNTIME_SOURCE_DIR), "prog.asm"},
                    dir_.path());
    if (assembled.exit_code != 0) {
        result.build_log = assembled.out + assembled.err;
        return result;
    }
    // The object order matters here: start-up object, program, then library. For the small pair
    // these are xac0ss.obj, prog.obj and xacss.lib.
    ProgramRun linked = run_program(kBin / "fambry",
                                    {(kLib / ("xac0" + letters + ".obj")).string(), "prog.obj",
                                     (kLib / ("xac" + letters + ".lib")).string(), "/Fhex",
                                     "/Lprint", "TO", "prog"},
                                    dir_.path());
    if (linked.exit_code != 0) {
        result.build_log = linked.out + linked.err + dir_.read_text("prog.map");
        return result;
    }
    // Set before the run, so it says only that both tools succeeded; how the program ended is in
    // stop.
    result.built = true;
    xasim::Simulator sim;
    sim.load_hex_file(dir_ / "prog.hex");
    sim.reset();
    result.stop = sim.run(step_limit);
    result.output = sim.output();
    return result;
}

std::string test_program_head()
{
    return R"(
#include "xa_regs.inc"
#include "model.inc"
                NAME    PROG
CONOUT          SFR     7FFH            ; the simulator's test output
                PUBLIC  ?c_psw0, _main
                EXTRN   CODE (?c_startup)
?c_psw0         EQU     8000H
)";
}
