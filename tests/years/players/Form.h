#pragma once

#include <optional>
#include <vector>

#include "years/Content.h"

namespace velmora::years {

class Seat;

enum class Answer { YES, YES_BUT, NO_BUT, RENOUNCE };

/// The gestures of the admission form, which must be on screen.
class Form {
public:
    explicit Form(Seat& seat) : seat_(seat) {}

    /// Searches for the place, adds it at the end of the list and validates it.
    void wishFor(const Place& place);
    /// The line of a wish that glows, waiting for an answer, from 0 at the top; that line is opened.
    std::optional<int> openProposal();
    bool offers(Answer answer);
    void answer(Answer answer);
    void close();

private:
    void search(const std::string& formationType);
    void selectResult(const Place& place);

    Seat& seat_;
};

}  // namespace velmora::years
