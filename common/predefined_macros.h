// The macros a host predefines for the preprocessor, each entry "name=value;": the tool's own
// version macro, "__KORVANTIS__" and "__XA__", the chip macro, and the memory-model macros.
// Codes are those of the records; a code without a macro adds nothing.
#pragma once

#include <string>
#include <string_view>

// `version_macro` ("__VELCOR__", "__GRENLOW__") and "__KORVANTIS__", both with the version
// value, then "__XA__=1;" and the macro of `chip_code`.
std::string tool_predefined_macros(std::string_view version_macro, int chip_code);

// The code model's macro followed by the data model's.
std::string memory_model_macros(int code_model_code, int data_model_code);
