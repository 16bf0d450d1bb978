// Test support: simulated operand places.
#include "sim_operands.h"

#include <cstring>

#include "codegen/registers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// Builds the descriptor of a constant from its raw bits. Narrow types are cut to their width and
// then extended by their sign: 0xFF becomes -1 as a signed char and 255 as an unsigned one.
OperandDesc constant_of(OperandType type, uint64_t bits)
{
    OperandDesc d{};
    operand_of_type(d, type);
    switch (type) {
    case ot::kSignedChar: constant_operand_of(d, type, static_cast<int8_t>(bits)); break;
    case ot::kUnsignedChar: constant_operand_of(d, type, static_cast<int32_t>(bits & 0xFF)); break;
    case ot::kInt: constant_operand_of(d, type, static_cast<int16_t>(bits)); break;
    case ot::kUnsignedInt: case ot::kNearPointer: constant_operand_of(d, type, static_cast<int32_t>(bits & 0xFFFF)); break;
    case ot::kLong: case ot::kUnsignedLong: case ot::kFarPointer:
        constant_operand_of(d, type, static_cast<int32_t>(static_cast<uint32_t>(bits)));
        break;
    // The remaining types take the eight bytes as they are, without a conversion, so `bits` must
    // already hold the value's representation.
    default: std::memcpy(d.constValue, &bits, sizeof bits); break;
    }
    return d;
}

}  // namespace

// The names are indexed by the enumerator's value and must stay in the order of Place.
const char* place_name(Place p)
{
    static const char* const kNames[] = {"constant", "direct", "data", "fixed data", "xdata", "code", "local", "register"};
    return kNames[static_cast<int>(p)];
}

// Up to four bytes, the two sides get registers that do not overlap. Other sizes get r0-r3 on
// either side, which also covers the right side's r3 and r0:r1.
RegisterNumber SimOperand::reg() const
{
    switch (size()) {
    case 1: return left ? 9 : 7;            // r4l, r3l
    case 2: return left ? 105 : 104;        // r4, r3
    case 4: return left ? 203 : 201;        // r4:r5, r0:r1
    default: return reg::kR0R3;
    }
}

// For a named place, setup() must have run first: it fills `name`, and the descriptor only points
// into that text.
OperandDesc SimOperand::desc()
{
    if (place == Place::kConstant)
        return constant_of(type, bits);
    OperandDesc d{};
    operand_of_type(d, type);
    if (is_pointer_type(type)) {
        d.pointeeType = ot::kUnsignedChar;
        d.pointeeSize = 1;
        d.space = operand_space::kData;
    }
    switch (place) {
    case Place::kDirect: d.addrKind = ak::kDirectData; break;
    case Place::kData: d.addrKind = ak::kData; break;
    case Place::kFixedData: d.addrKind = ak::kData; d.fixedPlace = 1; break;
    case Place::kXdata: d.addrKind = ak::kXdata; break;
    case Place::kCode: d.addrKind = ak::kCode; break;
    // Eight bytes apart, so that two doubles in the frame do not overlap.
    case Place::kLocal: d.addrKind = ak::kLocal; d.frameOffset = left ? 0 : 8; break;
    default: d.addrKind = ak::kRegister; d.reg = reg(); break;
    }
    if (d.addrKind != ak::kLocal && d.addrKind != ak::kRegister)
        d.name = name.data();
    return d;
}

// Returns the lines that store the value, or nothing for constants and CODE objects, whose value
// is already in the code data. The three DATA places share one name because they differ only in
// how they are reached.
std::string SimOperand::setup(LinkedBlocks& blocks, int serial)
{
    switch (place) {
    case Place::kConstant: return {};
    case Place::kDirect: case Place::kData: case Place::kFixedData:
        name = left ? "_l" : "_r";
        return set_data(name, bits, size());
    case Place::kXdata:
        name = left ? "_xl" : "_xr";
        return set_xdata(name, bits, size());
    case Place::kCode:
        // CODE objects collect in one text, so the serial keeps their names apart: the left
        // operand with serial 3 is "_cl3".
        name = std::string(left ? "_cl" : "_cr") + std::to_string(serial);
        blocks.code_data += code_object(name, bits, size());
        return {};
    case Place::kLocal: return set_frame(left ? 0 : 8, bits, size());
    default: {
        RegisterNames names = reg_name(reg());
        return set_registers({names.begin(), names.end()}, bits, size());
    }
    }
}
