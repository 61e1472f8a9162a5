#pragma once

#include <string_view>

namespace velmora {

/// The comparisons of the deadline tests. What is measured stands on the left.
struct Operators {
    static constexpr std::string_view INEQUALS = "INEQUALS";
    static constexpr std::string_view EQUALS = "EQUALS";
    static constexpr std::string_view BIGGERTHAN = "BIGGERTHAN";
    static constexpr std::string_view LESSTHAN = "LESSTHAN";
    static constexpr std::string_view BIGGEREQUALSTHAN = "BIGGEREQUALSTHAN";
    static constexpr std::string_view LESSEQUALSTHAN = "LESSEQUALSTHAN";

    // Reserved: a test that names one never holds.
    static constexpr std::string_view AND = "AND";
    static constexpr std::string_view OR = "OR";
    static constexpr std::string_view NOT = "NOT";
};

}  // namespace velmora
