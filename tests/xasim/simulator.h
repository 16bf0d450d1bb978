// The simulator as tests use it: load a program (Intel hex or raw bytes), reset, run until
// something stops the run, then read registers, memory and the output stream.
//
//     xasim::Simulator sim;
//     sim.load_hex_file("program.hex");
//     sim.reset();
//     const xasim::StopInfo stop = sim.run(1'000'000);
//     EXPECT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe();
//     EXPECT_EQ(sim.output(), "hello\n");
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "instruction_forms.h"
#include "machine.h"

namespace xasim {

struct StopInfo {
    StopReason reason = StopReason::None;
    // The instruction that stopped the run (BKPT, the jump to itself, the write to PCON, the
    // undecodable one), or
    // the next instruction to run for a stop address or the step limit.
    uint32_t address = 0;
    std::vector<uint8_t> bytes;  // the opcode bytes of an undecodable instruction
    uint64_t steps = 0;          // instructions executed in this run

    // "BKPT at 000104", "undecodable opcode at 000140: 10 22", ...
    std::string describe() const;
};

enum class Space { Code, Data, External };

class Simulator {
public:
    Simulator();

    // Loading does not reset: call reset() once the program is in place.
    void load_hex(std::string_view text);
    void load_hex_file(const std::filesystem::path& path);
    void load_code(uint32_t address, std::span<const uint8_t> bytes);
    void reset();

    // Runs at most `step_limit` instructions. A stop address stops the run before the
    // instruction there executes, except as the run's very first instruction, so a run can
    // continue from where the previous one stopped.
    StopInfo run(uint64_t step_limit);
    void add_stop_address(uint32_t address);

    Machine& machine() { return machine_; }
    const Machine& machine() const { return machine_; }
    uint16_t reg(int n) const { return machine_.word_register(n); }
    uint8_t reg8(int n) const { return static_cast<uint8_t>(reg(n >> 1) >> ((n & 1) * 8)); }
    uint16_t psw() const { return machine_.psw; }
    uint32_t pc() const { return machine_.pc; }
    uint8_t read8(Space space, uint32_t address) const;
    uint16_t read16(Space space, uint32_t address) const;
    const std::string& output() const { return machine_.output; }

    std::string dump_registers() const;
    std::string dump_memory(Space space, uint32_t address, size_t length) const;

private:
    const InstructionForm* fetch(Instruction& in, StopInfo& info) const;
    void report_stop(const Instruction& in, StopInfo& info);
    bool is_stop_address(uint32_t address) const;
    const AddressSpace& space(Space which) const;

    Machine machine_;
    const DecodeTable& table_;
    std::vector<uint32_t> stop_addresses_;
};

}  // namespace xasim
