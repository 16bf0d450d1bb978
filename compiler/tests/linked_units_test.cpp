// Two C units taken through the rest of the tool chain: their module text and debug side file
// are written from declaration records, and their functions' code, which the code generator
// will write, is given by hand. The assembler merges each side file in C mode, the linker
// links both objects with a start-up module, and the simulator runs the program. The units'
// C names reach the linker only through their side files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "c_unit_assembly.h"
#include "host_capture.h"
#include "module_fixture.h"
#include "object_format/symbol_records.h"
#include "object_record.h"
#include "run_program.h"
#include "scratch_dir.h"
#include "simulator.h"

namespace {

constexpr uint32_t kDebugInformation = 1u << 1;

// The stand-in for the code generator: main calls bump three times and prints the counter
// as a digit; bump counts. main's head defines the stack and heap lengths as a main does.
const char* const kMainCode =
    "PUBLIC __stacklen, __heaplen\n"
    "?CONOUT\tSFR\t07FFh\n"
    "\n?TEXT\tSEGMENT\n"
    "__stacklen:\n\tDW\t64\n"
    "__heaplen:\n\tDDW\t0\n"
    "_main:\n"
    "\tCALL\t_bump\n\tCALL\t_bump\n\tCALL\t_bump\n"
    "\tMOV\tR1,#_counter\n\tMOV\tR0,[R1]\n\tADD\tR0,#48\n\tMOV.b\t?CONOUT,R0L\n"
    "\tRET\n\tENDS\n";
const char* const kBumpCode =
    "\n?TEXT\tSEGMENT\n"
    "_bump:\n"
    "\tMOV\tR1,#_counter\n\tADDS\t[R1],#1\n"
    "\tRET\n\tENDS\n";
// The start-up code: the reset vector, a stack, and a call of main; it reads the stack
// length the C unit made public.
const char* const kStartup =
    "\tNAME\tSTART\n"
    "\tEXTRN\tCODE (_main, __stacklen)\n"
    "VECTORS SEGMENT CODE AT 0\n\tDW\t8000H, start\n\tENDS\n"
    "STACK_AREA SEGMENT DATA WORD\n\tDB\t? 32\nstack_top:\n\tENDS\n"
    "BOOT SEGMENT CODE\n"
    "start:\tMOV\tR7, #stack_top\n\tMOV\tR0, #__stacklen\n\tMOVC\tR6, [R0+]\n\tCALL\t_main\n\tBKPT\n\tENDS\n"
    "\tEND\n";

class LinkedUnits : public ::testing::Test {
protected:
    // Writes the unit's assembly text and side file as `name`.a51 and `name`.dbg.
    void write_unit(ModuleFixture& unit, const std::string& name)
    {
        unit.run.params.objectFlags = kDebugInformation;
        CompileFiles::open_output(unit.run.files.debug_side, (dir / (name + ".dbg")).c_str());
        std::string text = unit.write();
        EXPECT_FALSE(unit.run.files.put_outputs_in_place());
        unit.run.files.debug_side.reset();
        dir.write_text(name + ".a51", text);
    }
    // Assembles `source` into `name`.obj, in C mode when a side file is given.
    void assemble(const std::string& source, const std::string& name, const std::string& side_file)
    {
        int result = assemble_c_unit(dir, source, name, side_file, 2);
        EXPECT_EQ(result, 0) << name << ": " << testing::PrintToString(host.numbers()) << "\n"
                             << dir.read_text(source);
    }
    std::vector<ObjectRecord> records(const std::string& name)
    {
        std::vector<ObjectRecord> all;
        std::FILE* file = std::fopen((dir / name).c_str(), "rb");
        ObjectRecord r;
        while (file && read_record(file, r) == RecordStatus::Ok)
            all.push_back(r);
        if (file)
            std::fclose(file);
        return all;
    }
    // The names of the symbol items of every record of `type`.
    std::vector<std::string> names(const std::string& object, uint8_t type)
    {
        std::vector<std::string> all;
        for (const ObjectRecord& r : records(object)) {
            if (r.type != type)
                continue;
            ByteCursor c(r.body());
            std::size_t fixed = c.u8();
            while (!c.at_end())
                all.emplace_back(SymbolItem::decode(c, fixed).name);
        }
        return all;
    }

    // Builds both units and the start-up module, links them and runs the program.
    void build_and_run(bool via_assembler)
    {
        uint32_t model_flags = via_assembler ? model_flags::kViaAssembler : 0;
        ModuleFixture main_unit;
        main_unit.run.params.modelFlags = model_flags;
        main_unit.run.module_name = "main";
        main_unit.global("counter", 2, space::kData, 0);
        main_unit.declare_function("main", storage::kNone, 0);
        main_unit.declare_function("bump", storage::kExtern, 3);
        main_unit.run.output.code = kMainCode;
        write_unit(main_unit, "main");

        ModuleFixture bump_unit;
        bump_unit.run.params.modelFlags = model_flags;
        bump_unit.run.module_name = "bump";
        bump_unit.global("counter", 2, space::kData, 0).storageClass = storage::kExtern;
        bump_unit.run.declare.global_symbols->useCount = 2;
        bump_unit.declare_function("bump", storage::kNone, 0);
        bump_unit.run.output.code = kBumpCode;
        write_unit(bump_unit, "bump");

        dir.write_text("start.a51", kStartup);
        assemble("main.a51", "main", via_assembler ? "" : "main.dbg");
        assemble("bump.a51", "bump", via_assembler ? "" : "bump.dbg");
        assemble("start.a51", "start", "");
        std::vector<std::string> main_publics = names("main.obj", REC_PUBLIC_DEF);
        std::sort(main_publics.begin(), main_publics.end());
        EXPECT_EQ(main_publics, (std::vector<std::string>{"__heaplen", "__stacklen", "_counter", "_main"}));
        EXPECT_EQ(names("main.obj", REC_EXTERNAL_DEF), std::vector<std::string>{"_bump"});
        EXPECT_EQ(names("bump.obj", REC_PUBLIC_DEF), std::vector<std::string>{"_bump"});
        EXPECT_EQ(names("bump.obj", REC_EXTERNAL_DEF), std::vector<std::string>{"_counter"});

        ProgramRun link = run_program(std::filesystem::path(XA_BIN_DIR) / "fambry",
                                      {"start.obj", "main.obj", "bump.obj", "/Fhex", "TO", "prog"}, dir.path());
        ASSERT_EQ(link.exit_code, 0) << link.out << link.err;
        xasim::Simulator sim;
        sim.load_hex_file(dir / "prog.hex");
        sim.reset();
        xasim::StopInfo stop = sim.run(100000);
        ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe();
        EXPECT_EQ(sim.output(), "3");
        EXPECT_EQ(sim.reg(6), 64);   // __stacklen, read by the start-up code
    }

    HostCapture host;
    ScratchDir dir;
};

// In C mode the side files carry the C names; through the assembler as a plain source the
// texts declare them.
TEST_F(LinkedUnits, TwoUnitsCallingEachOtherAndSharingAGlobalLinkAndRun)
{
    for (bool via_assembler : {false, true}) {
        SCOPED_TRACE(via_assembler ? "plain assembler source" : "C mode");
        build_and_run(via_assembler);
    }
}

}  // namespace
