// Address ranges of the XA memory spaces as objects placed with AT may use them. Direct and
// bit-addressable DATA are checked on the low 16 bits (the segment is the linker's); SFR and
// XDATA on the whole address.
#include "declare/fixed_address_checks.h"

#include "declare/declaration_actions.h"
#include "diagnostics/declaration_messages.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "run.h"

namespace {

// This is 0xFFFFFF, the largest address that fits in 24 bits.
constexpr long kMaxAddress = 16777215;
constexpr long kLow16 = 0xFFFF;

// Both ends belong to the range, so {0, 7} accepts eight values.
struct Range {
    long low, high;
    bool holds(long value) const { return value >= low && value <= high; }
};

constexpr Range kSfrBytes{1024, 2047};
constexpr Range kXdataBytes{0, 65535};
constexpr Range kDirectDataBytes{0, 1023};
// The byte and bit ranges match in size: the 32 bytes from 32 to 63 hold 256 bits, numbered 256 to
// 511, and the 64 SFR bytes from 1024 to 1087 hold 512 bits, numbered 512 to 1023.
constexpr Range kBitDataBytes{32, 63};
constexpr Range kSfrBitBytes{1024, 1087};
constexpr Range kBitOffsets{0, 7};
constexpr Range kDataBitAddresses{256, 511};
constexpr Range kSfrBitAddresses{512, 1023};

void out_of_range(CompileRun& run)
{
    report_diagnostic(run, msg::kAddressOutOfRange, DiagnosticKind::kError);
}

void check_byte_object(CompileRun& run, int memory_space, long address)
{
    // Address 0x10020 gives 0x20 here, which is 32 and so within the bit-addressable bytes,
    // whatever the segment.
    long low16 = address & kLow16;
    // A memory space without a branch below has no range of its own and passes.
    bool in_range = true;
    if (memory_space == space::kSfr)
        in_range = kSfrBytes.holds(address);
    else if (memory_space == space::kXdata)
        in_range = kXdataBytes.holds(address);
    else if (memory_space == space::kDataDirect)
        in_range = kDirectDataBytes.holds(low16);
    else if (memory_space == space::kDataBit)
        in_range = kBitDataBytes.holds(low16);
    if (!in_range)
        out_of_range(run);
}

void check_bit_object(CompileRun& run, int memory_space, const AbsAddress& address)
{
    if (address.bit < 0) {
        // No bit offset: the address is the bit's own number.
        if ((is_data_space(memory_space) && !kDataBitAddresses.holds(address.address)) ||
            (memory_space == space::kSfr && !kSfrBitAddresses.holds(address.address)))
            out_of_range(run);
        return;
    }
    if ((is_data_space(memory_space) && !kBitDataBytes.holds(address.address)) ||
        (memory_space == space::kSfr && !kSfrBitBytes.holds(address.address)))
        out_of_range(run);
    // The bit offset is tested apart from the byte address, so an object with both wrong draws two
    // reports. In DATA, byte 32 with bit 7 passes and with bit 8 does not.
    if (!kBitOffsets.holds(address.bit))
        out_of_range(run);
}

}  // namespace

void check_fixed_address(CompileRun& run, const SymbolRec& sym, const AbsAddress& address)
{
    // An address given by name has no number that could be compared here.
    if (address.name)
        return;
    // Returning at once keeps this to a single report and lets the checks by space assume a value
    // from 0 to 0xFFFFFF.
    if (address.address < 0 || address.address > kMaxAddress) {
        out_of_range(run);
        return;
    }
    // An object without a space word is checked against the default data space.
    int memory_space = symbol_object_space(run, sym);
    if (memory_space == space::kNone)
        memory_space = default_data_space(run);
    // A size of -1 marks a bit object, so the symbol must have been sized before this check.
    if (sym.size == -1)
        check_bit_object(run, memory_space, address);
    else
        check_byte_object(run, memory_space, address.address);
}

// After each declarator that has no address: a basic SFR object at file level needs one.
void check_sfr_needs_address(CompileRun& run)
{
    // declarator_reset sets this name, so the check has to follow the reset of the declarator it
    // is meant for.
    const std::string& name = run.declare.last_declared_name;
    if (name.empty() || run.declare.local_level != 0)
        return;
    auto* sym = static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kVariable, 0, 0));
    if (!sym || sym->memSpace != space::kSfr)
        return;
    // Pointers, arrays and structures are let through; the class looks at the whole type, not just
    // the base.
    TypeAttr attr = symbol_type_attr(*sym);
    if (type_class_of(run, attr) != type_class::kBasic)
        return;
    report_diagnostic(run, msg::kSfrNeedsAddress, DiagnosticKind::kError);
    if (sym->absolute)
        free_address(run, sym->addressExpr);
    // Pointer and flag are cleared together, so that nothing later reads the freed address or
    // takes the object as placed.
    sym->addressExpr = nullptr;
    sym->absolute = 0;
}
