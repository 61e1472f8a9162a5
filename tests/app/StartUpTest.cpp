/*
 * Checks start-up from the preloader to the main menu, and what a missing or malformed asset does
 * to it. A plain host serves where the stage matters before the first frame, and a driver with
 * replaced files plays the faulty cases. A required file at fault leaves only the error screen,
 * while a missing sound leaves the game running.
 */
#include <gmock/gmock.h>

#include "app/Simulation.h"
#include "app/Velmora.h"
#include "backends/headless/playtest/Driver.h"
#include "constants/Names.h"
#include "simulation/components/University.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> namesOnStage(headless::Host& host) {
    std::vector<std::string> names;
    for (const auto& child : host.stage().children()) names.push_back(child->name());
    return names;
}

TEST(StartUp, ShowsThePreloaderUntilTheGameIsThere) {
    headless::Host host;
    const Velmora app(host.runtime());
    // No frame has run yet, so this is what the constructor alone puts on the stage.
    EXPECT_EQ(namesOnStage(host).front(), "Velmora_LoadingClass");
    EXPECT_FALSE(app.isStarted());

    host.run(10);
    ASSERT_TRUE(app.isStarted());
    EXPECT_THAT(namesOnStage(host), ElementsAre("gameLayer", "hudLayer2", "hudLayer", "guiLayer", "tutoLayer"));
    EXPECT_THAT(app.game().getStateStack(), ElementsAre("MAIN_MENU"));

    const ruxa::World& world = app.simulation().world;
    // Pins the order of creation: the tutorial has id 0, the GUI 1, the game 2 and the player 3.
    // The loop leaves id at 4, which has to be a school.
    int id = 0;
    for (const std::string_view name : {Names::TUTORIAL, Names::GUI, Names::GAME, Names::PLAYER}) {
        EXPECT_EQ(world.getEntityByName(name)->id(), id++);
    }
    EXPECT_NE(world.getEntity(id)->getComponent<University>(), nullptr);
}

TEST(StartUp, ARequiredFileAtFaultIsNamedOnScreenAndOnStandardError) {
    const struct {
        std::string file;
        // Without a value the file is missing; otherwise this text takes the place of what it
        // holds.
        std::optional<std::string> content;
    } cases[] = {
        {"xml/assets.xml", std::nullopt},
        {"xml/assets.xml", "<assets/>"},
        {"xml/texts.xml", "<data><locale>"},
        {"xml/levels.xml", std::nullopt},
        {"xml/universities.xml", "<universities><university/></universities>"},
        {"gfx/gui.svg", "<svg/>"},
        {"gfx/tutorial.svg", "<svg><symbol id='tutorial'><blink/></symbol></svg>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + " " + c.content.value_or("is missing"));
        // Capturing starts before the driver is built, so that output from its construction is
        // caught as well.
        testing::internal::CaptureStderr();
        headless::Driver game({.files = {{c.file, c.content}}});
        game.run(10);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(c.file));
        EXPECT_TRUE(game.app().hasFailed());
        EXPECT_THAT(namesOnStage(game), ElementsAre("StartupError"));
        EXPECT_THAT(game.text("message"), testing::EndsWith("assets/" + c.file));
    }
}

TEST(StartUp, AMissingSoundIsOnlySilence) {
    headless::Driver game({.files = {{"sound/clic_Menu_02c.mp3", std::nullopt}}});
    game.run(10);
    EXPECT_EQ(game.failure(), std::nullopt);
    // Asking for the missing sound must not throw, and nothing counts as playing afterwards.
    game.app().services().sounds.playSound("sound_clic");
    EXPECT_FALSE(game.app().services().sounds.isSoundPlaying("sound_clic"));
}

}  // namespace
}  // namespace velmora
