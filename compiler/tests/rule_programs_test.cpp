// Whole C units compiled by velcor, linked behind the run-time start-up and run on the
// simulator: where objects and string constants are placed and how they are reached, with
// the start-up's copy of initialized data taking part.
#include <gtest/gtest.h>

#include "program_case.h"

namespace {

class PlacedPrograms : public testing::TestWithParam<ProgramCase> {};

TEST_P(PlacedPrograms, PrintWhatCIsMeantToPrint)
{
    check_program_case(GetParam());
}

const ProgramCase kCases[] = {
    // An array of pointers is kept in the space named after its '*', not in the one its
    // pointers point into: the initial values of one kept in CODE were copied to a DATA
    // object that was never reserved, and those of one kept in DATA were placed twice.
    {"ArraysOfPointersKeptWhereTheyAreDeclared", "ss ls",
     "code char *n1[2] = {\"AB\", \"CD\"};\n"
     "char *code n2[2] = {\"EF\", \"GH\"};\n"
     "int main(void) { static code char *lp = \"IJ\"; static char *code lq[1] = {\"KL\"};\n"
     "  out = n1[1][0]; out = n2[0][1]; out = lp[1]; out = lq[0][0]; return 0; }\n",
     "CFJK"},
    // A cast as an assignment's destination stores the converted value into the object's
    // first bytes (the low ones): the rest of the object keeps its bytes.
    {"CastDestinationStoresIntoItsLowBytes", "ss ls",
     "int i; unsigned char *p;\n"
     "int main(void) { unsigned u; i = 0x4142; (char)i = 0x43; out = i >> 8; out = i;\n"
     "  u = 0x4445; (int)u = 0x4647; out = u >> 8; out = u; return 0; }\n",
     "ACFG"},
    // A string constant assigned to a pointer into CODE, or passed for a parameter that points
    // there, is stored in CODE, where the pointer reads it; one element of an array of such
    // pointers is stored into like any other element.
    {"StringsAreStoredWhereTheirPointersPoint", "ss ls",
     "code char *cp; code char *names[2];\n"
     "int length(code char *s) { int n = 0; while (*s++) n++; return n; }\n"
     "char first(xdata char *s) { return *s; }\n"
     "int main(void) { cp = \"AB\"; names[1] = \"CD\"; out = cp[1]; out = names[1][0];\n"
     "  out = '0' + length(\"wxyz\"); out = first(\"EF\"); return 0; }\n",
     "BC4E"},
    // A pointer fetched from an element or a member had no pointed-to type, and following
    // it was refused as an illegal indirection (320).
    {"PointersHeldInElementsAndMembersAreFollowed", "ss ls hl",
     "int v = 3; int w = 4; int *ia[2]; struct h { int *p; } hs;\n"
     "int main(void) { ia[1] = &v; hs.p = &w; out = *ia[1]; out = *hs.p; *ia[1] = 5; out = v;\n"
     "  out = ia[1][0] + 1; return 0; }\n",
     "\x03\x04\x05\x06"},
};

INSTANTIATE_TEST_SUITE_P(Rules, PlacedPrograms, testing::ValuesIn(kCases), case_name);

}  // namespace
