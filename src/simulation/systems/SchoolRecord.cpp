/*
 * Resolves an activity or a category by its name at each call and returns its current completion,
 * so no id is kept that could go stale when the level's activities or categories change.
 */
#include "simulation/systems/SchoolRecord.h"

#include "constants/ActivityNames.h"
#include "constants/CategoryNames.h"
#include "simulation/systems/ActivityCompletionSystem.h"
#include "simulation/systems/ActivitySystem.h"
#include "simulation/systems/CategoryCompletionSystem.h"
#include "simulation/systems/CategorySystem.h"

namespace velmora {

double SchoolRecord::fileCompletion() const {
    return activityCompletion.getActivityCompletion(activities.getActivityIdByName(ActivityNames::DOSSIER));
}

double SchoolRecord::informationCompletion() const {
    return categoryCompletion.getCategoryCompletion(categories.getCategoryIdByName(CategoryNames::INFORMATION));
}

}  // namespace velmora
