// The data lines of initial values. A byte counter keeps word-sized values on even
// addresses: a value of even size after an odd count gets a pad byte first. Integers print in
// decimal by their signedness, long and floating values as hexadecimal words lowest first,
// addresses as OFFSET (and SEG for far ones) of the name, strings copied in place as their
// characters, ten to a line.
#include "output/asm_print.h"
#include "output/asm_writer.h"
#include "output/module_output.h"

namespace {

namespace ot = operand_type;

constexpr int kValuesPerLine = 10;

void write_words_hex(CompileRun& run, unsigned long long value, int words)
{
    for (int i = 0; i < words; ++i)
        asm_data_item(run, "word", static_cast<long>((value >> (16 * i)) & 0xffff), 'x');
}

// A value of the older form, without operand type: bytes and words in signed decimal.
void write_sized_constant(CompileRun& run, const InitValue& v)
{
    if (v.size == 1) {
        asm_data_item(run, "byte", static_cast<signed char>(v.value & 0xff), 'd');
        return;
    }
    asm_data_item(run, "word", static_cast<short>(v.value & 0xffff), 'd');
    if (v.size == 4)
        asm_data_item(run, "word", static_cast<short>((v.value >> 16) & 0xffff), 'd');
}

// False for a type no initial value has.
bool write_typed_constant(CompileRun& run, const InitValue& v)
{
    auto low32 = static_cast<unsigned long long>(static_cast<unsigned long>(v.value) & 0xffffffffUL);
    switch (v.type) {
    case ot::kBit: return true;
    case ot::kSignedField:
    case ot::kInt: asm_data_item(run, "word", static_cast<short>(v.value & 0xffff), 'd'); return true;
    case ot::kUnsignedField:
    case ot::kUnsignedInt:
    case ot::kNearPointer:
    case ot::kNearPointerNoSpace: asm_data_item(run, "word", v.value & 0xffff, 'u'); return true;
    case ot::kSignedChar: asm_data_item(run, "byte", static_cast<signed char>(v.value & 0xff), 'd'); return true;
    case ot::kUnsignedChar: asm_data_item(run, "byte", v.value & 0xff, 'u'); return true;
    case ot::kLong:
    case ot::kUnsignedLong:
    case ot::kFloat:
    case ot::kFarPointer:
    case ot::kFarPointerNoSpace: write_words_hex(run, low32, 2); return true;
    case ot::kDouble: write_words_hex(run, v.wide, 4); return true;
    default: return false;
    }
}

void pad_to_even(CompileRun& run, long size, long& counter)
{
    if (counter % 2 == 1 && size % 2 == 0) {
        write_pad_byte(run);
        ++counter;
    }
}

void write_inline_string(CompileRun& run, const std::string& text, long& counter)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % kValuesPerLine == 0)
            asm_put(run, "\n\tDB\t");
        else
            asm_comma(run);
        asm_printf(run, "%d", static_cast<signed char>(text[i]));
    }
    counter += static_cast<long>(text.size());
}

// The first line of zeros holds nine, every further line ten.
void write_zero_fill(CompileRun& run, long count, long& counter)
{
    long on_line = 0;
    long line_limit = kValuesPerLine - 1;
    for (long i = 0; i < count; ++i) {
        if (i == 0 || on_line == line_limit) {
            asm_put(run, "\n\tDB\t");
            if (i != 0)
                line_limit = kValuesPerLine;
            on_line = 0;
        } else {
            asm_comma(run);
        }
        asm_put(run, "0");
        ++on_line;
    }
    counter += count;
}

// False after an internal error: a value of a type no initial value has.
bool write_init_value(CompileRun& run, const InitValue& v, long& counter)
{
    if (v.inline_string) {
        write_inline_string(run, v.text, counter);
    } else if (!v.name.empty()) {
        pad_to_even(run, v.size, counter);
        counter += v.size;
        if (v.type == ot::kFarPointer || v.type == ot::kFarPointerNoSpace)
            asm_dw_offset_seg(run, v.name.c_str());
        else
            asm_dw_offset(run, v.name.c_str());
    } else {
        pad_to_even(run, v.size, counter);
        counter += v.size;
        if (v.type == 0)
            write_sized_constant(run, v);
        else if (!write_typed_constant(run, v))
            return false;
    }
    write_zero_fill(run, v.zero_fill, counter);
    return true;
}

}  // namespace

void write_init_values(CompileRun& run, const InitBlock& block, long& counter)
{
    constexpr long kPlaceValueType = 5500;
    for (const InitValue& v : block.values)
        if (!write_init_value(run, v, counter))
            report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                              MessageArgs::place(kPlaceValueType));
    for (long i = 0; i < block.trailing_zeros; ++i)
        write_pad_byte(run);
    counter += block.trailing_zeros;
}
