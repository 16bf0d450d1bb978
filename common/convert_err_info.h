// The message record of the outside Embedded C++ translator: `GetErrInfo` fills an array of
// these after `Convert` has run. The translator writes it as a fixed block of bytes, so the
// layout is pinned field by field: 1,296 bytes, the strings zero-terminated in their room.
#pragma once

#include <cstddef>
#include <cstdint>

struct ConvertErrInfo {
    int32_t type;        // 1 warning, 2 error
    char file[260];      // source file of the message
    int32_t line;
    int32_t number;
    char text[1024];
};
static_assert(offsetof(ConvertErrInfo, file) == 4);
static_assert(offsetof(ConvertErrInfo, line) == 264);
static_assert(offsetof(ConvertErrInfo, number) == 268);
static_assert(offsetof(ConvertErrInfo, text) == 272);
static_assert(sizeof(ConvertErrInfo) == 1296);
