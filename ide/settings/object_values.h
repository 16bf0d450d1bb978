// The values of an Object category, the same on the assembler and the compiler page: whether an
// object file is made, what it holds, its name and the category's override flag.
#pragma once

#include <string>

#include "option_field.h"

struct ObjectValues {
    int local_override = 0;
    int generate_object = 0;
    int debug_info = 0;
    int line_debug_info = 0;
    int auto_dependency = 0;
    std::string object_file;
};

template <class Set>
ObjectValues load_object(const Set& set)
{
    return {set.GetObjectOverride(), set.GetGenerateObject(), set.GetDebugInfo(),
            set.GetLineDebugInfo(), set.GetAutoDependency(), set.GetObjectFile()};
}

template <class Set>
void store_object(const ObjectValues& values, Set& set)
{
    set.SetAutoDependency(values.auto_dependency);
    set.SetDebugInfo(values.debug_info);
    set.SetLineDebugInfo(values.line_debug_info);
    set.SetGenerateObject(values.generate_object);
    set.SetObjectOverride(values.local_override);
    set.SetObjectFile(values.object_file);
}

// Everything ticked, the override cleared and the stored object file name back.
template <class Set>
void default_object(ObjectValues& values, const Set& set)
{
    values = {0, 1, 1, 1, 1, set.GetObjectFile()};
}
