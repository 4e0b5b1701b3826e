#pragma once

// Names parameterised test cases after the name field of their case: letters and digits kept, everything
// else an underscore.

#include <cctype>
#include <gtest/gtest.h>
#include <string>

namespace veluna::testing {

struct CaseName {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        std::string name;
        for (const char* p = info.param.name; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    }
};

} // namespace veluna::testing
