// What each register is known to hold while pass 2 walks the text: a value (for word
// registers, whose two bytes are the byte registers R0L to R7H) with a known flag per word
// and per byte, and a content text: the text of an immediate that is not a constant, which
// the register is known to hold. R7, the stack pointer, never becomes known.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "word_tables.h"

namespace optimizer {

class RegisterContents {
public:
    // Forgets every value and text.
    void clear();

    bool known(RegisterName reg) const;
    // The word's value, or the byte (0 to 255) of a byte register; meaningful when known.
    int32_t value(RegisterName reg) const;
    // The content text, or null.
    const std::string* text(RegisterName reg) const;

    // A word write makes the word and both its bytes known; a byte write makes only the
    // byte known and changes that byte of the word's value. Every write drops the texts of
    // the register and of the registers that share its bytes.
    void set_known(RegisterName reg, int32_t value);
    // Forgetting a word forgets its bytes; forgetting a byte forgets its word too.
    void forget(RegisterName reg);
    // The word register that holds `reg`, with its bytes.
    void forget_word(RegisterName reg);
    // The pair R2k, R2k+1 that holds a double-word destination.
    void forget_pair(RegisterName reg);
    // `reg` is forgotten and then holds the value written as `text`.
    void set_text(RegisterName reg, const std::string& text);

private:
    struct Word {
        int32_t value = 0;
        bool known = false;
        std::array<bool, 2> byte_known{};
        std::string text;
        std::array<std::string, 2> byte_text;
    };

    static int word_of(RegisterName reg) { return reg.byte ? reg.number / 2 : reg.number; }

    std::array<Word, 16> words_{};
};

// The word register that holds a register (itself for a word register).
inline RegisterName word_register(RegisterName reg)
{
    return reg.byte ? RegisterName{reg.number / 2, false} : reg;
}

inline constexpr int kStackPointer = 7;

}  // namespace optimizer
