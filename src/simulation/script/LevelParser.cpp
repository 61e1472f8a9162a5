/*
 * Turns the XML of a level script, and that of the level list, into plain definitions for the
 * simulation. For a script, the categories are read first, because they fill the name tables that
 * `ParamReader` is given for the parameters of each calendar event. Events are collected in one
 * flat list, to which a checklist task adds further events of its own. The level list is read
 * separately and shares only the small conversion helpers.
 */
#include "simulation/script/LevelParser.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "constants/GameActions.h"
#include "platform/core/Numbers.h"
#include "platform/core/Xml.h"
#include "simulation/script/ParamReader.h"
#include "util/utils.h"

namespace velmora {

namespace {

using platform::XmlElement;

/// A task warns this many days before its end, and is missed this many after it.
constexpr double TASK_WARNING_DAYS = 20;
constexpr double TASK_GRACE_DAYS = 2;

double number(const XmlElement& element, std::string_view attribute) {
    return utils::stringToNumber(element.attribute(attribute));
}

int integer(const XmlElement& element, std::string_view attribute) {
    return utils::stringToInt(element.attribute(attribute));
}

bool flag(const XmlElement& element, std::string_view attribute) {
    return utils::stringToBoolean(element.attribute(attribute));
}

// When an element is repeated, the last one counts; null means there is none.
const XmlElement* lastChild(const XmlElement& parent, std::string_view name) {
    const auto children = parent.childrenNamed(name);
    return children.empty() ? nullptr : children.back();
}

std::vector<std::string> childTexts(const XmlElement& parent, std::string_view name) {
    std::vector<std::string> texts;
    for (const XmlElement* child : parent.childrenNamed(name)) texts.push_back(child->text);
    return texts;
}

// The id comes from the caller's count, not from the XML. Without a Completion or modifier
// element, the matching fields keep the defaults of `ActivityDefinition`.
ActivityDefinition readActivity(const XmlElement& element, const XmlElement& category, int id) {
    ActivityDefinition activity{.type = std::string(element.attribute("type")),
                                .name = std::string(element.attribute("name")),
                                .id = id,
                                .categoryId = integer(category, "id"),
                                .available = flag(element, "available"),
                                .blocking = flag(element, "blocking"),
                                .sceneLabels = childTexts(element, "sceneLabel")};
    // The list is thus never empty: an activity without labels of its own gets the category's
    // default as its single entry.
    if (activity.sceneLabels.empty()) activity.sceneLabels.emplace_back(category.attribute("defaultSceneLabel"));
    if (const XmlElement* completion = lastChild(element, "Completion")) {
        activity.requiredNbDays = integer(*completion, "requiredNbDays");
        activity.autoReset = flag(*completion, "autoReset");
        activity.average = flag(*completion, "average");
    }
    if (const XmlElement* rate = lastChild(element, "EnergyModifier"))
        activity.energyPerDay = number(*rate, "energyPerDay");
    if (const XmlElement* rate = lastChild(element, "MoodModifier")) activity.moodPerDay = number(*rate, "moodPerDay");
    return activity;
}

std::vector<CategoryDefinition> readCategories(const XmlElement& script, ScriptNames& names) {
    std::vector<CategoryDefinition> categories;
    // Runs on across categories, so ids are unique in the script and follow its order: if the
    // first category has three activities, they get 0 to 2 and the next category starts at 3.
    // Inserting an activity shifts the ids of all that follow.
    int nextActivityId = 0;
    for (const XmlElement* element : script.childrenNamed("category")) {
        const Category category(integer(*element, "id"), element->attribute("name"),
                                utils::stringToUint(element->attribute("color")), element->attribute("type"));
        // The tables are keyed by name, so of two categories with the same name the later one
        // wins; the same goes for activities.
        names.categoryIds[category.name] = category.id;
        names.categoryColors[category.name] = category.color;

        std::vector<ActivityDefinition> activities;
        for (const XmlElement* activity : element->childrenNamed("activity")) {
            activities.push_back(readActivity(*activity, *element, nextActivityId++));
            names.activityIds[activities.back().name] = activities.back().id;
        }
        categories.push_back({category, std::move(activities)});
    }
    return categories;
}

/// The three events that start a checklist task, warn about it and mark it missed.
void appendTaskEvents(const ActionArguments& task, std::vector<CalendarEvent>& events) {
    const auto append = [&](std::string_view actionId, double exactDay) {
        // The days are computed as doubles, so adding or subtracting the margins cannot overflow
        // an int before this conversion.
        const int day =
            platform::toIntBetween(exactDay, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        events.emplace_back(day, day, actionId, ActionArguments::of(task.text(3)), 1);
    };
    // Arguments 1 and 2 are the task's first and last day; argument 3 is the only one handed on to
    // the three events.
    const double start = task.integer(1);
    const double end = task.integer(2);
    // A task shorter than the warning period starts early, so that it exists when its warning
    // comes. From day 100 to 110, it starts and warns on day 90 and is missed on day 112; from day
    // 10 to 110, it starts on day 10 and the other two days stay the same.
    append(GameActions::CHECKLIST_EVENT_START, std::min(start, end - TASK_WARNING_DAYS));
    append(GameActions::CHECKLIST_WARNING, end - TASK_WARNING_DAYS);
    append(GameActions::CHECKLIST_MISSED, end + TASK_GRACE_DAYS);
}

void appendEvent(const XmlElement& element, ParamReader params, std::vector<CalendarEvent>& events) {
    const int start = integer(element, "dayToStart");
    const int finish = integer(element, "dayToFinish");
    const std::string_view actionId = element.attribute("gameActionId");
    const ActionArguments arguments = params.extractParams(actionId);
    // An event confined to one day happens once, whatever its `nbTimesToHappen` says.
    events.emplace_back(start, finish, actionId, arguments, start == finish ? 1 : integer(element, "nbTimesToHappen"));
    // The task's own event stays in the list, and the three derived ones follow it.
    if (actionId == GameActions::ADD_CHECKLIST_EVENT) appendTaskEvents(arguments, events);
}

}  // namespace

LevelScript parseGameLevel(const XmlElement& script, std::string_view path) {
    // With several calendars, the last one sets the length of the year and of a day, though the
    // events of all of them are read below. A script without any is refused, with its path in the
    // error.
    const XmlElement* calendar = lastChild(script, "calendar");
    if (!calendar) throw std::runtime_error("Error: there is no calendar. In GameLevel parsing: " + std::string(path));

    LevelScript level{Calendar(integer(*calendar, "nbDays"), integer(*calendar, "millisecondsPerDay"))};
    // Energy and mood are optional in a script; without their element, nothing is emplaced.
    if (const XmlElement* energy = lastChild(script, "energy")) {
        level.energy.emplace(number(*energy, "min"), number(*energy, "max"), number(*energy, "value"));
    }
    if (const XmlElement* mood = lastChild(script, "mood")) level.mood.emplace(number(*mood, "value"));

    ScriptNames names;
    level.categories = readCategories(script, names);
    for (const XmlElement* period : script.childrenNamed("calendar")) {
        for (const XmlElement* event : period->childrenNamed("calendarEvent")) {
            appendEvent(*event, ParamReader(*event, names, path), level.events);
        }
    }
    return level;
}

std::vector<LevelEntry> parseLevelList(const XmlElement& levels) {
    std::vector<LevelEntry> entries;
    for (const XmlElement* level : levels.childrenNamed("level")) {
        const auto text = [level](std::string_view name) { return std::string(level->childText(name)); };
        // Sets every field, so the defaults of `LevelEntry` play no part here. The difficulty is
        // not checked against the number of `levelUrl` elements: with two of them and a difficulty
        // of 3, `GameLevel::levelUrl` returns an empty string.
        entries.push_back({.id = utils::stringToUint(text("id")),
                           .name = text("name"),
                           .bacType = text("bacType"),
                           .bacLabel = text("bacLabel"),
                           .regionLabel = text("regionLabel"),
                           .difficulty = utils::stringToUint(text("difficulty")),
                           .unlocked = utils::stringToBoolean(text("unlocked")),
                           .description = text("description"),
                           .levelUrlsByDifficulty = childTexts(*level, "levelUrl"),
                           .gfxuri = text("gfx")});
    }
    return entries;
}

}  // namespace velmora
