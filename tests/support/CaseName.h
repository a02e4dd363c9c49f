#pragma once
// The name of a row of a parameterised test, made from the row's own `name` field: GoogleTest
// accepts only letters, digits and "_" there, so every other character becomes "_".
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    }
};

}  // namespace testsupport
