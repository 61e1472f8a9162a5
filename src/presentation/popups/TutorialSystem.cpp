/*
 * Each pass picks the first waiting step that has a frame in the overlay, and shows it while the
 * tutorial is enabled and INGAME is on the stack. onShow_ remembers the step whose frame is up, so
 * the overlay is prepared once per step and not on each pass. A press on one of its buttons
 * deletes the step. The following pass then shows the next one or, with none left, hides the
 * overlay, stops the theme and requests the end of the pause.
 */
#include "presentation/popups/TutorialSystem.h"

#include <algorithm>
#include <array>
#include <utility>

#include "constants/GameActions.h"
#include "constants/Sounds.h"
#include "content/SoundManager.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/ports/TextPort.h"
#include "presentation/Lookups.h"
#include "simulation/actions/ActionQueue.h"
#include "simulation/components/Tutorial.h"
#include "util/Log.h"
#include "views/Fill.h"

namespace velmora {

namespace {

constexpr platform::Point OVERLAY_POSITION = {325, 216};
constexpr std::string_view REPORT_STEP = "tuto_bulletin";
constexpr std::string_view LAST_STEP = "tuto_end";
// A press on one of these steps also stops the theme music. Their labels are in lower case, as
// labelOf returns them.
constexpr std::array<std::string_view, 5> CLOSING_STEPS = {"tuto_tb_obj", "tuto_energy_menu", REPORT_STEP,
                                                           "tuto_validation_voeux", LAST_STEP};

bool closesASequence(std::string_view label) {
    return std::find(CLOSING_STEPS.begin(), CLOSING_STEPS.end(), label) != CLOSING_STEPS.end();
}

/// Writes the text, and stretches the bubble to hold it.
void fillBubble(const platform::Clip& overlay, const std::string& text) {
    constexpr double MARGINS = 66;
    constexpr double LINE_HEIGHT = 24;

    const auto message = overlay.find<platform::TextField>("bulle_tuto/message");
    // An empty text leaves the bubble as its frame draws it.
    if (!message || text.empty()) return;
    // The text is set before the lines are counted, since the height follows from them: three
    // lines give 66 + 24 * 3 = 138.
    message->setText(text);
    if (const auto background = overlay.find("bulle_tuto/fond"))
        background->setHeight(MARGINS + LINE_HEIGHT * message->numLines());
}

}  // namespace

TutorialSystem::TutorialSystem(ActionQueue& actions, SoundManager& sounds, Tweening tweening, platform::TextPort& text,
                               platform::EventType press)
    : EntitySystem(ruxa::aspect<Tutorial>()),
      actions_(actions),
      sounds_(sounds),
      tweening_(tweening),
      text_(text),
      press_(press) {}

void TutorialSystem::process() {
    const auto overlay = viewOf<platform::Clip>(world().getEntityByName(Names::TUTORIAL));
    if (!overlay) return;
    const Game& game = gameOf(world());
    // Turning the tutorial off does not delete the waiting steps. Those still active are shown
    // once init() turns it on again.
    ruxa::Entity* step = tutorialEnable_ && game.containsState(Game::INGAME) ? waitingStep(*overlay) : nullptr;
    overlay->setPosition(OVERLAY_POSITION.x, OVERLAY_POSITION.y);
    overlay->setVisible(step != nullptr);
    showSceneTitle(step == nullptr);

    if (!step) {
        sounds_.stopSound(Sounds::SOUND_TUTO_THEME, true);
        // A pause without a step has no button to end it, so it is popped here. The pending test
        // keeps later passes from requesting a second pop before the first is done.
        const bool pausedForNothing = game.isTopState(Game::TUTORIAL_VIEW) && !actions_.isStateChangePending();
        if (pausedForNothing) actions_.request(GameActions::POP_GAME_STATE);
        return;
    }
    // The pause is pushed only directly over INGAME. With another state on top, the step is still
    // shown, but no push is requested.
    if (game.isTopState(Game::INGAME)) actions_.requestPushOnce(Game::TUTORIAL_VIEW);
    if (onShow_.get() != step) show(*step, *overlay);
    sounds_.playSound(Sounds::SOUND_TUTO_THEME);
}

std::string TutorialSystem::labelOf(const ruxa::Entity& step) const {
    // Frame lookups and the comparisons with the step constants all go through this lower-case
    // form.
    return text_.toLower(step.getComponent<Tutorial>()->label);
}

ruxa::Entity* TutorialSystem::waitingStep(const platform::Clip& overlay) {
    for (ruxa::Entity* step : actives()) {
        // The step on show is accepted without a new lookup. One without a frame is deleted, or it
        // would be logged again on every pass.
        if (step == onShow_.get() || overlay.frameOf(labelOf(*step))) return step;
        Log::w(this, "the tutorial has no frame", labelOf(*step));
        step->deleteMe();
    }
    return nullptr;
}

void TutorialSystem::show(ruxa::Entity& step, platform::Clip& overlay) {
    onShow_ = step.handle();
    const std::string label = labelOf(step);
    if (label == REPORT_STEP) sounds_.stopSound(Game::NOTES);
    // Steps share their bubble. Going by the first frame, which has its own, gives this one a bubble as drawn.
    overlay.gotoAndStop(1);
    overlay.gotoAndStop(label);
    fillBubble(overlay, step.getComponent<Tutorial>()->text);

    // A button that the step's frame lacks is skipped, so the frame decides which answers a step
    // offers.
    const auto answerWith = [&](std::string_view path, const platform::Listener& listener) {
        const auto button = overlay.find(path);
        if (!button) return;
        button->setHandCursor(true);
        button->addEventListener(press_, listener);
    };
    answerWith("boutons/tutorialEnable", onEnable_);
    answerWith("boutons/tutorialDisable", onDisable_);
    answerWith("bulle_tuto/bouton_next", onNext_);
    // LAST_STEP is also among the closing steps, so it must be tested first to get its own
    // caption.
    fill::label(overlay, "bulle_tuto/bouton_next/caption",
                label == LAST_STEP       ? "last"
                : closesASequence(label) ? "close"
                                         : "next");

    if (const auto pointedAt = overlay.find("hightlight_me")) {
        tweening_.extinguish(*pointedAt);
        tweening_.tweenTo(*pointedAt);
    }
}

// The arrows that point at the top bar cross the band in which the scene writes its title.
void TutorialSystem::showSceneTitle(bool shown) {
    if (shown) {
        // The title may have gone with its scene, in which case lock() gives null and only the
        // pointer is reset.
        if (const auto title = hiddenTitle_.lock()) title->setVisible(true);
        hiddenTitle_.reset();
        return;
    }
    const auto decor = viewOf<platform::Clip>(world().getEntityByName(Names::DECOR));
    const auto title = decor ? decor->find("mot") : nullptr;
    // A title already hidden needs no work. If the scene has brought a new one, the old title is
    // made visible again before hiddenTitle_ moves on, since only one can be remembered.
    if (!title || title == hiddenTitle_.lock()) return;
    showSceneTitle(true);
    title->setVisible(false);
    hiddenTitle_ = title;
}

void TutorialSystem::next(platform::Event& press) {
    // Listeners that come after this one do not receive the press, so it answers the tutorial and
    // nothing else.
    press.stopImmediatePropagation();
    // onShow_ is emptied at once, so a second press before the next pass finds no step and does
    // nothing.
    ruxa::Entity* step = std::exchange(onShow_, {}).get();
    if (!step) return;
    if (closesASequence(labelOf(*step))) sounds_.stopSound(Sounds::SOUND_TUTO_THEME, true);
    sounds_.playSound(Sounds::SOUND_CLICK);
    step->deleteMe();
}

void TutorialSystem::choose(bool enable, platform::Event& press) {
    // The setting changes only while a step is on show, and must be written before next() empties
    // onShow_.
    if (onShow_) tutorialEnable_ = enable;
    next(press);
}

}  // namespace velmora
