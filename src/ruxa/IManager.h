#pragma once

namespace ruxa {

class World;

/// A manager of the application's own, which the world keeps beside its four and finds by class.
class IManager {
public:
    IManager(const IManager&) = delete;
    IManager& operator=(const IManager&) = delete;
    virtual ~IManager() = default;

    /// Called by `World::setManager`, once the world can find this manager.
    virtual void setWorld(World& world) = 0;

protected:
    IManager() = default;
};

}  // namespace ruxa
