// xasim_run: runs an Intel hex program on the simulator (test support, not part of the product).
//
//   xasim_run [--steps N] [--stop ADDRESS]... [--registers] [--dump SPACE:ADDRESS:LENGTH]... FILE.hex
//
// The program's output stream (the bytes it writes to SFR 7FFh) goes to standard output; the
// reason the run stopped, the registers and the memory dumps go to standard error. ADDRESS and
// LENGTH are hex, SPACE is code, data or external. Exit code: 0 when the program stopped by
// itself (BKPT, a jump to itself, idle or power-down) or at a stop address, 1 on an undecodable opcode or the step
// limit, 2 on a usage or load error.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "hex_loader.h"
#include "simulator.h"

namespace {

struct MemoryDump {
    xasim::Space space;
    uint32_t address;
    size_t length;
};

struct Options {
    uint64_t steps = 100'000'000;
    std::vector<uint32_t> stop_addresses;
    std::vector<MemoryDump> dumps;
    bool registers = false;
    std::string program;
};

const char kUsage[] =
    "usage: xasim_run [--steps N] [--stop ADDRESS]... [--registers] "
    "[--dump code|data|external:ADDRESS:LENGTH]... FILE.hex\n";

std::optional<uint64_t> parse_number(const std::string& text, int base)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, base);
    if (*end != '\0')
        return std::nullopt;
    return value;
}

std::optional<MemoryDump> parse_dump(const std::string& text)
{
    const size_t first = text.find(':');
    const size_t second = text.find(':', first == std::string::npos ? 0 : first + 1);
    if (first == std::string::npos || second == std::string::npos)
        return std::nullopt;
    const std::string name = text.substr(0, first);
    const auto address = parse_number(text.substr(first + 1, second - first - 1), 16);
    const auto length = parse_number(text.substr(second + 1), 16);
    if (!address || !length)
        return std::nullopt;
    MemoryDump dump{xasim::Space::Data, static_cast<uint32_t>(*address), static_cast<size_t>(*length)};
    if (name == "code")
        dump.space = xasim::Space::Code;
    else if (name == "external")
        dump.space = xasim::Space::External;
    else if (name != "data")
        return std::nullopt;
    return dump;
}

std::optional<Options> parse_options(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--registers") {
            options.registers = true;
        } else if (arg == "--steps" && has_value) {
            const auto steps = parse_number(argv[++i], 10);
            if (!steps)
                return std::nullopt;
            options.steps = *steps;
        } else if (arg == "--stop" && has_value) {
            const auto address = parse_number(argv[++i], 16);
            if (!address)
                return std::nullopt;
            options.stop_addresses.push_back(static_cast<uint32_t>(*address));
        } else if (arg == "--dump" && has_value) {
            const auto dump = parse_dump(argv[++i]);
            if (!dump)
                return std::nullopt;
            options.dumps.push_back(*dump);
        } else if (arg.starts_with("--") || !options.program.empty()) {
            return std::nullopt;
        } else {
            options.program = arg;
        }
    }
    if (options.program.empty())
        return std::nullopt;
    return options;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parse_options(argc, argv);
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    xasim::Simulator sim;
    try {
        sim.load_hex_file(options->program);
    } catch (const xasim::HexError& error) {
        std::cerr << options->program << ": " << error.what() << "\n";
        return 2;
    }
    for (uint32_t address : options->stop_addresses)
        sim.add_stop_address(address);
    sim.reset();
    const xasim::StopInfo stop = sim.run(options->steps);
    std::cout << sim.output() << std::flush;
    std::cerr << stop.describe() << "\n";
    if (options->registers)
        std::cerr << sim.dump_registers();
    for (const MemoryDump& dump : options->dumps)
        std::cerr << sim.dump_memory(dump.space, dump.address, dump.length);
    const bool clean = stop.reason == xasim::StopReason::Breakpoint ||
                       stop.reason == xasim::StopReason::JumpToSelf ||
                       stop.reason == xasim::StopReason::PowerDown ||
                       stop.reason == xasim::StopReason::StopAddress;
    return clean ? 0 : 1;
}
