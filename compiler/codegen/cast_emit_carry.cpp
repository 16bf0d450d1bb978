// A value tested for a bit result: the carry becomes 1 when the value is not 0. The zero flag
// of the last test is copied into the carry and inverted. Longs test every word; floats and
// doubles every word with the sign bit left out, so that -0.0 is false too.
#include <vector>

#include "codegen/cast_emit.h"
#include "codegen/code_labels.h"
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/registers.h"
#include "output/asm_print.h"
#include "output/operand_text.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

constexpr RegisterNumber kScratchByte = 13;   // r6l

void carry_from_zero_flag(CompileRun& run)
{
    asm_printf(run, "\tMOV\tC,%s\n", "?C_Z");
    asm_printf(run, "\tXOR.b\t%s,#80h\n", "?C_PSWL");
}

// The value's words as compare operands, lowest first; empty when the place has no word forms.
std::vector<std::string> word_places(const CompileRun& run, const OperandDesc& s)
{
    int words = s.size / 2;
    std::vector<std::string> places;
    std::string t = operand_text(run, s);
    RegisterNames regs = reg_name(s.reg);
    for (int i = 0; i < words; ++i) {
        std::string plus = i != 0 ? "+" + std::to_string(2 * i) : std::string();
        switch (s.addrKind) {
        case ak::kData: places.push_back("[r6" + plus + "]"); break;
        case ak::kDirectData: places.push_back(t + plus); break;
        case ak::kLocal: case ak::kParameter: places.push_back("[r7+" + t + plus + "]"); break;
        case ak::kRegister: places.push_back(regs[static_cast<std::size_t>(i)]); break;
        case ak::kStackTop: places.push_back("[r7" + plus + "]"); break;
        default: return {};
        }
    }
    return places;
}

bool is_register_place(const std::string& place) { return place[0] == 'r'; }

// Low words first, each unequal to 0 ends the test; the high word last, through r6 and without
// its sign bit for a float or a double.
void test_words(CompileRun& run, const OperandDesc& s, const std::vector<std::string>& places)
{
    CodeLabel done = new_label(run, label_kind::kInner);
    std::string l = label_text(done);
    std::size_t high = places.size() - 1;
    for (std::size_t i = 0; i < high; ++i) {
        const char* size = is_register_place(places[i]) ? "" : ".w";
        asm_printf(run, "\tCMP%s\t%s,#0\n", size, places[i].c_str());
        asm_printf(run, "\t%s\t%s\n", "BNE", l.c_str());
    }
    if (s.typeCode == ot::kFloat || s.typeCode == ot::kDouble) {
        asm_printf(run, "\tMOV\tr6,%s\n", places[high].c_str());
        asm_put(run, "\tAND\tr6,#7FFFh\n");
    } else {
        const char* size = is_register_place(places[high]) ? "" : ".w";
        asm_printf(run, "\tCMP%s\t%s,#0\n", size, places[high].c_str());
    }
    gen_label_insn(run, l.c_str());
}

void test_wide_value(CompileRun& run, const OperandDesc& source)
{
    OperandDesc s = source;
    OperandDesc held{};
    if (s.addrKind == ak::kXdata || s.addrKind == ak::kCode || (s.addrKind == ak::kData && s.fixedPlace == 1)) {
        held = gen_reg_alloc(run, s);
        if (held.reg == reg::kNone)
            return;
        gen_move_to_reg(run, &s, &held);
        s = held;
    }
    std::vector<std::string> places = word_places(run, s);
    if (places.empty()) {
        emitter_error(run, kCastEmitter, gen_text("unsupported space for casting - %d,%d,%d", s.addrKind,
                                                  s.typeCode, ot::kBit));
        return;
    }
    if (s.addrKind == ak::kData)
        asm_printf(run, "\tMOV\tr6,# OFFSET %s\n", operand_text(run, s).c_str());
    test_words(run, s, places);
    carry_from_zero_flag(run);
    if (held.reg != reg::kNone)
        operand_release_reg(run, held);
}

void test_through_scratch(CompileRun& run, OperandDesc& s, RegisterNumber scratch)
{
    OperandDesc into = s;
    into.addrKind = ak::kRegister;
    into.reg = scratch;
    into.name = nullptr;
    gen_move_to_reg(run, &s, &into);
    carry_from_zero_flag(run);
}

}  // namespace

void cast_to_carry(CompileRun& run, OperandDesc& source, OperandDesc& result)
{
    switch (source.typeCode) {
    case ot::kBit: break;   // the caller made the carry the result
    case ot::kSignedChar: case ot::kUnsignedChar: test_through_scratch(run, source, kScratchByte); break;
    case ot::kInt: case ot::kUnsignedInt: test_through_scratch(run, source, kScratchPointer); break;
    case ot::kLong: case ot::kUnsignedLong: case ot::kFloat: case ot::kDouble: test_wide_value(run, source); break;
    default:
        emitter_error(run, kCastEmitter, gen_text("unsupported casting - %d,%d", source.typeCode, result.typeCode));
        break;
    }
}
