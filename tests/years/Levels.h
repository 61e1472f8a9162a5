#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace velmora::years {

/// As the configuration screen numbers them.
enum Difficulty { EASY = 1, MEDIUM, HARD };

inline const std::vector<std::string> PERSONAS = {"Telisse", "Torvin", "Sivane",  "Durmo",
                                                  "Navelle", "Ricamo", "Liraine", "Kolan"};

/// A test that is run for several levels. Each is a process of its own under ctest, so they play side by side.
class LevelTest : public testing::TestWithParam<std::tuple<std::string, Difficulty>> {
public:
    static std::string persona() { return std::get<0>(GetParam()); }
    static Difficulty difficulty() { return std::get<1>(GetParam()); }

    static std::string nameOf(const testing::TestParamInfo<ParamType>& level) {
        constexpr std::array NAMES = {"", "_Easy", "_Medium", "_Hard"};
        return std::get<0>(level.param) + NAMES[std::get<1>(level.param)];
    }
};

template <class... Difficulties>
auto everyPersonaAt(Difficulties... difficulties) {
    return testing::Combine(testing::ValuesIn(PERSONAS), testing::Values(difficulties...));
}

}  // namespace velmora::years
