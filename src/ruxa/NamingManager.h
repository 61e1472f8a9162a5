#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ruxa {

class Entity;

/// Finds entities by their unique name or by a tag that several may share.
class NamingManager final {
public:
    /// Ignored when the name is empty or already held. A name is held until its entity is removed.
    void registerName(std::string_view name, Entity& entity);
    Entity* getEntityByName(std::string_view name) const;

    void registerTag(std::string_view tag, Entity& entity);
    void unregisterTag(std::string_view tag, const Entity& entity);
    /// Takes the tag off every entity.
    void unregisterTag(std::string_view tag);
    bool isRegistered(std::string_view tag) const { return entitiesByTag_.contains(tag); }
    Entity* getEntityByTag(std::string_view tag) const;
    std::span<Entity* const> getEntitiesByTag(std::string_view tag) const;

private:
    friend class World;

    void remove(const Entity& entity);

    std::map<std::string, Entity*, std::less<>> entityByName_;
    std::map<std::string, std::vector<Entity*>, std::less<>> entitiesByTag_;
};

}  // namespace ruxa
