/*
 * Level data is written into display objects that the caller hands over, and nothing is kept
 * between calls. A menu tile is open only if its level exists and is unlocked. For the end window,
 * level.finished selects the layout, and the wish system is asked for stars and the confirmed wish
 * only when it is true.
 */
#include "presentation/levels/LevelDisplays.h"

#include <cstdint>
#include <string>

#include "content/models/proxy/UniversityProxy.h"
#include "platform/display/Clip.h"
#include "simulation/components/GameLevel.h"
#include "simulation/systems/WishSystem.h"
#include "views/Fill.h"
#include "views/viewComponents/admission/FormationTexts.h"

namespace velmora {

namespace {

constexpr double DIMMED = 0.12;
// These are frame numbers of the window clip.
constexpr int VICTORY_LAYOUT = 1;
constexpr int DEFEAT_LAYOUT = 2;
constexpr std::uint32_t MAX_STARS = 3;

void displayStars(const platform::Sprite& window, const std::string& prefix, std::uint32_t count) {
    for (std::uint32_t star = 1; star <= MAX_STARS; ++star) {
        const std::string name = prefix + std::to_string(star);
        fill::visible(window, name, true);
        // A count of 2 leaves stars 1 and 2 at full alpha and dims star 3. A count above MAX_STARS
        // lights all three.
        fill::alpha(window, name, star > count ? DIMMED : 1);
    }
}

}  // namespace

void displayTile(platform::Sprite& tile, const GameLevel* level) {
    const bool open = level && level->unlocked;
    tile.setAlpha(open ? 1 : DIMMED);
    tile.child("hitZone").setPointerEnabled(open);
    if (!level) return;
    fill::text(tile, "nameLabel", level->name);
    fill::text(tile, "bacLabel", level->bacLabel);
    fill::text(tile, "regionLabel", level->regionLabel);
    fill::label(tile, "perso", level->name);
}

void displayEndLevel(platform::Clip& window, const GameLevel& level, const WishSystem& wishes) {
    const int layout = level.finished ? VICTORY_LAYOUT : DEFEAT_LAYOUT;
    // The frame is set before the fills below, which address children of that layout, and is left
    // alone when it is already right.
    if (window.currentFrame() != layout) window.gotoAndStop(layout);
    fill::text(window, "label", level.generalFeedback);
    fill::label(window, "perso", level.name);
    displayStars(window, "domainStar", level.finished ? wishes.getDomainStarsCount() : 0);
    displayStars(window, "formationStar", level.finished ? wishes.getFormationTypeStarsCount() : 0);
    if (!level.finished) return;

    fill::text(window, "formationTypeFeedback", level.formationTypeFeedback);
    fill::text(window, "domainFeedback", level.domainFeedback);
    const auto wish = wishes.confirmedWish();
    // The notice shows exactly when no wish is confirmed. The formation and region fields are then
    // left as they are.
    fill::visible(window, "noSchool", !wish);
    if (!wish) return;
    showFormation(window, *wish, WINDOW_FIELDS);
    fill::text(window, "regionLabel", wish->university->getUniversity().region);
}

}  // namespace velmora
