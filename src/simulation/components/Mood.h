/*
 * Holds one number that the constructor and the setter pass through the same clamp, so a mood of
 * 1.5 is stored as 1.
 */
#pragma once

#include <algorithm>

#include "ruxa/Component.h"

namespace velmora {

/// The student's mood, always from -1 to 1.
class Mood final : public ruxa::Component {
public:
    static constexpr double MIN = -1;
    static constexpr double MAX = 1;

    explicit Mood(double value = 0) { setMood(value); }

    double mood() const { return mood_; }
    void setMood(double value) { mood_ = std::clamp(value, MIN, MAX); }

private:
    double mood_ = 0;
};

}  // namespace velmora
