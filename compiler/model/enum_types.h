// The integer type an enumeration is. An enumeration whose constants all fit a signed char is
// one byte, a signed char; one with a constant outside -128..127 is an int, so that its
// objects hold every value of the type. "Enums as int" makes every enumeration an int.
#pragma once

#include "model/records.h"

struct CompileRun;

// Whether `value` fits the signed char of a one-byte enumeration.
bool fits_byte_enumeration(long value);
// Whether an enumeration whose constants are `constants` needs an int to hold them.
bool constants_need_int(const EnumConst* constants);
// Whether the enumeration `info` is an int (two bytes), else a signed char; an enumeration
// not yet given its constants is a signed char, unless "enums as int" is set.
bool enumeration_is_int(const CompileRun& run, const EnumInfo* info);
// The size of the enumeration `info`: 2 for an int, 1 for a signed char.
long enumeration_size(const CompileRun& run, const EnumInfo* info);
