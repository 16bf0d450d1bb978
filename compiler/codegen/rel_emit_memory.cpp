// Compares of a value in memory with a constant or an address, written straight on the memory
// place: one CMP for a char or an int, the two-word comparison for a long.
#include "codegen/emit_conventions.h"
#include "codegen/operand_text.h"
#include "codegen/rel_emit.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// The memory place of the left operand as a compare writes it, with `offset` bytes added; the
// lines that reach it come first.
struct MemoryPlace {
    // Has to be written before the first compare that uses the place; empty when nothing needs
    // preparing.
    std::string reach;
    std::string base;   // "[r6", "V", "[r7+V" or "[r7"
    bool bracket;

    std::string at(int offset) const
    {
        // The closing bracket is added last so that the offset falls inside it: "[r7+V" at 2
        // becomes "[r7+V+2]", while a direct "V" becomes "V+2".
        std::string text = base + (offset != 0 ? "+" + std::to_string(offset) : std::string());
        return bracket ? text + "]" : text;
    }
};

MemoryPlace memory_place(const CompileRun& run, const OperandDesc& left)
{
    std::string v = operand_text(run, left);
    switch (left.addrKind) {
    // R6 can be overwritten without saving because it is a fixed register that the allocator never
    // hands out.
    case ak::kData: return {"\tMOV\tr6,# OFFSET " + v + "\n", "[r6", true};
    case ak::kDirectData: return {"", v, false};
    case ak::kStackTop: return {"", "[r7", true};
    // Locals and parameters, addressed from the stack pointer by their operand text.
    default: return {"", "[r7+" + v, true};
    }
}

}  // namespace

std::string rel_constant_text(const OperandDesc& left, const OperandDesc& right)
{
    // The left type decides how the bits are written: a constant word 0xFFFE becomes "#-2" against
    // an int and "#65534" against an unsigned int.
    switch (left.typeCode) {
    case ot::kSignedChar: return "#" + std::to_string(static_cast<int8_t>(const_byte(right)));
    case ot::kUnsignedChar: return "#" + std::to_string(const_byte(right));
    case ot::kInt: return "#" + std::to_string(static_cast<int16_t>(const_word(right)));
    default: return "#" + std::to_string(const_word(right) & 0xFFFFu);
    }
}

void rel_stack_symbol_message(CompileRun& run) { emitter_error(run, kRelEmitter, "Stack Symbol Space not handled"); }

namespace {

void compare_one_word(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
              const std::string& label)
{
    MemoryPlace place = memory_place(run, left);
    const char* size = left.size == 1 ? ".b" : ".w";
    // Only the right operand's kind is tested here. For an address, a one-byte compare uses the
    // low byte of the offset and a word compare the whole offset.
    if (right.addrKind == ak::kConstant || right.addrKind == ak::kAddressOfName) {
        std::string value = right.addrKind == ak::kConstant
                                ? rel_constant_text(left, right)
                                : (left.size == 1 ? "# LOW " : "# OFFSET ") + operand_text(run, right);
        asm_put(run, place.reach);
        asm_printf(run, "\tCMP%s\t%s,%s\n", size, place.at(0).c_str(), value.c_str());
    } else {
        rel_stack_symbol_message(run);
    }
    // Written even after the message above, in which case no CMP precedes it.
    rel_branch(run, relation, relation_letter(left), label);
}

void compare_two_words(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
               const std::string& label)
{
    MemoryPlace place = memory_place(run, left);
    WordCompares compares;
    std::string high_value;
    std::string low_value;
    if (right.addrKind == ak::kConstant) {
        // The constant is split into words: 100000 (0x186A0) gives "#1" for the high compare and
        // "#34464" for the low one.
        high_value = "#" + std::to_string(const_word(right) >> 16);
        low_value = "#" + std::to_string(const_word(right) & 0xFFFFu);
    } else if (right.addrKind == ak::kAddressOfName) {
        high_value = "# SEG " + operand_text(run, right);
        low_value = "# OFFSET " + operand_text(run, right);
    } else {
        rel_stack_symbol_message(run);
        // The compare texts are still built below, with empty values; this flag tells
        // rel_two_words to leave them out.
        compares.failed = true;
    }
    // The high word lies two bytes above the low one. The lines that reach the place go with the
    // high compare only, because it comes first; the low compare relies on R6 still holding the
    // address.
    compares.high = place.reach + "\tCMP.w\t" + place.at(2) + "," + high_value + "\n";
    compares.low = "\tCMP.w\t" + place.at(0) + "," + low_value + "\n";
    // Set only for a constant, such as 0x50000 with its low word 0; an address's offset is just a
    // symbol in the text here, so its value is not known.
    compares.low_zero = right.addrKind == ak::kConstant && (const_word(right) & 0xFFFFu) == 0;
    rel_two_words(run, relation, relation_letter(left), compares, label);
}

}  // namespace

void rel_memory_forms(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                      const std::string& label)
{
    switch (left.typeCode) {
    case ot::kSignedChar: case ot::kUnsignedChar: case ot::kInt: case ot::kUnsignedInt:
        compare_one_word(run, relation, left, right, label);
        break;
    case ot::kLong: case ot::kUnsignedLong: compare_two_words(run, relation, left, right, label); break;
    // Other types write nothing; gen_rel has sent float and double elsewhere before it comes here.
    default: break;
    }
}
