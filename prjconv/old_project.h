// Reading a project file of the previous format into the run's new project: the check of the
// signature and the checksum over the whole file, then the head, the file records and the
// project settings.
#pragma once

#include <cstdint>
#include <span>

#include "convert_run.h"

// kConverted when bytes 1 to 3 are "212" and the checksum byte at offset 4 is one less than
// the byte sum from offset 5 to the end (a file of four bytes counts as checksum 0xFF);
// kFileFormatError otherwise.
int check_old_project(std::span<const std::uint8_t> file);

// Reads the head, the records and the project settings into the run's project. kConverted, or
// kErrorWhileReading when the head or a record is cut or a record's text is not "!", a number,
// white space and a path.
int read_old_project(ConvertRun& run, std::span<const std::uint8_t> file);
