// One conversion of a project file of the previous format into the current format, in place.
#pragma once

#include <string>

// The converter's result (results.h). Reads the whole file, checks it, builds the new project
// and writes it over the file; any failure leaves the file as it was.
int convert_project_file(const std::string& path);
