#pragma once

#include <memory>

namespace ruxa {
class Entity;
class EntitySystem;
}  // namespace ruxa

namespace velmora {

class Simulation;
struct Services;

/// The render systems of the admission form, connected but not registered.
struct AdmissionSystems {
    /// Also registers the form's view classes.
    AdmissionSystems(Services& services, Simulation& simulation, const ruxa::Entity& guiEntity);

    std::shared_ptr<ruxa::EntitySystem> search;
    std::shared_ptr<ruxa::EntitySystem> results;
    std::shared_ptr<ruxa::EntitySystem> wishes;
    std::shared_ptr<ruxa::EntitySystem> details;
    std::shared_ptr<ruxa::EntitySystem> newWish;
    std::shared_ptr<ruxa::EntitySystem> confirm;
};

}  // namespace velmora
