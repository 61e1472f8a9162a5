#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "ruxa/Component.h"

namespace velmora {

/// A grade out of 20 with its comment.
class Note final : public ruxa::Component {
public:
    static constexpr std::string_view SEMESTER = "SEMESTER";
    static constexpr std::string_view BAC = "BAC";
    static constexpr double MAX = 20;

    Note(std::string_view kind, double grade, std::uint32_t rank, std::string_view comment)
        : type(kind), semester(rank), evaluation(comment) {
        setNote(grade);
    }

    double note() const { return note_; }
    void setNote(double grade) { note_ = std::clamp(grade, 0.0, MAX); }

    std::string type;
    std::uint32_t semester;  ///< From 1; the final exam follows the last semester.
    std::string evaluation;

private:
    double note_ = 0;
};

}  // namespace velmora
