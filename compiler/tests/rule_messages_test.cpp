// Units compiled whole: the messages of cast destinations, static initial values and the
// memory spaces that string constants and const objects are given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_fixture.h"

namespace {

}  // namespace
