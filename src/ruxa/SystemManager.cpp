/*
 * Registers systems and releases them in reverse order.
 */
#include "ruxa/SystemManager.h"

#include <algorithm>

namespace ruxa {

SystemManager::~SystemManager() {
    // Last registered, first released: a vector promises no order.
    while (!systems_.empty()) systems_.pop_back();
}

bool SystemManager::add(std::shared_ptr<EntitySystem> system) {
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return false;
    EntitySystem& added = *system;
    // The position in `systems_` becomes the id, by which entities record their memberships.
    added.id_ = static_cast<int>(systems_.size());
    added.world_ = &world_;
    systems_.push_back(std::move(system));
    byClass_[typeid(added)] = &added;
    // Comes last, so that the hook finds the system fully registered.
    added.initialize();
    return true;
}

}  // namespace ruxa
