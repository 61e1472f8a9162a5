#pragma once

#include <memory>
#include <vector>

#include "presentation/GuiHandle.h"
#include "presentation/levels/ChoiceButtons.h"
#include "ruxa/EntitySystem.h"
#include "simulation/OncePerPush.h"

namespace velmora {

class EntityFactory;
struct GameLevel;
class GameLevelSystem;
class L10n;
class Student;
class WishSystem;

/// Fills the screens that lead into a level and the window that ends it, records the player's choices, and launches
/// the chosen level.
class GameLevelGuiSystem final : public ruxa::EntitySystem {
public:
    GameLevelGuiSystem(const ruxa::Entity& guiEntity, const GameLevelSystem& levels, const WishSystem& wishes,
                       EntityFactory& factory, const L10n& texts, platform::EventType press);

private:
    void processEntities(std::span<ruxa::Entity* const> levels) override;
    void displayScreen();
    void displayLevels();
    void displayLevelDescription();
    void displayLevelDetail();
    void displayLevelConfig();
    void displayLevelObjectives();
    void displayHeading();
    void nextClick();
    void arrowClick();
    Student* student() const;

    GuiHandle gui_;
    const GameLevelSystem& levels_;
    const WishSystem& wishes_;
    EntityFactory& factory_;
    const L10n& texts_;
    platform::EventType press_;
    std::shared_ptr<GameLevel> selectedLevel_;
    ChoiceButtons notes_;
    ChoiceButtons difficulties_;
    OncePerPush description_;
    std::vector<platform::Listener> onTiles_;
    /// The screen changes after this system has run, and must not be painted empty.
    platform::Listener onScreenBuilt_{[this] { displayScreen(); }};
    platform::Listener onNext_{[this] { nextClick(); }};
    platform::Listener onArrow_{[this] { arrowClick(); }};
};

}  // namespace velmora
