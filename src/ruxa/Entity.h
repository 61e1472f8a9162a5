#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ruxa/ComponentStore.h"

namespace ruxa {

class Entity;
class World;

/// Refers to one life of an entity: it is empty once that entity has been removed, even if its id is used again.
/// It still answers during the `removed` hooks of its entity.
class EntityHandle final {
public:
    EntityHandle() = default;

    Entity* get() const {
        const auto life = life_.lock();
        return life ? *life : nullptr;
    }
    Entity* operator->() const { return get(); }
    explicit operator bool() const { return !life_.expired(); }
    bool operator==(const EntityHandle& other) const { return get() == other.get(); }

private:
    friend class Entity;
    explicit EntityHandle(std::weak_ptr<Entity*> life) : life_(std::move(life)) {}

    std::weak_ptr<Entity*> life_;
};

/// A dense id that carries components. The object and its id are reused after removal, so whoever keeps an entity
/// across frames keeps its `handle()`, or lets go of it in a `removed` hook. A removed entity ignores every change.
class Entity final {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    ~Entity() = default;

    int id() const { return id_; }
    bool isActive() const { return active_; }
    EntityHandle handle() const { return EntityHandle(life_); }

    /// A bit set for the game's own use, by which `World::deleteEntities` selects.
    std::int32_t flags() const { return flags_; }
    void setFlags(std::int32_t flags) { flags_ = flags; }
    std::int32_t typeBits() const { return typeBits_; }
    /// Whether the entity is a member of each system, by system id.
    const std::vector<bool>& getSystemBits() const { return systemBits_; }
    bool isMemberOf(int systemId) const;

    /// Set while a refresh is waiting: `refresh` queues nothing for an entity that is dirty.
    bool dirty() const { return dirty_; }
    void invalidate() { dirty_ = true; }
    void validate() { dirty_ = false; }

    void setGroup(std::string_view group);
    void setTag(std::string_view tag);
    void setName(std::string_view name);
    /// Has the entity removed at the start of the next frame.
    void deleteMe();
    /// Has its memberships reviewed at the start of the next frame.
    void refresh();

    // Attaching and detaching follow the rules of the `EntityManager` operations of the same names.
    template <typename T>
    std::shared_ptr<T> addComponent(std::shared_ptr<T> component) {
        attach(component);
        return component;
    }

    /// Makes a component from these constructor arguments and attaches it.
    template <typename T, typename... Arguments>
    std::shared_ptr<T> emplaceComponent(Arguments&&... arguments) {
        return addComponent(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    void removeComponent(const Component* component);
    ComponentList removeComponents();

    template <typename T>
    ComponentList removeComponents() {
        return detachType(typeOf<T>());
    }

    /// The first attached component of that class, or null.
    template <typename T>
    T* getComponent() const {
        return static_cast<T*>(getFastComponent(typeOf<T>().id));
    }

    /// The same component, for a caller that keeps it beyond the frame.
    template <typename T>
    std::shared_ptr<T> getSharedComponent() const {
        const auto components = getFastComponents(typeOf<T>().id);
        return components.empty() ? nullptr : std::static_pointer_cast<T>(components.front());
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> getComponents() const {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& each : getFastComponents(typeOf<T>().id)) result.push_back(std::static_pointer_cast<T>(each));
        return result;
    }

    Component* getFastComponent(int typeId) const { return store_.first(id_, typeId); }
    std::span<const std::shared_ptr<Component>> getFastComponents(int typeId) const { return store_.find(id_, typeId); }

private:
    friend class EntityManager;
    friend class EntitySystem;
    friend class World;

    Entity(World& world, const ComponentStore& store, int id) : world_(world), store_(store), id_(id) {}

    void reset();
    void setSystemBits(int systemId, bool member);
    void attach(std::shared_ptr<Component> component);
    ComponentList detachType(ComponentType type);
    void setTypeBits(std::int32_t bits);

    World& world_;
    const ComponentStore& store_;
    int id_;
    std::int32_t flags_ = 0;
    std::int32_t typeBits_ = 0;
    bool active_ = false;
    bool dirty_ = false;
    bool deletionPending_ = false;
    std::vector<bool> systemBits_;
    std::shared_ptr<Entity*> life_;  // Watched by handles; a new one for each life.
};

}  // namespace ruxa
