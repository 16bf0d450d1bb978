// The run loop: fetch the first two opcode bytes, look up their form, gather the rest of the
// instruction, move the program counter past it and execute. Executors raise a stop through
// the machine; the loop turns it into a StopInfo.
#include "simulator.h"

#include <algorithm>
#include <cstdio>

#include "flow.h"
#include "hex_loader.h"
#include "machine_report.h"

namespace xasim {

std::string StopInfo::describe() const
{
    char where[16];
    std::snprintf(where, sizeof where, "%06X", address);
    switch (reason) {
    case StopReason::None: return "running";
    case StopReason::Breakpoint: return std::string("BKPT at ") + where;
    case StopReason::StopAddress: return std::string("stop address ") + where;
    case StopReason::JumpToSelf: return std::string("jump to itself at ") + where;
    case StopReason::PowerDown: return std::string("idle or power-down at ") + where;
    case StopReason::UnsetVector: return std::string("exception with an unset vector at ") + where;
    case StopReason::StepLimit:
        return "step limit of " + std::to_string(steps) + " reached at " + where;
    case StopReason::Undecodable: {
        std::string text = std::string("undecodable opcode at ") + where + ":";
        for (uint8_t b : bytes) {
            char hex[4];
            std::snprintf(hex, sizeof hex, " %02X", b);
            text += hex;
        }
        return text;
    }
    }
    return "?";
}

Simulator::Simulator() : table_(xa_decode_table()) {}

void Simulator::load_hex(std::string_view text) { load_intel_hex(text, machine_.code); }

void Simulator::load_hex_file(const std::filesystem::path& path)
{
    load_intel_hex_file(path, machine_.code);
}

void Simulator::load_code(uint32_t address, std::span<const uint8_t> bytes)
{
    for (uint8_t b : bytes)
        machine_.code.write8(address++, b);
}

void Simulator::reset()
{
    machine_.output.clear();
    machine_.reset();
}

void Simulator::add_stop_address(uint32_t address) { stop_addresses_.push_back(address & kCodeMask); }

bool Simulator::is_stop_address(uint32_t address) const
{
    return std::find(stop_addresses_.begin(), stop_addresses_.end(), address) != stop_addresses_.end();
}

// Gathers the instruction at the program counter into `in`; returns its form, or null (with
// `info` filled in) when its first two bytes match no form.
const InstructionForm* Simulator::fetch(Instruction& in, StopInfo& info) const
{
    const Machine& m = machine_;
    const uint32_t pc = m.pc;
    const uint8_t first = m.code.read8(pc);
    const uint8_t second = m.code.read8(pc + 1);
    const DecodeSlot& slot = table_.slot(first, second);
    if (slot.form == DecodeSlot::kNoForm) {
        info.reason = StopReason::Undecodable;
        info.address = pc;
        info.bytes = {first, second};
        return nullptr;
    }
    const InstructionForm& form = table_.form(slot.form);
    in.address = pc;
    in.length = slot.length;
    in.size = slot.size;
    in.operation = form.operation;
    in.mode = form.mode;
    for (int i = 0; i < slot.length; ++i)
        in.bytes[i] = m.code.read8(pc + static_cast<uint32_t>(i));
    in.next = (pc + slot.length) & kCodeMask;
    return &form;
}

// An executed instruction raised a stop. An undecodable register field leaves the program
// counter on the instruction and does not count it as executed.
void Simulator::report_stop(const Instruction& in, StopInfo& info)
{
    info.reason = machine_.stop;
    info.address = in.address;
    if (machine_.stop == StopReason::Undecodable) {
        info.bytes.assign(in.bytes, in.bytes + in.length);
        machine_.pc = in.address;
        --info.steps;
    }
}

StopInfo Simulator::run(uint64_t step_limit)
{
    machine_.stop = StopReason::None;
    StopInfo info;
    Instruction in;
    while (info.steps < step_limit) {
        if (info.steps > 0 && !stop_addresses_.empty() && is_stop_address(machine_.pc)) {
            info.reason = StopReason::StopAddress;
            info.address = machine_.pc;
            return info;
        }
        const InstructionForm* form = fetch(in, info);
        if (!form)
            return info;
        machine_.pc = in.next;  // relative branches count from the following instruction
        form->execute(machine_, in);
        ++info.steps;
        if (machine_.stop != StopReason::None) {
            report_stop(in, info);
            return info;
        }
    }
    info.reason = StopReason::StepLimit;
    info.address = machine_.pc;
    return info;
}

const AddressSpace& Simulator::space(Space which) const
{
    switch (which) {
    case Space::Code: return machine_.code;
    case Space::Data: return machine_.data;
    case Space::External: return machine_.external;
    }
    return machine_.data;
}

uint8_t Simulator::read8(Space which, uint32_t address) const { return space(which).read8(address); }

uint16_t Simulator::read16(Space which, uint32_t address) const { return space(which).read16(address); }

std::string Simulator::dump_registers() const { return register_report(machine_); }

std::string Simulator::dump_memory(Space which, uint32_t address, size_t length) const
{
    return memory_report(space(which), address, length);
}

}  // namespace xasim
