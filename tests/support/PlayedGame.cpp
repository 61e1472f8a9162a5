/*
 * Plays the game through the headless driver, with a short year put among the level files before
 * the game is built. The steps press what is on screen or wait for a condition, then run some
 * frames so that the result can show. Those that end in settle throw if the game has stopped
 * meanwhile. Lookups by path or label throw instead of returning null, so callers can use the
 * references directly.
 */
#include "support/PlayedGame.h"

#include <stdexcept>
#include <utility>

#include "app/Simulation.h"
#include "platform/display/TextField.h"

namespace velmora::test {

namespace {

/// A message takes the longest: it is requested, made, queued, then shown.
constexpr int SETTLING_FRAMES = 4;
constexpr int SLIDING_FRAMES = 10;
// Bounds waitFor, so that a state which is never reached fails the test instead of hanging it.
constexpr int PATIENCE_FRAMES = 20'000;

constexpr std::string_view YEAR = R"(
<energy min="0" max="300" value="150"/><mood value="0.75"/>
<category id="0" name="MORAL" type="NORMAL" color="0xCC3F33" defaultSceneLabel="dormir">
  <activity name="Dormir" type="LOISIR" blocking="false"><Completion requiredNbDays="1" autoReset="true"/></activity>
  <activity name="Vacances" type="OBLIGATION"><Completion requiredNbDays="1" autoReset="false"/></activity>
</category>
<category id="1" name="TRAVAILLER" type="NORMAL" color="0x2B6FC4" defaultSceneLabel="cours">
  <activity name="Cours" type="NORMAL" blocking="false"><Completion requiredNbDays="10" autoReset="false"/></activity>
  <activity name="Réviser" type="NORMAL" blocking="false">
    <Completion requiredNbDays="10" autoReset="false"/><sceneLabel>reviser</sceneLabel></activity>
  <activity name="Rentrée" type="OBLIGATION">
    <Completion requiredNbDays="1" autoReset="false" average="false"/><sceneLabel>rentree</sceneLabel></activity>
</category>
<category id="2" name="S'INFORMER" type="NORMAL" color="0x0E8079" defaultSceneLabel="salon">
  <activity name="Salon" type="NORMAL" available="false" blocking="false">
    <Completion requiredNbDays="1" autoReset="false"/></activity>
</category>
<category id="3" name="S'INSCRIRE" type="NORMAL" color="0x6B4FBB" defaultSceneLabel="voeux">
  <activity name="Vœux" type="VOEUX" blocking="false"><Completion requiredNbDays="1" autoReset="true"/></activity>
  <activity name="Dossier" type="NORMAL" blocking="false"><Completion requiredNbDays="1" autoReset="false"/></activity>
</category>
<category id="4" name="Énergie" type="ENERGY" color="0xF4C73E"/>)";

// Takes the options by value and returns them with two level files added, one for each persona.
// emplace does not overwrite, so a level the caller already stored under such a path is kept.
headless::HostOptions withYear(headless::HostOptions options, std::string_view calendar) {
    for (const std::string persona : {"Telisse", "Torvin"}) {
        options.files.emplace("xml/levels/" + persona + "_Niveau_Easy.xml", script(calendar, YEAR, PlayedGame::DAY_MS));
    }
    return options;
}

// The condition is checked before each frame: one that already holds runs no frames but those of
// settle, and one still false after 20,000 frames throws with the state on top.
template <class Condition>
void waitFor(PlayedGame& game, const std::string& what, Condition isMet) {
    for (int frame = 0; !isMet(); ++frame) {
        if (frame == PATIENCE_FRAMES) throw std::runtime_error(what + " never comes; on top is " + game.topState());
        game.run();
    }
    game.settle();
}

}  // namespace

// The year has to be in the options before the base class receives them, hence withYear in the
// initializer.
PlayedGame::PlayedGame(std::string_view calendar, headless::HostOptions options)
    : Driver(withYear(std::move(options), calendar)) {
    settle();
}

// Looks at failure() after its frames, so a game that stops during them is reported by this very
// call.
void PlayedGame::settle() {
    run(SETTLING_FRAMES);
    if (const auto cause = failure()) throw std::runtime_error("the game has stopped: " + *cause);
}

void PlayedGame::click(std::string_view pathEnd) {
    if (!press(pathEnd)) throw std::runtime_error("no press reaches " + std::string(pathEnd) + " on " + topState());
    settle();
}

// Runs its ten frames in place of settle, so failure() is not consulted here but by the next step
// that settles.
void PlayedGame::clickBox(std::string_view label) {
    const auto point = headless::pointOn(box(label).child("button"));
    if (!point) throw std::runtime_error("no press reaches the box " + std::string(label));
    tap(*point);
    run(SLIDING_FRAMES);
}

// Ends one nextButton short of the launch; startLevel adds that third press.
void PlayedGame::configureLevel(std::string_view tile) {
    click("jouer");
    click(tile);
    click("nextButton");
    click("nextButton");
}

void PlayedGame::startLevel(std::string_view tile) {
    configureLevel(tile);
    click("nextButton");
    runUntil(Game::INGAME);
}

void PlayedGame::leaveLevel() {
    click("options");
    click("goToMenu");
}

// Waits for the counter to exceed the day: playDay(0) ends once state().day is at least 1. For a
// day already past it only settles.
void PlayedGame::playDay(int day) {
    waitFor(*this, "day " + std::to_string(day), [&] { return state().day > day; });
}

void PlayedGame::runUntil(std::string_view state) {
    waitFor(*this, std::string(state), [&] { return topState() == state; });
}

// Tries the schools, then their sectors, then the formation types of each sector, and creates a
// wish for the first combination that suits accepts. It returns from inside the loops, so they do
// not go on once the wish exists. The reference does not own the wish and is valid only while the
// wish lives.
Wish& PlayedGame::makeWish(const Suits& suits) {
    Simulation& simulation = app().simulation();
    for (const UniversityProxy& school : simulation.content.getUniversityProxies()) {
        for (const vo::Sector& sector : school.getSectors()) {
            for (const vo::FormationType* type : school.getFormationTypesPerSectorId(sector.id)) {
                if (!suits(school.getUniversity(), sector, *type)) continue;
                Wish& wish = *simulation.factory.createWish(school, sector.id, type->id).getComponent<Wish>();
                settle();
                return wish;
            }
        }
    }
    throw std::runtime_error("no formation suits");
}

// The cast gives null both when nothing is found and when the object is not a Clip, so the two
// cases throw the same message.
platform::Clip& PlayedGame::clip(std::string_view pathEnd) {
    const auto found = std::dynamic_pointer_cast<platform::Clip>(find(pathEnd));
    if (!found) throw std::runtime_error("no clip " + std::string(pathEnd) + " shows on " + topState());
    return *found;
}

// Compares the exact text of the label fields, in hudLayer before hudLayer2, so of two boxes with
// one label the first is returned. The children it reaches must be Clips: the reference cast
// throws std::bad_cast for anything else.
platform::Clip& PlayedGame::box(std::string_view label) {
    const Layers& layers = app().services().layers;
    for (const auto& layer : {layers.hudLayer, layers.hudLayer2}) {
        for (const auto& child : layer->children()) {
            auto& candidate = dynamic_cast<platform::Clip&>(*child);
            if (candidate.child<platform::TextField>("label").text() == label) return candidate;
        }
    }
    throw std::runtime_error("there is no box " + std::string(label));
}

}  // namespace velmora::test
