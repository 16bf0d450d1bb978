// Register and memory dumps in fixed-width hex.
#include "machine_report.h"

#include <cstdio>

namespace xasim {

namespace {

// R8-R15, or nothing while they all hold zero (as in every program that does not use them).
std::string upper_registers_line(const Machine& m)
{
    bool used = false;
    for (uint16_t value : m.upper_globals)
        used = used || value != 0;
    if (!used)
        return "";
    std::string text;
    char cell[32];  // room for any int the format could be handed
    for (int n = 8; n < Machine::kWordRegisters; ++n) {
        std::snprintf(cell, sizeof cell, "%sR%d=%04X", n == 8 ? "" : " ", n, m.word_register(n));
        text += cell;
    }
    return text + "\n";
}

}  // namespace

std::string register_report(const Machine& m)
{
    char line[160];
    const uint16_t p = m.psw;
    std::snprintf(line, sizeof line, "PC=%06X PSW=%04X %s bank=%d IM=%X C=%d AC=%d V=%d N=%d Z=%d\n",
                  m.pc, p, m.system_mode() ? "SM" : "UM", m.bank(), (p & kPswInterruptMask) >> 8,
                  (p & kFlagC) != 0, (p & kFlagAC) != 0, (p & kFlagV) != 0, (p & kFlagN) != 0,
                  (p & kFlagZ) != 0);
    std::string text = line;
    for (int n = 0; n < 8; ++n) {
        std::snprintf(line, sizeof line, "R%d=%04X ", n, m.word_register(n));
        text += line;
    }
    std::snprintf(line, sizeof line, "SSP=%04X USP=%04X\n", m.ssp, m.usp);
    return text + line + upper_registers_line(m);
}

std::string memory_report(const AddressSpace& space, uint32_t address, size_t length)
{
    std::string text;
    char cell[16];
    for (size_t i = 0; i < length; ++i) {
        const uint32_t at = (address + static_cast<uint32_t>(i)) & AddressSpace::kMask;
        if (i % 16 == 0) {
            std::snprintf(cell, sizeof cell, "%s%06X:", i == 0 ? "" : "\n", at);
            text += cell;
        }
        std::snprintf(cell, sizeof cell, " %02X", space.read8(at));
        text += cell;
    }
    return length ? text + "\n" : text;
}

}  // namespace xasim
