// Test support: names a parameterized case after its row's `what`, spaces made underscores,
// since a test name takes only letters, digits and underscores.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct RowTestName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const
    {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    }
};
