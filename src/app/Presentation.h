#pragma once

#include <memory>

namespace ruxa {
class Entity;
}

namespace velmora {

class Simulation;
struct Services;

/// The render systems, connected but not registered.
struct Presentation {
    Presentation(Services& services, Simulation& simulation, ruxa::Entity& guiEntity);
};

}  // namespace velmora
