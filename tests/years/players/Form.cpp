/*
 * Works the admission form through the Seat alone, by looking for named objects on screen and
 * pressing, tapping or dragging them. Making a wish runs from the search tab through the results
 * to the validated list; answering starts with openProposal, which opens the line that the answer
 * buttons then act on. The class remembers nothing between calls, and a row that cannot be found
 * ends in an exception.
 */
#include "years/players/Form.h"

#include <stdexcept>

#include "simulation/components/Wish.h"
#include "years/players/Seat.h"

namespace velmora::years {

namespace {

using headless::TreeObject;

constexpr int MAX_DRAGS = 30;
constexpr int RESULT_ROWS = 5;
constexpr double DRAG_LENGTH = 40;

platform::Point middleOf(const platform::Rect& area) {
    return {area.x + area.width / 2, area.y + area.height / 2};
}

std::string_view buttonOf(Answer answer) {
    // Indexed by the value of Answer, so both must keep the same order: YES is 0 and gives
    // btn_accept, RENOUNCE is 3 and gives btn_panic.
    constexpr std::string_view BUTTONS[] = {"btn_accept", "btn_acceptBut", "btn_refuse", "btn_panic"};
    return BUTTONS[static_cast<int>(answer)];
}

}  // namespace

void Form::wishFor(const Place& place) {
    search(place.formationType);
    selectResult(place);
    seat_.press("resultsViewComponent/btn_select");
    seat_.press("selectButton");
    // Looks from the bottom for the lowest line in use, which is the wish just added. With m_wish0
    // to m_wish2 on screen it stops at 2.
    int line = Wish::MAX_WISHES - 1;
    while (line > 0 && !seat_.sees("m_wish" + std::to_string(line))) --line;
    seat_.press("btn_wishSelect" + std::to_string(line));
    seat_.press("btn_validate");
}

void Form::search(const std::string& formationType) {
    seat_.press("btn_onglet_recherche");
    seat_.press("combobox");
    const platform::Rect window = seat_.boundsOf("_iphoneFormationsCB/myMask");
    for (int drags = 0; drags < MAX_DRAGS; ++drags) {
        for (const TreeObject& row : seat_.look("/itemText")) {
            if (row.text->content != formationType || row.path.find("myContent") == std::string::npos) continue;
            const platform::Point target = middleOf(row.bounds);
            if (window.contains(target)) {
                seat_.tap(target);
                return seat_.press("btn_search");
            }
            // A row above the window pulls the list down, one below pulls it up. The break then
            // forces a fresh look, since the bounds just read are out of date.
            seat_.drag(middleOf(window), (target.y < window.y ? 2 : -2) * DRAG_LENGTH);
            break;
        }
    }
    throw std::runtime_error("the search never offers " + formationType);
}

void Form::selectResult(const Place& place) {
    for (int drags = 0; drags < MAX_DRAGS; ++drags) {
        for (int slot = 1; slot <= RESULT_ROWS; ++slot) {
            const std::string row = "res" + std::to_string(slot);
            // The search has already fixed the type, but a school can appear under several
            // domains, so both fields must match.
            if (seat_.read(row + "/txt_university") == place.school &&
                seat_.read(row + "/txt_sector") == place.domain) {
                return seat_.tap(middleOf(seat_.boundsOf(row)));
            }
        }
        // Drags go one way only, so rows above the starting position are not reached.
        seat_.drag(middleOf(seat_.boundsOf("touchArea")), -DRAG_LENGTH);
    }
    throw std::runtime_error("the results never show " + place.school);
}

std::optional<int> Form::openProposal() {
    for (int line = 0; line < Wish::MAX_WISHES; ++line) {
        for (const TreeObject& wish : seat_.look("/m_wish" + std::to_string(line))) {
            if (!wish.glowing) continue;
            seat_.press("btn_wishSelect" + std::to_string(line));
            return line;
        }
    }
    return std::nullopt;
}

bool Form::offers(Answer answer) {
    const auto buttons = seat_.look(buttonOf(answer));
    return !buttons.empty() && buttons.back().press;
}

void Form::answer(Answer answer) {
    seat_.press(buttonOf(answer));
    // Renouncing needs a second press to confirm it.
    if (answer == Answer::RENOUNCE) seat_.press("acceptButton");
}

void Form::close() {
    seat_.press("closeButton");
}

}  // namespace velmora::years
