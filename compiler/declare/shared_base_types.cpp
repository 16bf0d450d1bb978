// The table of shared basic base types.
#include "declare/declarations.h"

namespace {

// Fills a fixed table of basic base types once, so that equal types can share one record. Each
// qualifier set owns a run of kPerQualifiers slots, and find computes a slot with the inverse of
// the constructor's arithmetic, so the two must change together.
constexpr int kFirstUnsized = base_code::kBit;

}  // namespace

SharedBaseTypes::SharedBaseTypes()
{
    for (int q = 0; q < kQualifierSets; ++q) {
        for (int i = 0; i < kPerQualifiers; ++i) {
            int slot = q * kPerQualifiers + i;
            BasicTypeRec& d = details_[slot];
            if (i < kSized)
                d = {i / 6 + 1, i / 2 % 3 + 1, i % 2 + 1};
            else if (i == kPlainChar)
                d = {base_code::kChar, size_modifier::kPlain, signedness::kNone};
            else
                d = {kFirstUnsized + (i - kSized), size_modifier::kPlain, signedness::kSigned};
            // The record points into details_, which must stay in place as long as the record is
            // used. For q = 3 it gets isConst 1 and isVolatile 2.
            bases_[slot] = {q & 1, q & 2, base_kind::kBasic, 0, &d};
        }
    }
}

BaseTypeRec* SharedBaseTypes::find(int qualifiers, int base, int modifier, int sign)
{
    if (qualifiers < 0 || qualifiers >= kQualifierSets || base < 1 || base > base_code::kWord)
        return nullptr;
    int offset = 0;
    if (base == base_code::kChar && sign == signedness::kNone) {
        offset = kPlainChar;
    } else if (base >= kFirstUnsized) {
        offset = kSized + base - kFirstUnsized;
    } else {
        if (modifier < 1 || modifier > 3 || sign < 1 || sign > 2)
            return nullptr;
        // Base 2, modifier 2, sign 2 gives 6 + 2 + 1 = 9, which the constructor decodes back to
        // the same three.
        offset = (base - 1) * 6 + (modifier - 1) * 2 + (sign - 1);
    }
    return &bases_[qualifiers * kPerQualifiers + offset];
}

bool SharedBaseTypes::holds(const BaseTypeRec* record) const
{
    return record >= bases_.data() && record < bases_.data() + bases_.size();
}
