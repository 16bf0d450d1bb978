// A run in pass 2 whose listing is open on a temporary file, for the tests of the listing's
// operations one by one.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "output/listing.h"
#include "run.h"

class ListingFixture : public ::testing::Test {
protected:
    ListingFixture() : run(AsmFileSetStruct{})
    {
        file = std::tmpfile();
        run.listing.stream = file;
        run.options.listing_output = true;
        run.first_pass = false;  // the listing is written in pass 2
    }
    ~ListingFixture() override
    {
        if (file)
            std::fclose(file);
    }

    void page(int32_t length)
    {
        run.options.page_break = true;
        run.options.page_length = length;
    }

    // Everything written so far.
    std::string written() const
    {
        std::fflush(file);
        long size = std::ftell(file);
        std::string text(static_cast<std::size_t>(size), '\0');
        std::rewind(file);
        std::size_t got = std::fread(text.data(), 1, text.size(), file);
        text.resize(got);
        std::fseek(file, 0, SEEK_END);
        return text;
    }

    // The numbers of the messages waiting behind the current line.
    std::vector<int> reported() const
    {
        std::vector<int> numbers;
        for (const OutputMessage& m : run.diagnostics.output)
            numbers.push_back(m.number);
        return numbers;
    }

    AsmRun run;
    std::FILE* file = nullptr;
};
