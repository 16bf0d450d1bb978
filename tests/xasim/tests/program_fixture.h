// A fixture for hand-assembled programs: the reset vector enters system mode, bank 0, at
// kStart; the program's bytes go there; tests then adjust registers or memory and run to the
// program's BKPT.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine.h"
#include "simulator.h"

namespace xasim_test {

using Bytes = std::vector<uint8_t>;

constexpr uint16_t C = xasim::kFlagC;
constexpr uint16_t AC = xasim::kFlagAC;
constexpr uint16_t V = xasim::kFlagV;
constexpr uint16_t N = xasim::kFlagN;
constexpr uint16_t Z = xasim::kFlagZ;
constexpr uint16_t kAllFlags = C | AC | V | N | Z;
constexpr uint8_t BKPT = 0xFF;

class ProgramTest : public ::testing::Test {
protected:
    static constexpr uint32_t kStart = 0x0100;
    static constexpr uint16_t kResetPsw = 0x8000;  // system mode, bank 0, all flags clear

    xasim::Simulator sim;

    xasim::Machine& m() { return sim.machine(); }

    // Writes a word into code memory, little-endian, as vectors and tables are stored.
    void code_word(uint32_t address, uint16_t value)
    {
        m().code.write16(address, value);
    }

    // Installs the reset vector and the program, then resets.
    void load(const Bytes& program, uint32_t at = kStart)
    {
        code_word(xasim::kVectorReset, kResetPsw);
        code_word(xasim::kVectorReset + 2, static_cast<uint16_t>(kStart));
        sim.load_code(at, program);
        sim.reset();
    }

    // Installs `code` followed by BKPT, as a table case's program.
    void load_with_break(const Bytes& code)
    {
        Bytes program = code;
        program.push_back(BKPT);
        load(program);
    }

    // Runs until the program's BKPT and fails the test if anything else stops it.
    xasim::StopInfo run_to_break(uint64_t limit = 10000)
    {
        const xasim::StopInfo stop = sim.run(limit);
        EXPECT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << "\n"
                                                              << sim.dump_registers();
        return stop;
    }

    uint16_t flags() const { return sim.psw() & kAllFlags; }
    uint16_t data16(uint32_t address) const { return sim.read16(xasim::Space::Data, address); }
    uint8_t data8(uint32_t address) const { return sim.read8(xasim::Space::Data, address); }
};

}  // namespace xasim_test
