// The Object and Names categories, alike on the assembler and the compiler page but for their
// ids, which the sets' field tables give.
#pragma once

#include "field_category_page.h"

// "Generate object file" enables the three boxes of what the object holds; the object file
// name is edited in a file's settings only.
CategoryLayout object_category(int default_button);
// The module name, edited in a file's settings only, and the ten segment names.
CategoryLayout names_category(int default_button);
