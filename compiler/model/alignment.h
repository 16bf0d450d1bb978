// Word alignment of storage offsets, and the running offsets of the data areas.
#pragma once

#include "model/records.h"

struct CompileRun;

// A data area or a frame holds less than this: an object whose end offset reaches it does not
// fit.
inline constexpr long kAreaLimit = 65537;

// Rounds the running `offset` and the object's `size` up to even where the object needs a
// word boundary: pointers, arrays, structures and unions always, basic types wider than a
// byte always, bytes and bits only as parameters (level 1), enumerations when they are
// ints or parameters. A bit's size -1 counts as 2 and is stored as 2 when rounded.
void align_storage_offset(CompileRun& run, long& offset, long& size, int level,
                          const BaseTypeRec* base, const DerivNode* derivation);
// With flag 1, advances the running offset of the DDATA, DATA, XDATA or BDATA area by `size`,
// first to an even offset when the size is even.
void space_offset_add(CompileRun& run, int memory_space, long size, int flag);
