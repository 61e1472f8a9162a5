/*
 * Builds a box for each category and keeps it under the category's id, with at most one category
 * open in `currentOpened_`. A press goes to `toggle`, which opens or closes and tells the
 * observer. Opening one category over another sends only `opened`, so the observer has to let go
 * of the earlier one by itself. The energy gauge is refreshed on each pass.
 */
#include "presentation/hud/CategoryGuiSystem.h"

#include "constants/Layout.h"
#include "presentation/Lookups.h"
#include "simulation/components/Category.h"
#include "simulation/components/Energy.h"
#include "simulation/components/Layer.h"
#include "simulation/components/Transform.h"
#include "views/Fill.h"
#include "views/viewComponents/IActivityBox.h"

namespace velmora {

namespace {

constexpr double BOX_PITCH = 160;
/// The frame of `icon` that stands for category 0; frame 1 shows none.
constexpr int FIRST_ICON_FRAME = 2;
constexpr int ICON_COUNT = 4;

// The energy box stands at the left end whatever its id; the others are 160 apart, so id 2 lies
// 320 from the start.
double boxX(const Category& category) {
    return Layout::INI_ACTIVITY_X + (category.type == Category::ENERGY ? 0.5 : BOX_PITCH * category.id);
}

}  // namespace

CategoryGuiSystem::CategoryGuiSystem(std::shared_ptr<platform::Sprite> hudLayer, Tweening tweening,
                                     platform::EventType press)
    : EntitySystem(ruxa::aspect<Category, Asset>()),
      hudLayer_(std::move(hudLayer)),
      tweening_(tweening),
      press_(press) {}

void CategoryGuiSystem::added(ruxa::Entity& entity) {
    const auto view = viewOf<IActivityBox>(&entity);
    if (!view) return;
    const Category& category = *entity.getComponent<Category>();
    entity.emplaceComponent<Layer>(hudLayer_);
    entity.emplaceComponent<Transform>(boxX(category), Layout::INI_ACTIVITY_Y);
    view->setLabel(category.name);
    view->setColor(category.color);
    // Ids 0 to 3 select frames 2 to 5. For other ids the icon keeps the frame it has.
    if (category.id >= 0 && category.id < ICON_COUNT) fill::frame(*view, "icon", FIRST_ICON_FRAME + category.id);

    // The energy box too: opening it shows no activity, but closes the category that was open.
    const platform::Listener onPress([this, id = category.id] { toggle(id); });
    view->getButton().addEventListener(press_, onPress);
    // A second entity with the same category id takes the place of the first one's box.
    boxByCategoryId_.insert_or_assign(category.id, Box{view, onPress});
}

void CategoryGuiSystem::removed(ruxa::Entity& entity) {
    const Category* category = entity.getComponent<Category>();
    if (!category) return;
    // Has to come before the erase, since the box to put out is found through the map.
    unhightlightCategory(category->id);
    boxByCategoryId_.erase(category->id);
}

void CategoryGuiSystem::processEntities(std::span<ruxa::Entity* const> categories) {
    // Without a player's energy the gauge keeps its last value.
    const Energy* energy = world().findComponent<Energy>(Names::PLAYER);
    if (!energy) return;
    for (const ruxa::Entity* entity : categories) {
        if (entity->getComponent<Category>()->type != Category::ENERGY) continue;
        if (const auto box = viewOf<IActivityBox>(entity)) box->setCompletion(energy->energy() / energy->maxEnergy());
    }
}

// Only opening puts out the category's glow; closing it by a press leaves the glow alone.
void CategoryGuiSystem::toggle(int categoryId) {
    if (currentOpened_ == categoryId) {
        closeCategory(categoryId);
    } else {
        openCategory(categoryId);
        unhightlightCategory(categoryId);
    }
}

void CategoryGuiSystem::openCategory(int categoryId) {
    // Either callback may be unset, and calling an empty std::function throws.
    if (observer_.opened) observer_.opened(categoryId);
    currentOpened_ = categoryId;
}

void CategoryGuiSystem::closeCategory(int categoryId) {
    if (observer_.closed) observer_.closed(categoryId);
    currentOpened_.reset();
}

void CategoryGuiSystem::hightlightCategory(int categoryId) {
    // Puts out a glow already under way, so that a second request does not start another on top of
    // it.
    unhightlightCategory(categoryId);
    const auto box = boxByCategoryId_.find(categoryId);
    if (box != boxByCategoryId_.end()) tweening_.tweenTo(*box->second.view);
}

void CategoryGuiSystem::unhightlightCategory(int categoryId) {
    const auto box = boxByCategoryId_.find(categoryId);
    if (box != boxByCategoryId_.end()) tweening_.extinguish(*box->second.view);
}

}  // namespace velmora
