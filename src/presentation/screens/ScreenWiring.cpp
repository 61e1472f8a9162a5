/*
 * Turns button presses and window events into requests to the action queue, driven by two constant
 * tables. wire() takes the rows of the screen on show and appends a wire for each target it finds,
 * while removeListeners() drops all the wires and makes their buttons inert. As wire() clears
 * nothing, removeListeners() has to run between two screens, or the old wires stay beside the new
 * ones. The queue must outlive the wires, whose listeners hold a reference to it.
 */
#include "presentation/screens/ScreenWiring.h"

#include "constants/GameActions.h"
#include "presentation/popups/MessageGuiSystem.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Game.h"
#include "views/viewComponents/Gui.h"
#include "views/viewComponents/PopUps.h"
#include "views/viewComponents/ViewComponentEvent.h"
#include "views/viewComponents/admission/KVZForm.h"
#include "views/viewComponents/admission/KVZWindows.h"

namespace velmora {

namespace {

using Request = ScreenWiring::Request;

constexpr Request POP = {GameActions::POP_GAME_STATE};
constexpr Request push(std::string_view state) {
    return {GameActions::PUSH_GAME_STATE, state};
}
constexpr Request change(std::string_view state) {
    return {GameActions::CHANGE_GAME_STATE, state};
}
constexpr Request reset(std::string_view state) {
    return {GameActions::RESET_GAME_STATE, state};
}

/// Stands, in the table, for the close button of the screen's first IWindow.
constexpr std::string_view WINDOW_CLOSE = "(close)";

constexpr struct {
    std::string_view screen;
    std::string_view button;
    Request request;
} BUTTONS[] = {
    {Game::MAIN_MENU, "jouer", push(Game::LEVEL_MENU)},
    {Game::MAIN_MENU, "credits", push(Game::CREDITS)},
    {Game::MAIN_MENU, "sites", push(Game::SITES)},
    {Game::MAIN_MENU, "footer", push(Game::DISCLAIMER)},
    {Game::DISCLAIMER, "window/closeButton", POP},
    {Game::CREDITS, "window/closeButton", POP},
    {Game::SITES, "window/closeButton", POP},

    {Game::LEVEL_MENU, "arrow", reset(Game::MAIN_MENU)},
    {Game::LEVEL_DESC, "arrow", change(Game::LEVEL_MENU)},
    {Game::LEVEL_DESC, "window/nextButton", change(Game::LEVEL_DETAIL)},
    {Game::LEVEL_DETAIL, "arrow", change(Game::LEVEL_MENU)},
    {Game::LEVEL_DETAIL, "window/nextButton", change(Game::LEVEL_CONFIG)},
    {Game::LEVEL_CONFIG, "arrow", change(Game::LEVEL_MENU)},
    {Game::LEVEL_CONFIG, "window/nextButton", push(Game::LOADING)},
    {Game::LEVEL_OBJECTIVES, "window/closeButton", POP},
    {Game::LEVEL_OBJECTIVES, "options", POP},

    {Game::INGAME, "options", push(Game::OPTIONS)},
    {Game::INGAME, "dashboard_button", push(Game::DASHBOARD)},
    {Game::OPTIONS, "resume", POP},
    {Game::OPTIONS, "options", POP},
    {Game::OPTIONS, "goToMenu", reset(Game::MAIN_MENU)},
    {Game::OPTIONS, "sites", push(Game::SITES)},
    {Game::NOTES, "options", push(Game::OPTIONS)},
    {Game::NOTES, WINDOW_CLOSE, POP},
    {Game::RESULTS, "options", push(Game::OPTIONS)},
    {Game::RESULTS, WINDOW_CLOSE, POP},
    {Game::VALIDATION, "options", push(Game::OPTIONS)},
    {Game::VALIDATION, WINDOW_CLOSE, change(Game::KVZ)},
    {Game::MESSAGE, "options", push(Game::OPTIONS)},
    {Game::SEMESTER_MESSAGE, "options", push(Game::OPTIONS)},
    {Game::VICTORY, "window/nextButton", reset(Game::MAIN_MENU)},
    {Game::DEFEAT, "window/nextButton", reset(Game::MAIN_MENU)},
};

// Gives the lookups of different window classes one signature, so that their addresses fit the
// function pointer of the table below. View must derive from IWindow for the returned pointer to
// convert.
template <class View>
std::shared_ptr<IWindow> windowOf(const Gui& gui) {
    return gui.getViewComponent<View>();
}

/// The screens that are popped by an event of their window.
constexpr struct {
    std::string_view screen;
    // Called only when the row's screen is on show; a null result skips the row.
    std::shared_ptr<IWindow> (*window)(const Gui&);
    platform::EventType event;
} WINDOWS[] = {
    {Game::MESSAGE, windowOf<IMessageDisplayer>, MessageGuiSystem::ALL_MESSAGES_CLOSED},
    {Game::SEMESTER_MESSAGE, windowOf<IMessageDisplayer>, MessageGuiSystem::ALL_MESSAGES_CLOSED},
    {Game::KVZ_MESSAGE, windowOf<IMessageDisplayer>, MessageGuiSystem::ALL_MESSAGES_CLOSED},
    {Game::KVZ, windowOf<KVZForm>, ViewComponentEvent::CLOSE},
    {Game::KVZ_ORDERING, windowOf<KVZOrderingWindow>, ViewComponentEvent::CLOSE},
    {Game::KVZ_NEW_WISH, windowOf<KVZNewWishWindow>, ViewComponentEvent::CLOSE},
    {Game::KVZ_CONFIRM, windowOf<KVZConfirmWindow>, ViewComponentEvent::CLOSE},
    {Game::KVZ_DETAIL, windowOf<KVZDetailWindow>, ViewComponentEvent::CLOSE},
};

// Resolves the button column of the table. The result is null when the child or the window is not
// there, which addListener() accepts.
std::shared_ptr<platform::DisplayObject> findButton(const Gui& gui, std::string_view path) {
    if (path != WINDOW_CLOSE) return gui.find(path);
    const auto window = gui.getViewComponent<IWindow>();
    return window ? window->close().shared() : nullptr;
}

// Switches the cursor together with the pointer input, so that a button does not keep its hand
// cursor once it has stopped taking presses.
void setPressable(platform::DisplayObject& button, bool pressable) {
    button.setHandCursor(pressable);
    button.setPointerEnabled(pressable);
}

}  // namespace

void ScreenWiring::wire(const Gui& gui, const Game& game) {
    for (const auto& row : BUTTONS) {
        if (!gui.shows(row.screen)) continue;
        // The player may have opened the form just as the notice that leads to it came up.
        const bool liesBelow =
            row.request.actionId == GameActions::CHANGE_GAME_STATE && game.containsState(row.request.state);
        // With KVZ already on the stack under VALIDATION, closing the notice requests a pop, which
        // uncovers that form, where a change would put a second KVZ on the stack. The test covers
        // each row that changes state: the arrow of LEVEL_DESC also pops if LEVEL_MENU is on the
        // stack.
        addListener(findButton(gui, row.button), liesBelow ? POP : row.request);
    }
    for (const auto& row : WINDOWS) {
        // Three rows look for the same IMessageDisplayer, so it is the screen's name, not the
        // class of the window, that selects the row.
        const auto window = gui.shows(row.screen) ? row.window(gui) : nullptr;
        if (!window) continue;
        // The empty button makes removeListeners() drop this wire without touching any pointer
        // state.
        wires_.push_back({{}, requester(POP)});
        window->addEventListener(row.event, wires_.back().listener);
    }
}

// A null button is ignored, so callers can pass on the result of a lookup unchecked. A second call
// for the same button adds another wire and does not replace the first.
void ScreenWiring::addListener(const std::shared_ptr<platform::DisplayObject>& button, Request request) {
    if (!button) return;
    wires_.push_back({button, requester(request)});
    button->addEventListener(press_, wires_.back().listener);
    setPressable(*button, true);
}

void ScreenWiring::removeListeners() {
    for (const Wire& wire : wires_) {
        // The wires do not keep buttons alive, so a button may have gone with its frame by now; it
        // is then skipped.
        if (const auto button = wire.button.lock()) setPressable(*button, false);
    }
    // Comes after the loop, which still needs the buttons. Clearing lets go of the Listener
    // objects kept here; nothing else in this class unregisters them.
    wires_.clear();
}

// The listener copies the request, but the string views inside still point at the caller's
// characters. A request given to addListener() must therefore name text that outlives the wire, as
// the constants of the table do.
platform::Listener ScreenWiring::requester(Request request) const {
    return platform::Listener([&actions = actions_, request] {
        // An empty state selects the form without a state; in the table that is POP, which leaves
        // the field at its default.
        if (request.state.empty()) {
            actions.request(request.actionId);
        } else {
            actions.request(request.actionId, request.state);
        }
    });
}

}  // namespace velmora
