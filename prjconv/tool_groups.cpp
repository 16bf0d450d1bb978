// The compiler and assembler groups, group by group in file order. The object and names groups
// have one form in both tools and are read by one template.
#include "tool_groups.h"

#include "code_maps.h"
#include "group_fields.h"

namespace {

using C = CCompilerSettings;
using A = CAssemblerSettings;

// Each entry pairs a flag's number within the group's flag word with the setter it goes to. The
// number, not the place in the table, selects the flag.
constexpr FlagBit<C> kCompilerGeneralFlags[] = {
    {0, &C::SetStrictAnsi}, {1, &C::SetGenerateAsmSource}, {2, &C::SetIgnoreWarnings},
    {3, &C::SetMacroPreprocessor}, {4, &C::SetSourceOptionsPriority}, {5, &C::SetSfrStatic}};
constexpr FlagBit<C> kCompilerModelFlags[] = {
    {0, &C::SetCharUnsigned}, {1, &C::SetConstNumberInt}, {2, &C::SetEnumsInt},
    {3, &C::SetConstInCode}, {4, &C::SetViaAssembler}, {5, &C::SetAnsiPromotion}};
// Flags 0 and 9 to 11 of this group have no place in the new format.
constexpr FlagBit<C> kCompilerCodeGenFlags[] = {
    {1, &C::SetUnderscores}, {2, &C::SetInterruptCode}, {3, &C::SetOverlapCodeData},
    {4, &C::SetFuncTextSegs}, {5, &C::SetWordAccessSfr}, {6, &C::SetStartupCode},
    {7, &C::SetStrPointersInCode}, {8, &C::SetStrArgsInCode}, {12, &C::SetModuleTextSegs}};
// Every optimization flag is stored in the flag word; the group has no other fields but its
// override.
constexpr FlagBit<C> kCompilerOptFlags[] = {
    {0, &C::SetBasicOpt}, {1, &C::SetDeadCodeElim}, {2, &C::SetInstrShortening},
    {3, &C::SetNopElimination}, {4, &C::SetPeephole}};
constexpr FlagBit<A> kAssemblerGeneralFlags[] = {
    {0, &A::SetCaseSensitive}, {1, &A::SetNopElimination}, {2, &A::SetBranchExpand}};
constexpr FlagBit<A> kAssemblerAdvancedFlags[] = {
    {0, &A::SetMacroPreprocessor}, {1, &A::SetOverlapCodeData}, {2, &A::SetWordAccessSfr},
    {3, &A::SetSourceOptionsPriority}};
constexpr FlagBit<A> kAssemblerListingFlags[] = {
    {0, &A::SetListDate}, {1, &A::SetPageBreak}, {2, &A::SetGenerateListing},
    {3, &A::SetListSymbols}, {4, &A::SetListXref}};

// One table for both tools, so each option class must have these four setters under the same
// names.
template <class Set>
constexpr FlagBit<Set> kObjectFlags[] = {
    {0, &Set::SetAutoDependency}, {1, &Set::SetDebugInfo}, {2, &Set::SetLineDebugInfo},
    {3, &Set::SetGenerateObject}};

// Like the other group readers, this takes the fields strictly in file order. A field the file no
// longer holds comes back empty, and the option then keeps the value it had.
template <class Set>
void read_object_group(OldFileReader& in, Set& set)
{
    read_flags<Set>(in, set, kObjectFlags<Set>);
    // An empty name that is present is still stored; only a missing one leaves the option alone.
    if (auto name = in.text())
        set.SetObjectFile(std::move(*name));
    if (auto override_field = in.u32())
        set.SetObjectOverride(as_flag_word(*override_field));
}

// Fifteen names in the old program's order; positions 10 to 13 have no place here.
template <class Set>
void read_names_group(OldFileReader& in, Set& set)
{
    using Setter = void (Set::*)(std::string);
    // The index is the name's position in the file. The null entries hold the places of names that
    // are read and dropped; without them the far code name would be taken from position 10 instead
    // of 14.
    const Setter positions[] = {
        &Set::SetModuleName, &Set::SetTextSeg, &Set::SetCodeSeg, &Set::SetDataSeg,
        &Set::SetDDataSeg, &Set::SetBDataSeg, &Set::SetXDataSeg, &Set::SetBitSeg,
        &Set::SetBssSeg, nullptr, nullptr, nullptr, nullptr, &Set::SetFarCodeSeg,
        &Set::SetFarDataSeg};
    for (const Setter setter : positions) {
        // Read before the setter is looked at, because a name without a setter must still be
        // passed over.
        std::optional<std::string> name = in.text();
        if (name && setter)
            (set.*setter)(std::move(*name));
    }
    if (auto override_field = in.u32())
        set.SetNamesOverride(as_flag_word(*override_field));
}

// Each of the two limits is followed by a text with no place in the new format. Leaving out a skip
// would make the next number start inside that text.
void read_compiler_general(OldFileReader& in, C& set)
{
    read_flags<C>(in, set, kCompilerGeneralFlags);
    // Limits and lengths are 32-bit fields in the file and go through low_16_bits before they are
    // stored.
    if (auto limit = in.u32())
        set.SetMaxErrors(low_16_bits(*limit));
    in.skip_texts(1);
    if (auto limit = in.u32())
        set.SetMaxWarnings(low_16_bits(*limit));
    in.skip_texts(1);
    // Choices such as the chip and the models go through a conversion function, since the stored
    // number is not handed to the setter as it is.
    if (auto chip = in.u32())
        set.SetChip(chip_choice(*chip));
    if (auto defines = in.text())
        set.SetDefines(std::move(*defines));
    if (auto override_field = in.u32())
        set.SetGeneralOverride(as_flag_word(*override_field));
}

void read_compiler_models(OldFileReader& in, C& set)
{
    read_flags<C>(in, set, kCompilerModelFlags);
    if (auto model = in.u32())
        set.SetCodeModel(code_model_choice(*model));
    if (auto model = in.u32())
        set.SetDataModel(data_model_choice(*model));
    if (auto override_field = in.u32())
        set.SetModelOverride(as_flag_word(*override_field));
}

// Heap and stack length have the same shape as the limits of the general group: a number, then a
// text to skip.
void read_compiler_code_generation(OldFileReader& in, C& set)
{
    read_flags<C>(in, set, kCompilerCodeGenFlags);
    if (auto length = in.u32())
        set.SetHeapLength(low_16_bits(*length));
    in.skip_texts(1);
    if (auto length = in.u32())
        set.SetStackLength(low_16_bits(*length));
    in.skip_texts(1);
    // One byte, unlike the 32-bit numbers around it. Reading it as a word would swallow three
    // bytes of the override field.
    if (auto count = in.u8())
        set.SetRegisters(registers_choice(*count));
    if (auto override_field = in.u32())
        set.SetCodeGenOverride(as_flag_word(*override_field));
}

void read_compiler_optimization(OldFileReader& in, C& set)
{
    read_flags<C>(in, set, kCompilerOptFlags);
    if (auto override_field = in.u32())
        set.SetOptOverride(as_flag_word(*override_field));
}

// The order differs from the compiler's: both models come before the chip, and all three are in
// the general group.
void read_assembler_general(OldFileReader& in, A& set)
{
    read_flags<A>(in, set, kAssemblerGeneralFlags);
    if (auto model = in.u32())
        set.SetCodeModel(code_model_choice(*model));
    if (auto model = in.u32())
        set.SetDataModel(data_model_choice(*model));
    if (auto chip = in.u32())
        set.SetChip(chip_choice(*chip));
    if (auto defines = in.text())
        set.SetDefines(std::move(*defines));
    if (auto override_field = in.u32())
        set.SetGeneralOverride(as_flag_word(*override_field));
}

void read_assembler_advanced(OldFileReader& in, A& set)
{
    read_flags<A>(in, set, kAssemblerAdvancedFlags);
    if (auto count = in.u8())
        set.SetRegisters(registers_choice(*count));
    if (auto override_field = in.u32())
        set.SetAdvancedOverride(as_flag_word(*override_field));
}

void read_assembler_listing(OldFileReader& in, A& set)
{
    read_flags<A>(in, set, kAssemblerListingFlags);
    if (auto title = in.text())
        set.SetListTitle(std::move(*title));
    // The width is a single byte and needs no reduction, while the page length after it is a
    // 32-bit field.
    if (auto width = in.u8())
        set.SetPageWidth(*width);
    if (auto length = in.u32())
        set.SetPageLength(low_16_bits(*length));
    // Two texts in a row lie between the page length and the override field.
    in.skip_texts(2);
    if (auto override_field = in.u32())
        set.SetListingOverride(as_flag_word(*override_field));
}

}  // namespace

// The calls follow the order of the groups in the file. Nothing here looks for a mark between
// groups, so each reader must stop exactly where the next begins.
void read_compiler_groups(OldFileReader& in, CCompilerSettings& set)
{
    read_compiler_general(in, set);
    read_compiler_models(in, set);
    read_compiler_code_generation(in, set);
    read_compiler_optimization(in, set);
    read_object_group(in, set);
    read_names_group(in, set);
}

// Five groups against the compiler's six; the last two use the same templates as the compiler's.
void read_assembler_groups(OldFileReader& in, CAssemblerSettings& set)
{
    read_assembler_general(in, set);
    read_assembler_advanced(in, set);
    read_assembler_listing(in, set);
    read_object_group(in, set);
    read_names_group(in, set);
}

// Both words are read just to move past them, so that whatever follows the group is read from its
// right place.
void skip_unused_group(OldFileReader& in)
{
    in.u32();   // flags
    in.u32();   // override
}
