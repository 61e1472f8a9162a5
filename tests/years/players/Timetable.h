#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "simulation/script/LevelScript.h"

namespace velmora::years {

/// What the level's tables tell of its activities: the category that each one's box stands over, and which of them a
/// box lets the player choose.
class Timetable {
public:
    Timetable() = default;
    explicit Timetable(const LevelScript& year);

    /// Empty for a name that is not an activity's, such as a category's.
    std::string categoryOf(std::string_view activity) const;
    /// Neither obligations nor idling, in the tables' order.
    const std::vector<std::string>& choices() const { return choices_; }
    bool isChoice(std::string_view activity) const;

private:
    std::vector<std::pair<std::string, std::string>> categoryByActivity_;
    std::vector<std::string> choices_;
};

}  // namespace velmora::years
