// The state of one simulated XA processor: register file with its four banks of R0-R3, the
// global registers R4-R6 and R8-R15, the two stack pointers behind R7, PSW, program counter, the SFR space and the three memory
// spaces, and the stop request that an instruction raises. The instruction executors work on
// this object only; the run loop lives in Simulator.
//
// Data addresses are 24 bits: a 16-bit offset and a segment byte. Indirect accesses through
// R0-R6 take DS or ES as SSEL chooses; the stack (R7) lives in segment 0 in system mode and in
// DS in user mode; direct addresses below 400h lie in DS and 400h-7FFh are the SFRs.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "address_space.h"

namespace xasim {

// Flags in the low byte of PSW.
constexpr uint16_t kFlagZ = 1u << 0;
constexpr uint16_t kFlagN = 1u << 1;
constexpr uint16_t kFlagV = 1u << 2;
constexpr uint16_t kFlagAC = 1u << 6;
constexpr uint16_t kFlagC = 1u << 7;
// Bits 3-5 of PSWL do not exist: they read as 0 whatever is written to them.
constexpr uint16_t kPswUnimplemented = 0x0038;
// Control bits in the high byte of PSW: system mode, trace mode, register bank, interrupt mask.
constexpr uint16_t kPswSystemMode = 1u << 15;
constexpr uint16_t kPswTraceMode = 1u << 14;
constexpr int kPswBankShift = 12;
constexpr uint16_t kPswBankMask = 3u << kPswBankShift;
constexpr uint16_t kPswInterruptMask = 0x0F00;
// Only the system may change these PSW bits.
constexpr uint16_t kPswSystemOnly = kPswSystemMode | kPswTraceMode | kPswInterruptMask;

// SFR addresses (direct addresses 400h-7FFh).
constexpr uint16_t kSfrBase = 0x400;
constexpr uint16_t kSfrPswLow = 0x400;
constexpr uint16_t kSfrPswHigh = 0x401;
constexpr uint16_t kSfrPsw51 = 0x402;  // the 8051-style view: C AC F0 RS1 RS0 V F1 P
constexpr uint16_t kSfrSsel = 0x403;
constexpr uint16_t kSfrPcon = 0x404;
constexpr uint16_t kSfrScr = 0x440;
constexpr uint16_t kSfrDs = 0x441;
constexpr uint16_t kSfrEs = 0x442;
constexpr uint16_t kSfrCs = 0x443;
constexpr uint16_t kSfrOutput = 0x7FF;  // test output: each byte written here is appended

constexpr uint8_t kScrPageZero = 0x01;  // SCR bit: 16-bit code addresses, one-word return addresses
constexpr uint8_t kPconIdle = 0x01;
constexpr uint8_t kPconPowerDown = 0x02;

// Exception vectors in code segment 0: a PSW word, then the handler's address.
constexpr uint32_t kVectorReset = 0x00;
constexpr uint32_t kVectorDivideByZero = 0x10;
constexpr uint32_t kVectorUserReti = 0x14;
constexpr uint32_t kVectorTrap0 = 0x40;

constexpr uint16_t kResetStackPointer = 0x0100;

enum class StopReason {
    None,
    Breakpoint,    // a BKPT instruction
    StopAddress,   // reached one of the addresses the caller asked to stop at
    JumpToSelf,    // a jump or branch whose target is its own address: the program's end loop
    Undecodable,   // an opcode (or register field) that no instruction uses
    PowerDown,     // PCON idle or power-down: nothing here would wake the processor again
    StepLimit,     // the step limit ran out
    UnsetVector,   // an exception whose vector holds no handler: it would run the vectors
};

struct Machine {
    AddressSpace code;
    AddressSpace data;
    AddressSpace external;
    std::array<uint8_t, 0x400> sfr{};                  // SFRs other than PSW, by address - 400h
    std::array<std::array<uint16_t, 4>, 4> banks{};    // R0-R3 of each register bank
    std::array<uint16_t, 3> globals{};                 // R4-R6
    std::array<uint16_t, 8> upper_globals{};           // R8-R15: word registers only
    uint16_t ssp = 0;                                  // R7 in system mode
    uint16_t usp = 0;                                  // R7 in user mode
    uint16_t psw = 0;
    uint32_t pc = 0;
    std::string output;                                // bytes written to SFR 7FFh
    StopReason stop = StopReason::None;

    // --- PSW ---------------------------------------------------------------------------
    bool system_mode() const { return psw & kPswSystemMode; }
    int bank() const { return (psw & kPswBankMask) >> kPswBankShift; }
    bool flag(uint16_t f) const { return psw & f; }
    void set_flag(uint16_t f, bool on) { psw = on ? (psw | f) : (psw & ~f); }
    // Loads the whole PSW (from a vector, the stack or reset).
    void load_psw(uint16_t value) { psw = value & ~kPswUnimplemented; }
    // Writes PSW as software does: in user mode the system-only bits keep their values.
    void write_psw(uint16_t value)
    {
        if (!system_mode())
            value = (value & ~kPswSystemOnly) | (psw & kPswSystemOnly);
        load_psw(value);
    }

