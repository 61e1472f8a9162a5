#include "ruxa/EntityManager.h"

#include "ruxa/World.h"

namespace ruxa {

Entity* EntityManager::getEntity(int id) const {
    if (id < 0 || id >= nextAvailableId()) return nullptr;
    Entity* entity = entities_[static_cast<std::size_t>(id)].get();
    return entity->isActive() ? entity : nullptr;
}

std::string EntityManager::toString() const {
    return "count: " + std::to_string(count()) + ", totalCreated: " + std::to_string(totalCreated_) +
           ", totalRemoved: " + std::to_string(totalRemoved_) +
           ", nextAvailableId: " + std::to_string(nextAvailableId());
}

Entity& EntityManager::create() {
    if (pool_.empty()) {
        entities_.push_back(std::unique_ptr<Entity>(new Entity(world_, components_, nextAvailableId())));
        pool_.push_back(entities_.back().get());
    }
    Entity& entity = *pool_.back();
    pool_.pop_back();
    entity.reset();
    ++totalCreated_;
    return entity;
}

void EntityManager::remove(Entity& entity) {
    entity.active_ = false;
    entity.flags_ = 0;
    entity.typeBits_ = 0;
    for (const auto& system : world_.getSystemManager().getSystems()) {
        if (entity.isMemberOf(system->getId())) system->deactivate(entity);
    }
    entity.removeComponents();
    entity.life_.reset();
    ++totalRemoved_;
    pool_.push_back(&entity);
}

}  // namespace ruxa
