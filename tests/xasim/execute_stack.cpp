// PUSH and POP (and their user-stack forms PUSHU and POPU) with register lists and direct
// operands. A list is pushed from its highest register down, so the lowest register ends on
// top of the stack and POP, which takes the list from the lowest register up, restores it.
// The H bit of the opcode moves the list to the upper half of its register set: R8-R15 for
// words, R4L-R7H for bytes.
#include "executors.h"
#include "machine.h"

namespace xasim {
namespace {

bool user_stack(const Instruction& in) { return in.operation == UserStack; }
// The register (word or byte) that bit 0 of the list names: 0 or, with H set, 8.
int list_base(const Instruction& in) { return (in.bytes[0] >> 6 & 1) * 8; }

}  // namespace

void push_list(Machine& m, const Instruction& in)
{
    const uint8_t list = in.bytes[1];
    for (int i = 7; i >= 0; --i) {
        if (!(list >> i & 1))
            continue;
        const int n = list_base(in) + i;
        if (in.size == 2)
            m.push_word(m.reg16(n), user_stack(in));
        else
            m.push_byte(m.reg8(n), user_stack(in));
    }
}

void pop_list(Machine& m, const Instruction& in)
{
    const uint8_t list = in.bytes[1];
    for (int i = 0; i < 8; ++i) {
        if (!(list >> i & 1))
            continue;
        const int n = list_base(in) + i;
        if (in.size == 2)
            m.set_reg16(n, m.pop_word(user_stack(in)));
        else
            m.set_reg8(n, m.pop_byte(user_stack(in)));
    }
}

void push_direct(Machine& m, const Instruction& in)
{
    const uint32_t value = m.read_direct(in.direct(1, 2), in.size);
    if (in.size == 2)
        m.push_word(static_cast<uint16_t>(value), user_stack(in));
    else
        m.push_byte(static_cast<uint8_t>(value), user_stack(in));
}

void pop_direct(Machine& m, const Instruction& in)
{
    const uint32_t value = in.size == 2 ? m.pop_word(user_stack(in)) : m.pop_byte(user_stack(in));
    m.write_direct(in.direct(1, 2), in.size, value);
}

}  // namespace xasim
