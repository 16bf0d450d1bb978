// Byte registers exist for R0 to R7 only; RnL is the low byte of Rn and RnH its high byte.
#include "register_contents.h"

namespace optimizer {

void RegisterContents::clear()
{
    words_ = {};
}

// A byte can be known while its word is not. The low bit of a byte register's number picks the
// half: 0 for RnL, 1 for RnH.
bool RegisterContents::known(RegisterName reg) const
{
    const Word& w = words_[word_of(reg)];
    return reg.byte ? w.byte_known[reg.number & 1] : w.known;
}

int32_t RegisterContents::value(RegisterName reg) const
{
    const Word& w = words_[word_of(reg)];
    if (!reg.byte)
        return w.value;
    // With 1234h in R0, R0L (number 0) gives 34h, and R0H (number 1) shifts by 8 and gives 12h.
    return static_cast<int32_t>((static_cast<uint32_t>(w.value) >> (8 * (reg.number & 1))) & 0xFF);
}

const std::string* RegisterContents::text(RegisterName reg) const
{
    const Word& w = words_[word_of(reg)];
    const std::string& t = reg.byte ? w.byte_text[reg.number & 1] : w.text;
    return t.empty() ? nullptr : &t;
}

void RegisterContents::set_known(RegisterName reg, int32_t value)
{
    // The test covers R7L and R7H too, since their numbers 14 and 15 also map to word 7.
    if (word_of(reg) == kStackPointer) {
        forget(reg);
        return;
    }
    Word& w = words_[word_of(reg)];
    if (!reg.byte) {
        w.value = value;
        w.known = true;
        w.byte_known = {true, true};
        w.text.clear();
        w.byte_text = {};
        return;
    }
    // Writing 0ABh to R0H when R0 holds 1234h clears the high byte to leave 0034h, then gives
    // 0AB34h. The word's known flag stays as it was, so two known bytes do not make an unknown
    // word known.
    int shift = 8 * (reg.number & 1);
    uint32_t cleared = static_cast<uint32_t>(w.value) & ~(0xFFu << shift);
    w.value = static_cast<int32_t>(cleared | ((static_cast<uint32_t>(value) & 0xFF) << shift));
    w.byte_known[reg.number & 1] = true;
    w.byte_text[reg.number & 1].clear();
    w.text.clear();
}

void RegisterContents::forget(RegisterName reg)
{
    Word& w = words_[word_of(reg)];
    w.known = false;
    w.text.clear();
    if (!reg.byte) {
        w.byte_known = {false, false};
        w.byte_text = {};
        return;
    }
    w.byte_known[reg.number & 1] = false;
    w.byte_text[reg.number & 1].clear();
}

void RegisterContents::forget_word(RegisterName reg)
{
    forget(word_register(reg));
}

void RegisterContents::forget_pair(RegisterName reg)
{
    // Clearing the low bit finds the even register of the pair, so R4 and R5 both lead to R4 and
    // R5.
    int first = word_of(reg) & ~1;
    forget(RegisterName{first, false});
    forget(RegisterName{first + 1, false});
}

void RegisterContents::set_text(RegisterName reg, const std::string& text)
{
    // This clears the stored texts of the register, so `text` must not refer to one of them; a
    // caller that moves a text between registers copies it first.
    forget(reg);
    if (word_of(reg) == kStackPointer)
        return;
    Word& w = words_[word_of(reg)];
    if (reg.byte)
        w.byte_text[reg.number & 1] = text;
    else
        w.text = text;
}

}  // namespace optimizer
