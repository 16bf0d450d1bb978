// Speed of the simulator on a long loop of everyday instructions (register and indirect moves,
// arithmetic with immediates, compares, DJNZ): at least 10 million instructions per second.
// Prints the rate and exits 1 when it is below that.
#include <chrono>
#include <cstdio>
#include <vector>

#include "simulator.h"

namespace {

constexpr double kRequiredRate = 10e6;

// 200 rounds of 50000 iterations of a five-instruction body: about 50 million instructions.
const std::vector<uint8_t> kProgram = {
    0x99, 0x48, 0x00, 0xC8,  // 0100h MOV.w R4,#200
    0x99, 0x18, 0xC3, 0x50,  // 0104h MOV.w R1,#50000
    0x09, 0x21,              // 0108h ADD.w R2,R1
    0x8A, 0x2B,              // 010Ah MOV.w [R3],R2
    0x99, 0x27, 0x5A, 0x5A,  // 010Ch XOR.w R2,#5A5Ah
    0x49, 0x20,              // 0110h CMP.w R2,R0
    0x8F, 0x18, 0xFA,        // 0112h DJNZ.w R1,0108h
    0x8F, 0x48, 0xF6,        // 0115h DJNZ.w R4,0104h
    0xFF,                    // 0118h BKPT
};

}  // namespace

int main()
{
    xasim::Simulator sim;
    const uint8_t vector[] = {0x00, 0x80, 0x00, 0x01};  // PSW 8000h, start 0100h
    sim.load_code(0, vector);
    sim.load_code(0x100, kProgram);
    sim.reset();
    const auto start = std::chrono::steady_clock::now();
    const xasim::StopInfo stop = sim.run(100'000'000);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (stop.reason != xasim::StopReason::Breakpoint || sim.reg(1) != 0 || sim.reg(4) != 0) {
        std::printf("xasim: the loop did not end as expected: %s\n", stop.describe().c_str());
        return 1;
    }
    const double rate = static_cast<double>(stop.steps) / elapsed.count();
    std::printf("xasim: %llu instructions in %.3f s: %.1f million instructions per second (need %.0f)\n",
                static_cast<unsigned long long>(stop.steps), elapsed.count(), rate / 1e6,
                kRequiredRate / 1e6);
    return rate >= kRequiredRate ? 0 : 1;
}
