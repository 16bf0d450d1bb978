// Building the preprocessor's macro list.
#include "define_string.h"

#include "predefined_macros.h"

std::string define_string(std::string_view predefined, int code_model_code,
                          int data_model_code, std::string_view user_definitions)
{
    std::string defines(predefined);
    defines += memory_model_macros(code_model_code, data_model_code);
    defines += user_definitions;
    // Just one pair goes, and only at the very end: "A=1;\r\nB=2;\r\n" becomes "A=1;\r\nB=2;", its
    // inner line break kept.
    if (defines.ends_with("\r\n"))
        defines.resize(defines.size() - 2);
    return defines;
}
