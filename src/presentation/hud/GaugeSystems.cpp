/*
 * Two systems share out the gauges of the boxes. CompletionGuiSystem writes the progress of its
 * entities except for category 0, whose gauge MoodGuiSystem fills with the student's mood. Showing
 * and hiding a gauge depends on the Completion component alone, for category 0 as well.
 */
#include "presentation/hud/GaugeSystems.h"

#include "presentation/Lookups.h"
#include "simulation/components/Category.h"
#include "simulation/components/Completion.h"
#include "simulation/components/Mood.h"
#include "simulation/systems/CategorySystem.h"
#include "views/Fill.h"
#include "views/viewComponents/IActivityBox.h"

namespace velmora {

namespace {

void showGauge(const ruxa::Entity& entity, bool shown) {
    if (const auto box = viewOf<IActivityBox>(&entity)) fill::visible(*box, "completion", shown);
}

}  // namespace

CompletionGuiSystem::CompletionGuiSystem() : EntitySystem(ruxa::aspect<Asset, Completion>()) {}

// An entity enters once it has both an Asset and a Completion, so its gauge is on show only while
// it has a progress to display.
void CompletionGuiSystem::added(ruxa::Entity& entity) {
    showGauge(entity, true);
}

void CompletionGuiSystem::removed(ruxa::Entity& entity) {
    showGauge(entity, false);
}

void CompletionGuiSystem::processEntities(std::span<ruxa::Entity* const> entities) {
    for (const ruxa::Entity* entity : entities) {
        // Each gauge has one writer, or it would go back and forth and be painted again on every frame.
        const Category* category = entity->getComponent<Category>();
        // Entities without a Category component pass this test and get their own progress.
        if (category && category->id == MoodGuiSystem::CATEGORY_ID) continue;
        if (const auto box = viewOf<IActivityBox>(entity))
            box->setCompletion(entity->getComponent<Completion>()->completion());
    }
}

MoodGuiSystem::MoodGuiSystem(const CategorySystem& categories)
    : EntitySystem(ruxa::aspect<Mood>()), categories_(categories) {}

void MoodGuiSystem::processEntities(std::span<ruxa::Entity* const> students) {
    const ruxa::Entity* category = categories_.getCategoryEntityById(CATEGORY_ID);
    const auto box = viewOf<IActivityBox>(category);
    // A box implies that the category was found, so testing it first protects the access to
    // `category`. An energy category is left out because CategoryGuiSystem writes its gauge.
    if (!box || category->getComponent<Category>()->type == Category::ENERGY) return;
    // Reads the first student only, so the span must hold at least one.
    box->setCompletion(students.front()->getComponent<Mood>()->mood());
}

}  // namespace velmora
