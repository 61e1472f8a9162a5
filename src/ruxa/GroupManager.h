#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ruxa {

class Entity;

/// Sorts entities into named groups, one group per entity.
class GroupManager final {
public:
    void setGroup(std::string_view group, Entity& entity);
    void remove(const Entity& entity);

    /// The group's entities in the order in which they joined; valid until the group next changes.
    std::span<Entity* const> getEntities(std::string_view group) const;
    /// Empty for an entity without a group.
    std::string_view getGroupOf(const Entity& entity) const;
    bool isGrouped(const Entity& entity) const;

private:
    std::map<std::string, std::vector<Entity*>, std::less<>> entitiesByGroup_;
    std::unordered_map<int, std::string> groupById_;
};

}  // namespace ruxa
