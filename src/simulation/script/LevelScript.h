#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "simulation/components/Calendar.h"
#include "simulation/components/CalendarEvent.h"
#include "simulation/components/Category.h"
#include "simulation/components/Energy.h"
#include "simulation/components/Mood.h"

namespace velmora {

/// An activity as a script describes it. Its days are those of `TimeManagement::MS_PER_DAY`, not the calendar's.
struct ActivityDefinition {
    std::string type;
    std::string name;
    int id = 0;
    int categoryId = 0;
    bool available = true;
    bool blocking = false;
    std::vector<std::string> sceneLabels;
    int requiredNbDays = 0;
    bool average = false;
    bool autoReset = false;
    double energyPerDay = 0;
    double moodPerDay = 0;
};

/// A category with its activities.
struct CategoryDefinition {
    Category category;
    std::vector<ActivityDefinition> activities;
};

/// A level script that has been read and checked. No entity is made before the whole of it is known to be sound.
struct LevelScript {
    Calendar calendar;
    std::optional<Energy> energy;
    std::optional<Mood> mood;
    std::vector<CategoryDefinition> categories;
    std::vector<CalendarEvent> events;
};

}  // namespace velmora
