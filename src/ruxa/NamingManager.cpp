/*
 * Looks up entities by a name with one holder or by a tag with several. Both maps hold plain
 * pointers and own nothing, so `World::remove` has an entity cleared out of both when its life
 * ends.
 */
#include "ruxa/NamingManager.h"

#include <algorithm>

#include "ruxa/Entity.h"

namespace ruxa {

void NamingManager::registerName(std::string_view name, Entity& entity) {
    // `emplace` leaves an existing entry alone, so the first holder keeps the name.
    if (entity.isActive() && !name.empty()) entityByName_.emplace(name, &entity);
}

Entity* NamingManager::getEntityByName(std::string_view name) const {
    const auto found = entityByName_.find(name);
    return found == entityByName_.end() ? nullptr : found->second;
}

void NamingManager::registerTag(std::string_view tag, Entity& entity) {
    if (!entity.isActive()) return;
    auto& tagged = entitiesByTag_[std::string(tag)];
    if (std::find(tagged.begin(), tagged.end(), &entity) == tagged.end()) tagged.push_back(&entity);
}

void NamingManager::unregisterTag(std::string_view tag, const Entity& entity) {
    // The tag stays in the map even when its last entity goes, so `isRegistered` remains true
    // until the other overload drops the tag.
    if (const auto found = entitiesByTag_.find(tag); found != entitiesByTag_.end()) std::erase(found->second, &entity);
}

void NamingManager::unregisterTag(std::string_view tag) {
    entitiesByTag_.erase(std::string(tag));
}

Entity* NamingManager::getEntityByTag(std::string_view tag) const {
    const auto tagged = getEntitiesByTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

std::span<Entity* const> NamingManager::getEntitiesByTag(std::string_view tag) const {
    const auto found = entitiesByTag_.find(tag);
    if (found == entitiesByTag_.end()) return {};
    return found->second;
}

void NamingManager::remove(const Entity& entity) {
    // There is no index by entity, so the cost grows with all the tags and names in use.
    for (auto& [tag, tagged] : entitiesByTag_) std::erase(tagged, &entity);
    std::erase_if(entityByName_, [&entity](const auto& entry) { return entry.second == &entity; });
}

}  // namespace ruxa
