// Which option set a category of a file's build comes from: the file's own set when the
// file has set that category's override flag, the project's set otherwise. Each category is
// chosen on its own, so one file may take its optimization from itself and its models from
// the project.
#pragma once

#include "option_field.h"

template <typename Settings>
const Settings& chosen_set(BOOL (Settings::*override_flag)() const, const Settings& file,
                           const Settings& project)
{
    return (file.*override_flag)() ? file : project;
}
