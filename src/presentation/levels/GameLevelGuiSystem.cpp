/*
 * Each pass, and again when the GUI clip has built a new frame, the screen of the current game
 * state is filled with texts, portraits and buttons, provided the GUI already shows that state. A
 * press on a menu tile stores its level in selectedLevel_, which the description, detail and
 * configuration screens read until the arrow or the next button clears it. The note and difficulty
 * pressed on the configuration screen stay in their button groups until the next button copies
 * them to the student and the level and launches it. The objectives and end screens need no
 * selection.
 */
#include "presentation/levels/GameLevelGuiSystem.h"

#include <string>

#include "constants/Texts.h"
#include "content/L10n.h"
#include "presentation/Lookups.h"
#include "presentation/StudentProfile.h"
#include "presentation/levels/LevelDisplays.h"
#include "simulation/EntityFactory.h"
#include "simulation/components/Student.h"
#include "simulation/systems/GameLevelSystem.h"
#include "views/Fill.h"

namespace velmora {

using platform::Sprite;

namespace {

// The tiles are named level0 to level7. The constructor makes one listener for each, so
// onTiles_[index] is valid for every index below this count.
constexpr std::size_t TILES_SHOWN = 8;

}  // namespace

GameLevelGuiSystem::GameLevelGuiSystem(const ruxa::Entity& guiEntity, const GameLevelSystem& levels,
                                       const WishSystem& wishes, EntityFactory& factory, const L10n& texts,
                                       platform::EventType press)
    : EntitySystem(ruxa::aspect<GameLevel>()),
      gui_(guiEntity),
      levels_(levels),
      wishes_(wishes),
      factory_(factory),
      texts_(texts),
      press_(press),
      notes_("note", 6, 17, press),
      difficulties_("difficulty", 1, 3, press) {
    for (std::size_t index = 0; index < TILES_SHOWN; ++index) {
        // The level is looked up by index when the press comes: tile level2 selects actives()[2].
        // The index relies on displayLevels attaching the listener only where a level has that
        // place. The shared component keeps the chosen level alive for the later screens.
        onTiles_.emplace_back([this, index] { selectedLevel_ = actives()[index]->getSharedComponent<GameLevel>(); });
    }
}

void GameLevelGuiSystem::processEntities(std::span<ruxa::Entity* const> /*levels*/) {
    gui_->addEventListener(platform::Event::FRAME_CONSTRUCTED, onScreenBuilt_);
    // The selection is tested first, so that no claim is made while no level is chosen. The
    // student made here is the one that the detail and configuration screens look up.
    if (selectedLevel_ && description_.claim(gameOf(world()), Game::LEVEL_DESC)) {
        factory_.createStudent(*world().getEntityByName(Names::PLAYER), selectedLevel_->name);
    }
    displayScreen();
}

void GameLevelGuiSystem::displayScreen() {
    const std::string& state = gameOf(world()).getState();
    // The state can change before the GUI has moved to its frame. Filling then would write into
    // the children of another screen.
    if (!gui_->shows(state)) return;
    if (state == Game::LEVEL_MENU) displayLevels();

    const auto window = gui_->find<platform::Clip>("window");
    // The menu is handled above this test because its tiles hang directly from the GUI. The
    // screens below work on a window.
    if (!window) return;
    if (state == Game::LEVEL_OBJECTIVES) displayLevelObjectives();
    if (state == Game::VICTORY || state == Game::DEFEAT) {
        if (const GameLevel* level = levels_.getCurrentGameLevel()) displayEndLevel(*window, *level, wishes_);
    }

    // The three screens below dereference selectedLevel_, unlike those above.
    if (!selectedLevel_) return;
    if (state == Game::LEVEL_DESC) displayLevelDescription();
    if (state == Game::LEVEL_DETAIL) displayLevelDetail();
    if (state == Game::LEVEL_CONFIG) displayLevelConfig();
}

void GameLevelGuiSystem::displayLevels() {
    for (std::size_t index = 0; index < TILES_SHOWN; ++index) {
        const auto tile = gui_->find<Sprite>("level" + std::to_string(index));
        if (!tile) continue;
        // With 5 levels, tiles 5 to 7 get a null level: they are dimmed and receive no listener.
        const GameLevel* level = index < actives().size() ? actives()[index]->getComponent<GameLevel>() : nullptr;
        displayTile(*tile, level);
        // The zone covers the tile, which the same press then reaches: the screen never changes without a level.
        if (level && level->unlocked) tile->child("hitZone").addEventListener(press_, onTiles_[index]);
    }
}

void GameLevelGuiSystem::displayHeading() {
    fill::text(*gui_, "header", selectedLevel_->name);
    fill::text(*gui_, "window/title", texts_.localize(Texts::LEVEL_TITLE, {{Texts::TAG_NAME, selectedLevel_->name}}));
}

void GameLevelGuiSystem::displayLevelDescription() {
    displayHeading();
    fill::text(*gui_, "window/description", selectedLevel_->description);
    fill::visible(*gui_, "window/perso", fill::label(*gui_, "window/perso", selectedLevel_->name));
}

void GameLevelGuiSystem::displayLevelDetail() {
    displayHeading();
    displayLevelObjectives();
}

void GameLevelGuiSystem::displayLevelObjectives() {
    if (student()) displayStudentProfile(gui_->child<Sprite>("window"), *student());
}

void GameLevelGuiSystem::displayLevelConfig() {
    if (!student()) return;
    const auto& window = gui_->child<Sprite>("window");
    fill::text(*gui_, "header", selectedLevel_->name);
    fill::text(window, "nameLabel", selectedLevel_->name);
    fill::label(window, "perso", selectedLevel_->name);

    // Presses here change neither the student nor the level. The two groups hold the choices until
    // nextClick asks for them with chosen().
    notes_.display(window, student()->annualNote,
                   [](const Sprite& button, int note) { fill::text(button, "note", std::to_string(note)); });
    difficulties_.display(window, selectedLevel_->difficulty,
                          [](const Sprite& button, int level) { fill::frame(button, "level", level); });
    if (const auto arrow = gui_->find("arrow")) arrow->addEventListener(press_, onArrow_);
    if (const auto next = window.find("nextButton")) next->addEventListener(press_, onNext_);
}

void GameLevelGuiSystem::nextClick() {
    // Once the selection is dropped, a further press finds nothing to launch.
    if (!selectedLevel_) return;
    // Both choices are written before launch(), and the selection is dropped only after it, since
    // arrowClick also makes the button groups forget what was chosen.
    student()->annualNote = notes_.chosen();
    selectedLevel_->difficulty = difficulties_.chosen();
    selectedLevel_->launch();
    arrowClick();
}

void GameLevelGuiSystem::arrowClick() {
    selectedLevel_.reset();
    notes_.forget();
    difficulties_.forget();
}

// Looked up afresh on each call, so that no pointer to a replaced student is kept. The drawing
// methods test it for null.
Student* GameLevelGuiSystem::student() const {
    return world().findComponent<Student>(Names::PLAYER);
}

}  // namespace velmora
