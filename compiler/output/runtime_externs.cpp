// The end of the declarations: the processor's registers and flags that the generated code
// names, and the run-time routines it calls.
#include "output/asm_print.h"
#include "output/asm_writer.h"
#include "output/module_output.h"

namespace {

struct ProcessorSymbol {
    const char* name;
    int space;
    long address;
};

// Status word halves, segment registers, carry and zero flags, and the segment-select bits of
// r0 to r6.
constexpr ProcessorSymbol kProcessorSymbols[] = {
    {"?C_PSWL", space::kSfr, 0x400}, {"?C_PSWH", space::kSfr, 0x401}, {"?C_CS", space::kSfr, 0x443},
    {"?C_DS", space::kSfr, 0x441},   {"?C_ES", space::kSfr, 0x442},   {"?C_CY", space::kBit, 0x207},
    {"?C_Z", space::kBit, 0x200},    {"?C_R0SEG", space::kBit, 0x218}, {"?C_R1SEG", space::kBit, 0x219},
    {"?C_R2SEG", space::kBit, 0x21a}, {"?C_R3SEG", space::kBit, 0x21b}, {"?C_R4SEG", space::kBit, 0x21c},
    {"?C_R5SEG", space::kBit, 0x21d}, {"?C_R6SEG", space::kBit, 0x21e},
};

constexpr std::size_t kRoutinesPerLine = 10;

}  // namespace

void gen_runtime_externs(CompileRun& run)
{
    for (const ProcessorSymbol& p : kProcessorSymbols) {
        AbsAddress at{nullptr, p.address, -1};
        asm_at_address_name(run, p.space, p.name, &at);
    }
    // The routines' declarations start a line of their own: the last processor symbol's line
    // has no line end.
    std::vector<std::string>& routines = run.initializers.used_routines;
    for (std::size_t i = 0; i < routines.size(); ++i) {
        if (i % kRoutinesPerLine == 0)
            asm_put(run, i == 0 ? "\nEXTRN\tCODE\t(" : ")\nEXTRN\tCODE\t(");
        else
            asm_put(run, ", ");
        asm_put(run, routines[i]);
    }
    if (!routines.empty())
        asm_put(run, ")\n");
    routines.clear();
}
