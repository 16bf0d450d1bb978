// The shared scanner input: a reader that hands over a line at a time, and push-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lex_input.h"

namespace {

// Hands out one line per call, as the compiler's source reader does.
struct LineReader {
    std::vector<std::string> lines;
    std::size_t next = 0;
    int calls = 0;
    std::size_t operator()(char* out, std::size_t room)
    {
        ++calls;
        if (next == lines.size())
            return 0;
        std::string& line = lines[next++];
        std::size_t count = std::min(room, line.size());
        line.copy(out, count);
        return count;
    }
};

TEST(LexInput, ShortReadsAreNotTheEnd)
{
    LineReader lines{{"ab\n", "c\n"}};
    LexInput input;
    input.set_reader(std::ref(lines));
    input.reset();
    std::string read;
    for (int c = input.input(); c >= 0; c = input.input())
        read += static_cast<char>(c);
    EXPECT_EQ(read, "ab\nc\n");
    EXPECT_EQ(input.input(), -1);
    EXPECT_EQ(lines.calls, 3);
}

TEST(LexInput, PushedBackCharactersComeFirst)
{
    LineReader lines{{"xy"}};
    LexInput input;
    input.set_reader(std::ref(lines));
    input.reset();
    input.unput('b');   // before anything is read
    input.unput('a');
    EXPECT_EQ(input.input(), 'a');
    EXPECT_EQ(input.input(), 'b');
    EXPECT_EQ(input.input(), 'x');
    input.unput('q');   // after a read, in front of the rest
    EXPECT_EQ(input.input(), 'q');
    EXPECT_EQ(input.input(), 'y');
    EXPECT_EQ(input.input(), -1);
}

}  // namespace
