#include "ruxa/Entity.h"

#include <algorithm>

#include "ruxa/World.h"

namespace ruxa {

namespace {

ComponentType typeOfObject(const Component& component) {
    return ComponentTypeManager::shared().getTypeFor(typeid(component));
}

}  // namespace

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
    dirty_ = true;
    world_.refreshEntity(*this);
}

void Entity::removeComponent(const Component* component) {
    if (!component) return;
    const ComponentType type = typeOfObject(*component);
    ComponentList& slot = store_.slot(id_, type.id);
    std::erase_if(slot, [component](const auto& held) { return held.get() == component; });
    if (slot.empty()) setTypeBits(typeBits_ & ~type.bit);
}

ComponentList Entity::removeComponents() {
    ComponentList detached;
    for (int typeId = 0; typeId < ComponentTypeManager::MAX_TYPES; ++typeId) {
        if (!getFastComponent(typeId)) continue;
        const ComponentList ofType = std::exchange(store_.slot(id_, typeId), {});
        detached.insert(detached.end(), ofType.begin(), ofType.end());
    }
    typeBits_ = 0;
    refresh();
    return detached;
}

void Entity::reset() {
    flags_ = 0;
    typeBits_ = 0;
    dirty_ = false;
    deletionPending_ = false;
    systemBits_.clear();
    active_ = true;
    life_ = std::make_shared<Entity*>(this);
}

void Entity::setSystemBits(int systemId, bool member) {
    const auto index = static_cast<std::size_t>(systemId);
    if (index >= systemBits_.size()) systemBits_.resize(index + 1);
    systemBits_[index] = member;
}

void Entity::attach(std::shared_ptr<Component> component) {
    if (!active_ || !component) return;
    const ComponentType type = typeOfObject(*component);
    ComponentList& slot = store_.slot(id_, type.id);
    if (std::find(slot.begin(), slot.end(), component) == slot.end()) slot.push_back(std::move(component));
    setTypeBits(typeBits_ | type.bit);
}

ComponentList Entity::detachType(ComponentType type) {
    setTypeBits(typeBits_ & ~type.bit);
    return std::exchange(store_.slot(id_, type.id), {});
}

void Entity::setTypeBits(std::int32_t bits) {
    if (std::exchange(typeBits_, bits) != bits) refresh();
}

}  // namespace ruxa
