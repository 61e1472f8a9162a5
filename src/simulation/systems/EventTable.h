#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace ruxa {
class Entity;
}

namespace velmora {

/// The calendar events by the day on which each is next considered. An event waits on one day at a time, so adding
/// and removing cost the same whatever the number of events and the width of their ranges.
class EventTable final {
public:
    void add(ruxa::Entity& event, int day);
    /// The last event of that day takes its place. Changes nothing for an event that is not waiting.
    void remove(const ruxa::Entity& event);
    /// Takes the events of that day out of the table, in the order in which they were added.
    std::vector<ruxa::Entity*> take(int day);

    std::size_t size() const { return placeById_.size(); }

private:
    struct Place {
        int day = 0;
        std::size_t index = 0;
    };

    std::unordered_map<int, std::vector<ruxa::Entity*>> eventsByDay_;
    std::unordered_map<int, Place> placeById_;
};

}  // namespace velmora
