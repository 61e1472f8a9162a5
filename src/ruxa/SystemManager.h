#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ruxa/EntitySystem.h"

namespace ruxa {

/// Owns the systems of one world. Their registration order is the order of their `added` and `removed` hooks.
class SystemManager final {
public:
    explicit SystemManager(World& world) : world_(world) {}
    SystemManager(const SystemManager&) = delete;
    SystemManager& operator=(const SystemManager&) = delete;
    ~SystemManager();

    /// Gives the system its id and the world, then initialises it. Null when that instance is registered already.
    template <typename T>
    T* setSystem(std::shared_ptr<T> system) {
        T* const registered = system.get();
        return add(std::move(system)) ? registered : nullptr;
    }

    /// Makes a system from these constructor arguments and registers it.
    template <typename T, typename... Arguments>
    T& emplaceSystem(Arguments&&... arguments) {
        return *setSystem(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    /// The latest system of exactly that class, or null.
    template <typename T>
    T* getSystem() const {
        const auto found = byClass_.find(typeid(T));
        return found == byClass_.end() ? nullptr : static_cast<T*>(found->second);
    }

    const std::vector<std::shared_ptr<EntitySystem>>& getsystems() const { return systems_; }

private:
    bool add(std::shared_ptr<EntitySystem> system);

    World& world_;
    std::vector<std::shared_ptr<EntitySystem>> systems_;
    std::unordered_map<std::type_index, EntitySystem*> byClass_;
};

}  // namespace ruxa
