/*
 * Starts the whole game in the headless driver and pins down how it is assembled: the order in
 * which systems are registered, the order in which they run, the number of actions and the
 * component classes. System names come from the log, as shortName reads what Log::d writes for a
 * system, and the expected lists are cut from plain text by words. A system that is added, removed
 * or moved therefore has to change in these lists too.
 */
#include <gmock/gmock.h>

#include "app/Assembly.h"
#include "app/Velmora.h"
#include "backends/headless/playtest/Driver.h"
#include "platform/core/Strings.h"
#include "simulation/components/Asset.h"
#include "simulation/components/ChecklistEvent.h"
#include "simulation/components/Completion.h"
#include "simulation/components/Expires.h"
#include "simulation/components/FormationFilter.h"
#include "simulation/components/KVZ.h"
#include "simulation/components/Layer.h"
#include "simulation/components/Message.h"
#include "simulation/components/Modifiers.h"
#include "simulation/components/Note.h"
#include "simulation/components/Player.h"
#include "simulation/components/Student.h"
#include "simulation/components/Transform.h"
#include "simulation/components/Tutorial.h"
#include "simulation/components/University.h"
#include "simulation/components/Velocity.h"
#include "simulation/script/LevelScript.h"
#include "util/Log.h"

namespace velmora {
namespace {

using testing::ElementsAreArray;

// The result holds views, not copies, so the text should outlive it; the callers pass string
// literals.
std::vector<std::string_view> words(std::string_view text) {
    return platform::split(text, " \n");
}

/// The system's class without its namespace and without "System".
std::string shortName(const ruxa::EntitySystem& system) {
    std::string name;
    // The sink catches the entry in name, and the previous sink is put back before returning, so
    // later logging goes where it went before.
    const Log::Sink previous = Log::setSink([&](const Log::Entry& entry) { name = entry.front(); });
    Log::d(system);
    Log::setSink(previous);
    // An entry of velmora::MoodGuiSystem gives MoodGui. Without a colon rfind returns npos, npos +
    // 1 wraps round to 0 and the whole name is kept.
    return platform::replaceAll(name.substr(name.rfind(':') + 1), "System", "");
}

class WholeGame : public testing::Test, public headless::Driver {
protected:
    void SetUp() override {
        run();
        // A fatal failure in SetUp keeps the test body from running on a game that did not start.
        ASSERT_EQ(failure(), std::nullopt);
    }
};

TEST_F(WholeGame, RegistersItsThirtyEightSystemsInOrder) {
    std::vector<std::string> names;
    for (const auto& system : app().simulation().world.getSystemManager().getsystems())
        names.push_back(shortName(*system));
    EXPECT_THAT(names, ElementsAreArray(words(R"(
        AssetManagement Render Movement Calendar Mood Energy ActivityCompletion Activity InscriptionLauncher Category
        CategoryCompletion Expiration Clock CompletionGui MoodGui CategoryGui ActivityGui RenderClock GameAction Gui
        GameLevel Wish Noting Validation DecorGui CalendarGui GameLevelGui MessageGui SearchGui ResultGui
        WishGui DetailsGui NewWishGui KVZConfirmGui NoteGui Tutorial Checklist Dashboard)")));
}

TEST_F(WholeGame, UpdatesThenRendersThenRunsTheActions) {
    std::vector<std::string> names;
    for (const auto& system : app().assembly().processingOrder()) {
        names.push_back(shortName(*system));
        // A clock holds systems of its own, which are put right behind it to make one flat list.
        if (const auto* clock = dynamic_cast<const ClockSystem*>(system.get())) {
            for (const ruxa::EntitySystem* clocked : clock->systems()) names.push_back(shortName(*clocked));
        }
    }
    // Render is registered second but runs next to last, and only GameAction comes after it.
    EXPECT_THAT(names, ElementsAreArray(words(R"(
        GameLevel AssetManagement Movement Wish Noting Validation
        Clock Calendar Mood Energy ActivityCompletion Activity InscriptionLauncher Category CategoryCompletion Expiration
        RenderClock CompletionGui MoodGui CategoryGui ActivityGui
        DecorGui CalendarGui GameLevelGui Gui MessageGui DetailsGui NewWishGui KVZConfirmGui SearchGui ResultGui NoteGui
        WishGui Tutorial Checklist Dashboard Render
        GameAction)")));
}

TEST_F(WholeGame, BindsItsFortyFourActions) {
    EXPECT_EQ(app().simulation().gameActions->actionCount(), 44U);
}

TEST_F(WholeGame, ItsThirtyOneComponentClassesFillTheRegistry) {
    const ruxa::Aspect all =
        ruxa::aspect<Activity, Asset, Calendar, CalendarEvent, Category, ChecklistEvent, Completion, Energy,
                     EnergyModifier, Expires, FormationFilter, Game, GameAction, GameLevel, KVZ, KVZConfirm, Layer,
                     Message, Mood, MoodModifier, NewWish, Note, Player, Result, Student, Transform, Tutorial,
                     University, UniversityDetails, Velocity, Wish>();
    // Each of the 31 classes has one bit of the mask, and bits 0 to 30 together are 0x7FFFFFFF.
    // The equality holds only if these classes fill the lowest bits without a gap.
    EXPECT_EQ(all.typeFlags, 0x7FFFFFFF);
}

}  // namespace
}  // namespace velmora
