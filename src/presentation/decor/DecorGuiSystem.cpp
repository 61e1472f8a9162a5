/*
 * Runs the decor each frame and treats speech bubbles as a queue of entities, in which only the
 * front one is shown and has its expiry enabled. added() stops the clock of a bubble that has to
 * wait and drops one that repeats a text already queued; removed() starts the clock of the next.
 * Accepted bubbles also pass through log(), which hands the important ones to the fact log.
 */
#include "presentation/decor/DecorGuiSystem.h"

#include <algorithm>

#include "constants/BullePriority.h"
#include "constants/Months.h"
#include "platform/display/Clip.h"
#include "presentation/Lookups.h"
#include "simulation/components/Expires.h"
#include "simulation/components/Message.h"
#include "simulation/components/Player.h"
#include "simulation/components/Transform.h"
#include "simulation/systems/CalendarSystem.h"

namespace velmora {

DecorGuiSystem::DecorGuiSystem(DecorScenes scenes, SpeechBubble bubble, const CalendarSystem& calendar)
    : EntitySystem(ruxa::aspect<Message, Expires>()),
      scenes_(std::move(scenes)),
      bubble_(std::move(bubble)),
      calendar_(calendar) {}

void DecorGuiSystem::initialize() {
    scenes_.reset();
    // Lets a new level log the same text in the same month again.
    lastLogged_.reset();
}

void DecorGuiSystem::process() {
    const ruxa::Entity* entity = world().getEntityByName(Names::DECOR);
    const auto decor = viewOf<platform::Clip>(entity);
    if (!decor) return;

    const Game& game = gameOf(world());
    // The decor stays visible under a window opened over the game, but its scenes run only while
    // INGAME is on top.
    entity->getComponent<Transform>()->setVisible(game.containsState(Game::INGAME));
    if (game.isTopState(Game::INGAME)) {
        const Player* player = world().findComponent<Player>(Names::PLAYER);
        scenes_.play(*decor, player ? player->activityToApplyId : Activity::INACTIVE_ID);
    } else {
        scenes_.pause();
    }
    // Last, because a new scene comes with a blank bubble.
    bubble_.show(*decor, messageOnShow());
}

void DecorGuiSystem::added(ruxa::Entity& bubble) {
    const Message& message = *bubble.getComponent<Message>();
    // The new bubble is already the last member here, so leaving it out gives those ahead of it.
    const auto waiting = actives().first(actives().size() - 1);
    if (!waiting.empty()) bubble.getComponent<Expires>()->enabled = false;

    const auto saysTheSame = [&message](const ruxa::Entity* other) {
        return other->getComponent<Message>()->text == message.text;
    };
    if (std::any_of(waiting.begin(), waiting.end(), saysTheSame)) {
        bubble.deleteMe();
    } else {
        log(message);
    }
}

void DecorGuiSystem::removed(ruxa::Entity& /*bubble*/) {
    // Enabling is harmless when a bubble further back was removed, since the front one was enabled
    // already.
    if (!actives().empty()) actives().front()->getComponent<Expires>()->enabled = true;
}

std::shared_ptr<const Message> DecorGuiSystem::messageOnShow() const {
    // An expired bubble is hidden at once, even while it is still a member.
    if (actives().empty() || actives().front()->getComponent<Expires>()->isExpired()) return nullptr;
    return actives().front()->getSharedComponent<Message>();
}

void DecorGuiSystem::log(const Message& message) {
    constexpr std::uint32_t MONTHS_PER_YEAR = 12;

    const auto said = std::make_pair(calendar_.getNbMonths(), message.text);
    // The exchange records each accepted message, important or not, so only an immediate repeat
    // within one month is held back. The same text in the next month, or after another message, is
    // logged again.
    if (std::exchange(lastLogged_, said) == said || message.priority != BullePriority::IMPORTANT) return;
    // The month count runs on over the years: 14 gives the name at index 2.
    if (addImportantFact_) addImportantFact_(Months::name(said.first % MONTHS_PER_YEAR), message.text);
}

}  // namespace velmora
