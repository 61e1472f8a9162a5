/*
 * Keeps two indexes in step, the entities of a group and the group of an entity id, so joining a
 * group first leaves the old one.
 */
#include "ruxa/GroupManager.h"

#include "ruxa/Entity.h"

namespace ruxa {

void GroupManager::setGroup(std::string_view group, Entity& entity) {
    if (!entity.isActive()) return;
    // Copied first, because `group` may be a view from `getGroupOf` into the record that `remove`
    // destroys.
    const std::string name(group);
    remove(entity);
    entitiesByGroup_[name].push_back(&entity);
    groupById_[entity.id()] = name;
}

void GroupManager::remove(const Entity& entity) {
    if (const auto record = groupById_.extract(entity.id())) std::erase(entitiesByGroup_[record.mapped()], &entity);
}

std::span<Entity* const> GroupManager::getEntities(std::string_view group) const {
    const auto found = entitiesByGroup_.find(group);
    if (found == entitiesByGroup_.end()) return {};
    return found->second;
}

std::string_view GroupManager::getGroupOf(const Entity& entity) const {
    return isGrouped(entity) ? groupById_.at(entity.id()) : std::string_view();
}

bool GroupManager::isGrouped(const Entity& entity) const {
    return groupById_.contains(entity.id());
}

}  // namespace ruxa
