// The table of instruction forms, written from the processor's documented encodings, and the
// decode table expanded from it. Each form is one row: a bit pattern over the first two bytes,
// its length, its operation and the executor that carries it out. Correcting an encoding means
// correcting one row; the expansion checks that no two rows claim the same opcode.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "instruction.h"

namespace xasim {

// How many immediate bytes follow the fixed part of a form.
enum class Data : uint8_t { None, OperandSized };

// A fixed operand size for forms without a size field.
enum class Size : uint8_t { FromPattern = 0, Byte = 1, Word = 2, Double = 4 };

struct InstructionForm {
    // 16 pattern characters over the first two bytes, spaces ignored: '0' and '1' must match,
    // any other character is an operand bit. 'S' is the size bit (0 byte, 1 word); "SS" is a
    // size pair (00 byte, 10 word, 11 double word; 01 belongs to other forms).
    std::string pattern;
    std::string mnemonic;
    uint8_t length = 2;             // bytes, not counting operand-sized immediate data
    Data data = Data::None;
    uint8_t operation = 0;
    Mode mode = Mode::None;
    Executor execute = nullptr;
    Size size = Size::FromPattern;  // used when the pattern has no size field
};

// What the decoder knows about one value of the first two opcode bytes.
struct DecodeSlot {
    uint16_t form = kNoForm;
    uint8_t length = 0;
    uint8_t size = 0;
    static constexpr uint16_t kNoForm = 0xFFFF;
};

class DecodeTable {
public:
    explicit DecodeTable(std::vector<InstructionForm> forms);

    const DecodeSlot& slot(uint8_t first, uint8_t second) const { return slots_[first << 8 | second]; }
    const InstructionForm& form(uint16_t index) const { return forms_[index]; }
    const std::vector<InstructionForm>& forms() const { return forms_; }
    // Opcode values that more than one form matched ("first second: form, form"); empty when the
    // table is sound.
    const std::vector<std::string>& conflicts() const { return conflicts_; }

private:
    void expand(uint16_t index);

    std::vector<InstructionForm> forms_;
    std::vector<DecodeSlot> slots_;
    std::vector<std::string> conflicts_;
};

// Every form of the XA instruction set.
std::vector<InstructionForm> xa_instruction_forms();

// The decode table of xa_instruction_forms(), built once and shared read-only.
const DecodeTable& xa_decode_table();

}  // namespace xasim
