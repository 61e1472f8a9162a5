/*
 * Builds the render systems and connects them to the simulation, to the services and to one
 * another, without registering or running any. The order of construction follows what each one is
 * handed: the checklist comes before the dashboard, the categories before the activities, and the
 * four HUD systems before the render clock. Links that a constructor does not take are added
 * afterwards as callbacks, which hold plain references. Systems must therefore stay alive as long
 * as those callbacks can be called.
 */
#include "app/Presentation.h"

#include "app/Services.h"
#include "app/Simulation.h"
#include "constants/GameActions.h"
#include "platform/Runtime.h"
#include "presentation/levels/LevelScreens.h"
#include "presentation/screens/LinkButtons.h"
#include "presentation/screens/MenuScreens.h"
#include "presentation/screens/PhaseScreens.h"
#include "presentation/screens/Toggle.h"
#include "views/viewComponents/ViewClasses.h"

namespace velmora {

using std::make_shared;
using std::make_unique;

namespace {

// Builds the GuiSystem and moves its set-ups into it, so that it owns them. The simulation must
// already hold its levels, validation and wishes, which are dereferenced here.
std::shared_ptr<GuiSystem> makeScreenFlow(Services& services, const Simulation& simulation,
                                          const ruxa::Entity& guiEntity) {
    const platform::EventType press = services.device.eventToListen();
    const Tweening tweening(services.runtime.tweener());
    platform::WindowPort& window = services.runtime.ports().window;
    // Goes through the action queue because the message system does not exist yet: the constructor
    // makes `messages` after the screens.
    const ShowMessage showMessage = [&actions = services.actions](const std::string& text) {
        actions.request(GameActions::CREATE_MESSAGE, text);
    };

    auto flow = make_shared<GuiSystem>(guiEntity, services.runtime.stage(), services.actions,
                                       ScreenSounds(services.sounds, services.assets), press);
    flow->addSetUp(
        make_unique<MenuScreens>(Invitation(services.social, services.assets, services.texts, showMessage), press));
    flow->addSetUp(make_unique<Toggle>(Toggle::sound(services.sounds), tweening, press));
    flow->addSetUp(make_unique<Toggle>(Toggle::fullScreen(window), tweening, press));
    flow->addSetUp(make_unique<LinkButtons>(window, services.texts, press));
    flow->addSetUp(make_unique<LevelScreens>(*simulation.levels, services.assets, services.statistics));
    flow->addSetUp(
        make_unique<PhaseScreens>(*simulation.levels, *simulation.validation, *simulation.wishes, services.texts));
    return flow;
}

}  // namespace

// The admission systems are built in the initializer list, before this body runs, so the shared
// pointers of this struct are still null at that moment and cannot be handed to them.
Presentation::Presentation(Services& services, Simulation& simulation, ruxa::Entity& guiEntity)
    : admission(services, simulation, guiEntity) {
    platform::Runtime& runtime = services.runtime;
    const Layers& layers = services.layers;
    ActionQueue& actions = services.actions;
    SoundManager& sounds = services.sounds;
    const platform::EventType press = services.device.eventToListen();
    const Tweening tweening(runtime.tweener());
    registerViewClasses(runtime.symbols(), tweening, press);

    render = make_shared<RenderSystem>();
    screens = makeScreenFlow(services, simulation, guiEntity);
    levelScreens = make_shared<GameLevelGuiSystem>(guiEntity, *simulation.levels, *simulation.wishes,
                                                   simulation.factory, services.texts, press);

    messages = make_shared<MessageGuiSystem>(guiEntity, actions);
    grades = make_shared<NoteGuiSystem>(guiEntity, *simulation.levels);
    tutorial = make_shared<TutorialSystem>(actions, sounds, tweening, runtime.ports().text, press);
    // The callback stays with the game and refers to both systems without owning them. A reset to
    // the main menu puts the tutorial back to its start and drops the messages still queued, so
    // that neither carries over into the next game.
    services.game->onResetToMainMenu([&steps = *tutorial, &popUps = *messages] {
        steps.init();
        popUps.deleteQueuedMessages();
    });
    // Added after the fact, since the screens are made before the messages.
    screens->alsoAwait([&popUps = *messages] { return popUps.awaitsPush(); });

    checklist = make_shared<ChecklistSystem>(guiEntity, runtime.symbols(), sounds, runtime.scheduler());
    dashboard = make_shared<DashboardSystem>(*layers.guiLayer, runtime.symbols(), *checklist, *simulation.levels,
                                             actions, sounds, press);
    decor =
        make_shared<DecorGuiSystem>(DecorScenes(*simulation.activities, sounds, runtime.tweener(), runtime.random()),
                                    SpeechBubble(runtime.tweener(), sounds), *simulation.calendar);
    // Lets the decor write into the dashboard's log without knowing the dashboard; the reference
    // is to the system itself, not to the shared pointer.
    decor->setFactLog(
        [&log = *dashboard](std::string_view month, std::string_view text) { log.addImportantFact(month, text); });

    calendar = make_shared<CalendarGuiSystem>(guiEntity);
    completion = make_shared<CompletionGuiSystem>();
    mood = make_shared<MoodGuiSystem>(*simulation.categories);
    categories = make_shared<CategoryGuiSystem>(layers.hudLayer, tweening, press);
    activities = make_shared<ActivityGuiSystem>(layers.hudLayer2, *simulation.activities, *simulation.categories,
                                                *categories, actions, runtime.tweener(), press);
    // These are raw pointers, so the clock does not keep the systems alive; the members of this
    // struct do. A HUD system left out of this list is not handed to the render clock.
    const std::vector<ruxa::EntitySystem*> hud = {completion.get(), mood.get(), categories.get(), activities.get()};
    // The decor is passed so that it is reset along with validation and wishes, which clockResets
    // adds itself.
    renderClock = make_shared<RenderClockSystem>(*services.game, hud, simulation.clockResets(decor.get()));
}

}  // namespace velmora
