// Test support: a whole C unit compiled by velcor, linked behind the run-time start-up with the
// run-time library and run on the simulator in each model the case names; what the unit writes
// to its output SFR is the case's answer.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct ProgramCase {
    const char* name;
    const char* models;   // model letters (data then code), separated by blanks
    const char* source;   // follows the declaration of the output SFR "out"
    const char* printed;  // the bytes written to "out", none of them zero
};

void PrintTo(const ProgramCase& c, std::ostream* out);

// The case's name as its test's name.
std::string case_name(const testing::TestParamInfo<ProgramCase>& info);

// Builds and runs the case in each of its models; each run prints the case's bytes and ends in
// the start-up's jump to itself.
void check_program_case(const ProgramCase& c);
