/*
 * Keeps two maps in step: the events of each day, and the day and slot of each event, which let
 * remove() go straight to it. The entities are not owned.
 */
#include "simulation/systems/EventTable.h"

#include <utility>

#include "ruxa/Entity.h"

namespace velmora {

void EventTable::add(ruxa::Entity& event, int day) {
    auto& events = eventsByDay_[day];
    placeById_[event.id()] = {day, events.size()};
    events.push_back(&event);
}

void EventTable::remove(const ruxa::Entity& event) {
    const auto found = placeById_.find(event.id());
    if (found == placeById_.end()) return;
    const Place place = found->second;
    auto& events = eventsByDay_.at(place.day);
    events[place.index] = events.back();
    // Removing A from [A, B, C] gives [C, B], with C's slot now 0. The erase comes later because
    // the event removed may itself be the last.
    placeById_.at(events.back()->id()).index = place.index;
    events.pop_back();
    placeById_.erase(found);
    if (events.empty()) eventsByDay_.erase(place.day);
}

std::vector<ruxa::Entity*> EventTable::take(int day) {
    auto record = eventsByDay_.extract(day);
    if (!record) return {};
    for (const ruxa::Entity* event : record.mapped()) placeById_.erase(event->id());
    return std::move(record.mapped());
}

}  // namespace velmora
