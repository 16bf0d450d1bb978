// A value tested for a bit result: the carry becomes 1 when the value is not 0. The zero flag
// of the last test is copied into the carry and inverted. Longs test every word; floats and
// doubles every word with the sign bit left out, so that -0.0 is false too.
#include <vector>

#include "codegen/cast_emit.h"
#include "codegen/code_labels.h"
#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_text.h"
#include "codegen/registers.h"
#include "codegen/routine_saves.h"
#include "output/asm_print.h"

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

bool needs_loading(const OperandDesc& s)
{
    return s.addrKind == ak::kXdata || s.addrKind == ak::kCode || (s.addrKind == ak::kData && s.fixedPlace == 1);
}

// A value that the compares cannot reach where it lies is loaded into a register first. A
// double whose group is in use is loaded there all the same, with the live words saved until
// the carry is set (PUSH and POP leave the carry alone).
struct LoadedValue {
    OperandDesc held;
    bool taken;            // the register was taken for the test and is released after it
    RoutineSaves saves;
};

LoadedValue load_for_test(CompileRun& run, const OperandDesc& source)
{
    LoadedValue v{source, false, {0}};
    OperandDesc from = source;
    if (source.size == 8 && !reg_is_free(run, reg::kR0R3)) {
        v.saves = save_live_words(run, {});
        v.held.addrKind = ak::kRegister;
        v.held.reg = reg::kR0R3;
        v.held.name = nullptr;
    } else {
        v.held = gen_reg_alloc(run, source);
        v.taken = v.held.reg != reg::kNone;
        if (!v.taken) {
            v.held.addrKind = ak::kNone;   // reported by the allocation
            return v;
        }
    }
    gen_move_to_reg(run, &from, &v.held);
    return v;
}

void test_wide_value(CompileRun& run, const OperandDesc& source)
{
    LoadedValue v{source, false, {0}};
    if (needs_loading(source)) {
        v = load_for_test(run, source);
        if (v.held.addrKind != ak::kRegister)
            return;
    }
    const OperandDesc& s = v.held;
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
    restore_live_words(run, v.saves);
    if (v.taken)
        operand_release_reg(run, v.held);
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
