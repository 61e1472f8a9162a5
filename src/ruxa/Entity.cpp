/*
 * Passes grouping, naming, deletion and component changes on to the managers of the world, and
 * keeps the entity's own flags and bits. A change of the type bits goes through refresh(), which
 * hands the entity back to the world.
 */
#include "ruxa/Entity.h"

#include "ruxa/World.h"

namespace ruxa {

// An id past the end of the vector means no membership, since the vector grows only when
// setSystemBits() needs it.
bool Entity::isMemberOf(int systemId) const {
    const auto index = static_cast<std::size_t>(systemId);
    return index < systemBits_.size() && systemBits_[index];
}

void Entity::setGroup(std::string_view group) {
    world_.getGroupManager().setGroup(group, *this);
}

void Entity::setTag(std::string_view tag) {
    world_.getNamingManager().registerTag(tag, *this);
}

void Entity::setName(std::string_view name) {
    world_.getNamingManager().registerName(name, *this);
}

void Entity::deleteMe() {
    world_.deleteEntity(*this);
}

void Entity::refresh() {
    if (!active_ || dirty_) return;
    invalidate();
    world_.refreshEntity(*this);
}

void Entity::removeComponent(const Component* component) {
    world_.getEntityManager().removeComponent(*this, component);
}

ComponentList Entity::removeComponents() {
    return world_.getEntityManager().removeComponents(*this);
}

void Entity::reset() {
    flags_ = 0;
    typeBits_ = 0;
    dirty_ = false;
    deletionPending_ = false;
    systemBits_.clear();
    active_ = true;
    // A weak pointer to the previous life_ does not follow the entity into its new use.
    life_ = std::make_shared<Entity*>(this);
}

void Entity::setSystemBits(int systemId, bool member) {
    const auto index = static_cast<std::size_t>(systemId);
    if (index >= systemBits_.size()) systemBits_.resize(index + 1);
    systemBits_[index] = member;
}

void Entity::attach(std::shared_ptr<Component> component) {
    world_.getEntityManager().addComponent(*this, std::move(component));
}

ComponentList Entity::detachType(ComponentType type) {
    return world_.getEntityManager().removeComponents(*this, type);
}

void Entity::setTypeBits(std::int32_t bits) {
    // The new bits are stored before refresh(), so the world sees them; setting equal bits does
    // nothing.
    if (std::exchange(typeBits_, bits) != bits) refresh();
}

}  // namespace ruxa
