// The predefined macros of the hosts.
#include "predefined_macros.h"

#include <cstdio>

#include "targets.h"

namespace {

// Each text ends in its own semicolon, so the callers can join the pieces without a separator, and
// an empty one leaves no gap.
const char* chip_macro(int chip)
{
    switch (chip) {
    case CHIP_XAG3: return "__XAG3__=1;";
    case CHIP_XAS3: return "__XAS3__=1;";
    case CHIP_XAH4: return "__XAH4__=1;";
    default: return "";
    }
}

const char* code_model_macro(int code_model)
{
    switch (code_model) {
    case CODE_SMALL: return "__CODESMALL__=1;";
    case CODE_LARGE: return "__CODELARGE__=1;";
    case CODE_HUGE: return "__CODEHUGE__=1;";
    default: return "";
    }
}

const char* data_model_macro(int data_model)
{
    switch (data_model) {
    case DATA_TINY: return "__DATATINY__=1;";
    case DATA_SMALL: return "__DATASMALL__=1;";
    case DATA_MEDIUM: return "__DATAMEDIUM__=1;";
    case DATA_LARGE: return "__DATALARGE__=1;";
    case DATA_HUGE: return "__DATAHUGE__=1;";
    default: return "";
    }
}

// The version value written with "%x", so that it reads 301.
std::string version_text()
{
    // Eight hex digits and the terminator are the most a 32-bit value needs.
    char text[16];
    std::snprintf(text, sizeof text, "%x", kToolVersionValue);
    return text;
}

}  // namespace

std::string tool_predefined_macros(std::string_view version_macro, int chip_code)
{
    const std::string version = version_text();
    std::string macros(version_macro);
    // For "__VELCOR__" and CHIP_XAG3 the finished text is
    // "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;".
    macros += "=" + version + ";__KORVANTIS__=" + version + ";__XA__=1;";
    return macros + chip_macro(chip_code);
}

std::string memory_model_macros(int code_model_code, int data_model_code)
{
    // One side must be a std::string, since two character pointers cannot be added. CODE_SMALL
    // with DATA_TINY gives "__CODESMALL__=1;__DATATINY__=1;".
    return std::string(code_model_macro(code_model_code)) + data_model_macro(data_model_code);
}
