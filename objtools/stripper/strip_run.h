// Everything one stripping run knows. Built inside the entry, so no run sees another's state;
// its files close, and an unfinished temporary goes, when it is destroyed.
#pragma once

#include "conversion_run.h"

struct StripRun : ConversionRun {
    explicit StripRun(const ConvFileSetStruct& params) : ConversionRun(params, "STRIP") {}

    bool absolute_module = false;  // decided by the module header's kind
};
