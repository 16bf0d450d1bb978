// Everything one conversion knows. Built inside the entry, so no run sees another's state;
// its files close, and an unfinished output's temporary goes, when it is destroyed.
#pragma once

#include <string>

#include "conversion_run.h"
#include "intel_hex.h"

struct PalloryRun : ConversionRun {
    explicit PalloryRun(const ConvFileSetStruct& params) : ConversionRun(params, "PALLORY") {}

    HexAddressState hex;
    std::string lines;  // the hex lines of one content record
};
