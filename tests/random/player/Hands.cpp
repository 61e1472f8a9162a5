/*
 * Turns throws of the dice into gestures of a pointer and a window. Each gesture is made of
 * presses, moves and releases sent to the game, with frames run in between, and the callback is
 * called after every one of those frames. Presses go through one place, which can turn them down,
 * writes them into a short history and counts them. That history, with the state on top at each
 * move, is what remains to explain a failure.
 */
#include "random/player/Hands.h"

#include <utility>

#include "app/Velmora.h"
#include "constants/GameActions.h"
#include "random/player/Aim.h"
#include "random/player/Dice.h"

namespace velmora::test {
namespace {

using platform::Point;
using platform::Stage;

constexpr std::size_t MOVES_KEPT = 60;
/// The stage and a margin: a window of another shape has bars, and a drag goes where it likes.
constexpr platform::Rect WINDOW{-20, -20, Stage::WIDTH + 40, Stage::HEIGHT + 40};
// An offset from the last point and not a place: up to 30 to either side and 70 up or down.
constexpr platform::Rect DRAG_STEP{-30, -70, 60, 140};
constexpr double STALL_MS = 1000;

}  // namespace

Hands::Hands(headless::Driver& game, Dice& dice, std::function<void()> afterFrame)
    : game_(game), dice_(dice), afterFrame_(std::move(afterFrame)) {}

// The weights add up to 92, so a plain tap on a control makes up a little over half of the
// gestures.
void Hands::play() {
    static constexpr struct {
        void (Hands::*make)();
        double weight;
    } GESTURES[] = {{&Hands::tapControl, 50},   {&Hands::tapAnywhere, 8}, {&Hands::tapTwice, 8},
                    {&Hands::tapSeveral, 10},   {&Hands::drag, 8},        {&Hands::hold, 3},
                    {&Hands::useTwoFingers, 2}, {&Hands::loseFocus, 2},   {&Hands::stall, 1}};
    (this->*dice_.weighted(GESTURES)->make)();
    wait();
}

std::string Hands::lastMoves() const {
    std::string lines;
    for (const std::string& move : moves_) lines += move + "\n";
    return lines;
}

void Hands::tapControl() {
    tap(controlPoint());
}

void Hands::tapAnywhere() {
    tap(anyPoint());
}

// The point is chosen once, so the second tap lands in the same place even if the screen has
// changed in the 0 to 2 frames between.
void Hands::tapTwice() {
    const Point point = controlPoint();
    tap(point);
    run(dice_.below(3));
    tap(point);
}

// Two or three taps with no frame between them, so the game meets them all at once.
void Hands::tapSeveral() {
    for (int left = 2 + dice_.below(2); left > 0; --left) tapControl();
}

// One to four steps, each with at most one frame after it, so several moves can fall into the same
// frame. The release comes where the last step ended.
void Hands::drag() {
    Point point = controlPoint();
    down(point);
    note("drag");
    for (int left = 1 + dice_.below(4); left > 0; --left) {
        point = point + dice_.pointIn(DRAG_STEP);
        game_.move(point);
        run(dice_.below(2));
    }
    game_.up(point);
}

// Frames pass with the finger down, and the focus may be lost and regained before it is lifted.
void Hands::hold() {
    const Point point = controlPoint();
    down(point);
    wait();
    if (dice_.chance(0.3)) loseFocus();
    note("release");
    game_.up(point);
}

void Hands::useTwoFingers() {
    // Both points are chosen before either finger goes down, so the first press cannot influence
    // the second aim.
    const Point points[] = {controlPoint(), controlPoint()};
    for (const int finger : {0, 1}) down(points[finger], finger);
    // Gives the order 0, 1 or 1, 0, so either finger may be the first to leave.
    const int first = dice_.below(2);
    for (const int finger : {first, 1 - first}) {
        game_.runtime().pointer().up(points[finger], finger);
        run(dice_.below(2));
    }
}

void Hands::loseFocus() {
    note("deactivate");
    game_.runtime().setActive(false);
    run(dice_.below(3));
    // A tap may come while the game is inactive, to show that it copes with one.
    if (dice_.chance(0.3)) tapControl();
    note("activate");
    game_.runtime().setActive(true);
}

void Hands::stall() {
    run(1, STALL_MS);
}

void Hands::wait() {
    // A choice made by the gesture is still waiting here, because no frame has handled it yet. It
    // then gets 3 to 10 of the longest frames in six cases out of ten; otherwise 0 to 3 frames
    // follow.
    const auto& requests = game_.app().services().actions.pending();
    const bool hasChosen = !requests.empty() && requests.back().actionId == GameActions::CHANGE_ACTIVITY;
    if (hasChosen && dice_.chance(0.6)) {
        // An activity needs a few days to itself to get anywhere.
        run(3 + dice_.below(8), Velmora::MAX_DELTA_MS);
    } else {
        run(dice_.below(4), dice_.chance(0.15) ? dice_.between(0, Velmora::MAX_DELTA_MS) : headless::Host::FRAME_MS);
    }
}

Point Hands::anyPoint() {
    return dice_.pointIn(WINDOW);
}

Point Hands::controlPoint() {
    const auto point = aimAtControl(game_.stage(), dice_);
    return point ? *point : anyPoint();
}

// A press that may not be made is dropped before it is noted or counted, though the caller still
// sends its release. The note comes before the press, so it shows the state in which the press was
// made.
void Hands::down(Point point, int finger) {
    const std::string path = pathAt(game_.stage(), point);
    if (!mayQuit_ && path.find("/goToMenu/") != std::string::npos) return;
    note("press " + path);
    ++presses_;
    game_.runtime().pointer().down(point, finger);
}

void Hands::tap(Point point) {
    down(point);
    game_.up(point);
}

// Frames run one at a time so that the callback sees each of them.
void Hands::run(int frames, double frameMs) {
    if (frames > 0) note("run " + std::to_string(frames) + " x " + std::to_string(static_cast<int>(frameMs)) + " ms");
    for (int frame = 0; frame < frames; ++frame) {
        game_.run(1, frameMs);
        afterFrame_();
    }
}

void Hands::note(std::string_view move) {
    if (moves_.size() == MOVES_KEPT) moves_.pop_front();
    moves_.push_back(game_.topState() + ": " + std::string(move));
}

}  // namespace velmora::test
