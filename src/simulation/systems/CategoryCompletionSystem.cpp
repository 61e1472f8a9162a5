/*
 * Rebuilds every category's totals by summing the work done and the work due of its averaged
 * activities, which ActivitySystem looks up by category id. Queries and deadline tests then read
 * the Completion on the category entity through the index, so between two passes they see the sums
 * of the last one.
 */
#include "simulation/systems/CategoryCompletionSystem.h"

#include <stdexcept>

#include "simulation/actions/Deadline.h"
#include "simulation/components/Completion.h"
#include "simulation/systems/ActivitySystem.h"

namespace velmora {

CategoryCompletionSystem::CategoryCompletionSystem(const ActivitySystem& activities)
    : EntitySystem(ruxa::aspect<Category, Completion>()), activities_(activities) {}

double CategoryCompletionSystem::getCategoryCompletion(int id) const {
    const auto* progress = index_.find<Completion>(id);
    return progress ? progress->completion() : 0;
}

void CategoryCompletionSystem::deadlineCategory(int id, const Deadline& deadline) const {
    const auto* progress = index_.find<Completion>(id);
    if (!progress) throw std::runtime_error("Trying to test a deadline on a category with no completion component.");
    deadline.test(progress->completion());
}

void CategoryCompletionSystem::processEntities(std::span<ruxa::Entity* const> categories) {
    for (const ruxa::Entity* category : categories) {
        const auto activities = activities_.getActivityEntitiesByCategoryId(category->getComponent<Category>()->id);
        // A category without activities keeps the totals it already has.
        if (activities.empty()) continue;
        Completion& total = *category->getComponent<Completion>();
        total.msCompleted = 0;
        total.msToComplete = 0;
        for (const ruxa::Entity* activity : activities) {
            const auto* progress = activity->getComponent<Completion>();
            // Summing milliseconds makes long activities weigh more: 30 of 60 and 20 of 20 add up
            // to 50 of 80.
            if (!progress || !progress->average) continue;
            total.msCompleted += progress->msCompleted;
            total.msToComplete += progress->msToComplete;
        }
    }
}

}  // namespace velmora