    // --- registers ---------------------------------------------------------------------
    // Word register n (0-15). R8-R15 are global like R4-R6; a program that has no use for them
    // never names them, so they cost nothing.
    static constexpr int kWordRegisters = 16;
    uint16_t& word_slot(int n) { return slot_of(*this, n); }
    // Word register n as the program sees it now, for reports.
    uint16_t word_register(int n) const { return slot_of(*this, n); }
    uint16_t reg16(int n)
    {
        if (n >= kWordRegisters)
            return reject();
        return word_slot(n);
    }
    void set_reg16(int n, uint16_t value)
    {
        if (n >= kWordRegisters)
            reject();
        else
            word_slot(n) = value;
    }
    // Byte register n: R0L, R0H, R1L, ... R7H for 0-15 (R8-R15 have no byte registers in
    // instructions, but the register bits reach their bytes as 16-31).
    uint8_t reg8(int n) { return static_cast<uint8_t>(word_slot(n >> 1) >> ((n & 1) * 8)); }
    void set_reg8(int n, uint8_t value)
    {
        uint16_t& slot = word_slot(n >> 1);
        slot = (n & 1) ? static_cast<uint16_t>((slot & 0x00FF) | value << 8)
                       : static_cast<uint16_t>((slot & 0xFF00) | value);
    }
    // Register of an operand size: 1 byte register, 2 word register, 4 the pair Rn+1:Rn (there
    // is no pair above R15:R14).
    uint32_t reg(int n, int size)
    {
        if (size == 1)
            return reg8(n);
        if (size == 2)
            return reg16(n);
        if (n + 1 >= kWordRegisters)
            return reject();
        return reg16(n) | static_cast<uint32_t>(reg16(n + 1)) << 16;
    }
    void set_reg(int n, int size, uint32_t value)
    {
        if (size == 1)
            set_reg8(n, static_cast<uint8_t>(value));
        else if (size == 2)
            set_reg16(n, static_cast<uint16_t>(value));
        else if (n + 1 >= kWordRegisters)
            reject();
        else {
            set_reg16(n, static_cast<uint16_t>(value));
            set_reg16(n + 1, static_cast<uint16_t>(value >> 16));
        }
    }

    // --- data memory -------------------------------------------------------------------
    uint8_t ssel() const { return sfr[kSfrSsel - kSfrBase]; }
    uint32_t segment(uint16_t sfr_address) const { return uint32_t{sfr[sfr_address - kSfrBase]} << 16; }
    uint32_t stack_segment(bool user_stack) const
    {
        return (user_stack || !system_mode()) ? segment(kSfrDs) : 0;
    }
    // The 24-bit data address that [Rn] with offset `offset` names.
    uint32_t indirect_address(int n, uint16_t offset) const
    {
        if (n == 7)
            return stack_segment(false) | offset;
        return segment((ssel() >> n & 1) ? kSfrEs : kSfrDs) | offset;
    }
    uint32_t read_data(uint32_t address, int size) const
    {
        return size == 1 ? data.read8(address) : data.read16(address);
    }
    void write_data(uint32_t address, int size, uint32_t value)
    {
        if (size == 1)
            data.write8(address, static_cast<uint8_t>(value));
        else
            data.write16(address, static_cast<uint16_t>(value));
    }

    // Direct addresses: 0-3FFh data memory in DS, 400h-7FFh SFRs. Words are aligned.
    uint32_t read_direct(uint16_t address, int size);
    void write_direct(uint16_t address, int size, uint32_t value);
    uint8_t read_sfr(uint16_t address) const;
    void write_sfr(uint16_t address, uint8_t value);
    // PSW51 is made of the flags, the bank and R4L's parity; F0 and F1 live only there.
    uint8_t read_psw51() const;
    void write_psw51(uint8_t value);

    // Bit addresses: 000h-0FFh register bits (R0-R15), 100h-1FFh data bytes 20h-3Fh, 200h-3FFh SFRs
    // 400h-43Fh.
    bool read_bit(uint16_t bit);
    void write_bit(uint16_t bit, bool value);

    // --- stacks, calls and exceptions ---------------------------------------------------
    bool page_zero() const { return sfr[kSfrScr - kSfrBase] & kScrPageZero; }
    void push_word(uint16_t value, bool user_stack = false);
    uint16_t pop_word(bool user_stack = false);
    void push_byte(uint8_t value, bool user_stack = false);
    uint8_t pop_byte(bool user_stack = false);
    // A return address is one word in page-zero mode and two words (segment above) otherwise.
    void push_return_address(uint32_t address);
    uint32_t pop_return_address();
    // Pushes the return address and PSW on the system stack and enters the vector's handler.
    // A vector whose handler address is 0 holds no handler (that address is the reset
    // vector's own): the run stops there instead, with nothing pushed.
    void take_exception(uint32_t vector, uint32_t return_address);
    // Loads PSW and the start address from the reset vector; registers and SFRs start clean.
    void reset();

    // Marks the current instruction as not decodable; returns 0 as a stand-in value.
    uint16_t reject()
    {
        stop = StopReason::Undecodable;
        return 0;
    }

private:
    // Where word register n lives now: in the current bank, among the globals, or (R7) in the
    // stack pointer of the current mode. One body for the writable and the read-only machine.
    // (Every slot is a uint16_t, so the result has the type of PSW's.)
    template <typename Self>
    static auto slot_of(Self& self, int n) -> decltype((self.psw))
    {
        if (n < 4)
            return self.banks[self.bank()][n];
        if (n < 7)
            return self.globals[n - 4];
        if (n == 7)
            return self.system_mode() ? self.ssp : self.usp;
        return self.upper_globals[(n - 8) & 7];
    }

    uint16_t& stack_pointer(bool user_stack) { return user_stack ? usp : word_slot(7); }
};

}  // namespace xasim
