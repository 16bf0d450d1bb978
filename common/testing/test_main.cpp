// The main of every test program without windows, as GoogleTest's own main does it; built here so
// that the test programs' precompiled headers are made with the flags the programs use.
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
