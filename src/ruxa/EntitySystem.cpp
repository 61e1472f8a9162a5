/*
 * Moves entities in and out of a system and runs it over its members.
 */
#include "ruxa/EntitySystem.h"

namespace ruxa {

EntityValidationResult EntitySystem::check(const Entity& entity) const {
    // All the bits of the aspect are needed: flags 5 accept type bits 7 but not 4, and flags 0
    // accept everything.
    return {.interest = (entity.typeBits() & typeFlags_) == typeFlags_, .contains = entity.isMemberOf(id_)};
}

void EntitySystem::process() {
    if (!checkProcessing()) return;
    begin();
    processEntities(actives());
    end();
}

void EntitySystem::activate(Entity& entity) {
    entity.setSystemBits(id_, true);
    members_.add(entity);
    added(entity);
}

void EntitySystem::deactivate(Entity& entity) {
    members_.remove(entity);
    entity.setSystemBits(id_, false);
    removed(entity);
}

}  // namespace ruxa
