// Expansion of the instruction-form rows into a table indexed by the first two opcode bytes.
// Each row becomes a mask and a value over 16 bits; its free bits are enumerated, so the work
// is the number of opcodes the row covers, not rows times opcodes.
#include <cassert>
#include <cstdio>

#include "instruction_forms.h"

namespace xasim {
namespace {

struct CompiledPattern {
    uint16_t mask = 0;          // bits that must match
    uint16_t value = 0;         // their values
    int size_bit = -1;          // bit number of the S field, or of the high bit of an SS pair
    bool size_pair = false;
};

CompiledPattern compile(const std::string& pattern)
{
    CompiledPattern compiled;
    int bit = 15;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == ' ')
            continue;
        assert(bit >= 0 && "an instruction pattern covers exactly two bytes");
        if (c == '0' || c == '1') {
            compiled.mask |= static_cast<uint16_t>(1u << bit);
            if (c == '1')
                compiled.value |= static_cast<uint16_t>(1u << bit);
        } else if (c == 'S' && compiled.size_bit < 0) {
            compiled.size_bit = bit;
            compiled.size_pair = i + 1 < pattern.size() && pattern[i + 1] == 'S';
        }
        --bit;
    }
    assert(bit == -1 && "an instruction pattern covers exactly two bytes");
    return compiled;
}

// The operand size an opcode selects, or 0 when its size pair is the one that is not a size.
int size_of(const CompiledPattern& pattern, Size fixed, uint16_t opcode)
{
    if (pattern.size_bit < 0)
        return fixed == Size::FromPattern ? 1 : static_cast<int>(fixed);
    if (!pattern.size_pair)
        return (opcode >> pattern.size_bit & 1) ? 2 : 1;
    switch (opcode >> (pattern.size_bit - 1) & 3) {
    case 0: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return 0;
    }
}

}  // namespace

DecodeTable::DecodeTable(std::vector<InstructionForm> forms)
    : forms_(std::move(forms)), slots_(0x10000)
{
    for (size_t i = 0; i < forms_.size(); ++i)
        expand(static_cast<uint16_t>(i));
}

void DecodeTable::expand(uint16_t index)
{
    const InstructionForm& form = forms_[index];
    const CompiledPattern pattern = compile(form.pattern);
    const uint16_t free_bits = static_cast<uint16_t>(~pattern.mask);
    uint16_t subset = free_bits;
    while (true) {
        const uint16_t opcode = pattern.value | subset;
        const int size = size_of(pattern, form.size, opcode);
        if (size != 0) {
            DecodeSlot& slot = slots_[opcode];
            if (slot.form != DecodeSlot::kNoForm) {
                char text[160];
                std::snprintf(text, sizeof text, "%02X %02X: %s, %s", opcode >> 8, opcode & 0xFF,
                              forms_[slot.form].mnemonic.c_str(), form.mnemonic.c_str());
                conflicts_.emplace_back(text);
            } else {
                slot.form = index;
                slot.size = static_cast<uint8_t>(size);
                slot.length = static_cast<uint8_t>(
                    form.length + (form.data == Data::OperandSized ? (size == 1 ? 1 : 2) : 0));
            }
        }
        if (subset == 0)
            break;
        subset = static_cast<uint16_t>((subset - 1) & free_bits);
    }
}

const DecodeTable& xa_decode_table()
{
    static const DecodeTable table(xa_instruction_forms());
    return table;
}

}  // namespace xasim
