/*
 * Flattens the level's tables into pairs of activity and category, plus a list of the activities
 * that can be chosen, and searches both from the front by exact name.
 */
#include "years/players/Timetable.h"

#include <algorithm>

#include "simulation/components/Activity.h"

namespace velmora::years {

Timetable::Timetable(const LevelScript& year) {
    for (const CategoryDefinition& group : year.categories) {
        for (const ActivityDefinition& activity : group.activities) {
            categoryByActivity_.emplace_back(activity.name, group.category.name);
            // Obligations and idling still get their category above, so their boxes are recognised
            // as activities.
            if (activity.type != Activity::OBLIGATION && activity.type != Activity::INACTIVITY) {
                choices_.push_back(activity.name);
            }
        }
    }
}

std::string Timetable::categoryOf(std::string_view activity) const {
    for (const auto& [name, category] : categoryByActivity_) {
        // A name listed under two categories gives the first.
        if (name == activity) return category;
    }
    return "";
}

bool Timetable::isChoice(std::string_view activity) const {
    return std::find(choices_.begin(), choices_.end(), activity) != choices_.end();
}

}  // namespace velmora::years
